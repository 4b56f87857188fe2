// Every record the service sends, read from arbitrary bytes by the one wire reader. A record that
// reads is written and read again and must come back equal (unless it holds a word this version
// does not know, which cannot be written).

#include "contract/account_models.h"
#include "contract/brand_models.h"
#include "contract/plan_models.h"
#include "fuzz_support.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

template <wire::Record R> void readWriteRead(std::string_view text) {
    const auto document = JsonDocument::parse(text);
    const auto object = JsonObject::of(document);
    if (!object)
        return;
    R first;
    try {
        first = wire::fromJson<R>(*object);
    } catch (const wire::FormatError&) {
        return;
    }
    OrderedJson written;
    try {
        written = wire::toJson(first);
    } catch (const wire::StateError&) {
        return; // an unknown word: received fine, never sent back
    }
    const std::string again = written.dump();
    const auto reread = JsonObject::of(JsonDocument::parse(again));
    FUZZ_CHECK(reread.has_value(), "the written record is no JSON object");
    R second;
    try {
        second = wire::fromJson<R>(*reread);
    } catch (const wire::FormatError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        FUZZ_CHECK(false, "the written record does not read back");
    }
    FUZZ_CHECK(first == second, "the record changed on its way through write and read");
}

using Reader = void (*)(std::string_view);

constexpr std::array<Reader, 21> readers{
    readWriteRead<AuthTokens>,
    readWriteRead<HandoffResult>,
    readWriteRead<Me>,
    readWriteRead<Workspace>,
    readWriteRead<LegalDocumentList>,
    readWriteRead<ConsentList>,
    readWriteRead<ConnectionCardList>,
    readWriteRead<PickOptionList>,
    readWriteRead<AuthorizeResult>,
    readWriteRead<ItemPage>,
    readWriteRead<ItemDetail>,
    readWriteRead<ItemResult>,
    readWriteRead<EventResult>,
    readWriteRead<LockedDayList>,
    readWriteRead<BrandBundle>,
    readWriteRead<PlatformList>,
    readWriteRead<SectorTimes>,
    readWriteRead<SpecialDayList>,
    readWriteRead<Item>,
    readWriteRead<Preferences>,
    readWriteRead<Asset>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    readers[data[0] % readers.size()](text);
    return 0;
}
