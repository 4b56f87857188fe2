// Times the reading of one large item page: the typed records against a plain simdjson parse and an
// nlohmann parse of the same text. Prints the best of several runs of each.
//
//     decode_items [items=5000] [runs=15]

#include "contract/json.h"
#include "contract/plan_models.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::array titles{
    "19 Mayıs’ı gençlerle kutluyoruz",
    "Yeni sezonun ilk soğuk kahvesi",
    "Pazar kahvaltısına davetlisiniz",
    "Türk kahvesinin 500 yıllık hikâyesi",
    "Çay mı kahve mi? Siz seçin",
    "Ev yapımı şekerpare geri döndü",
    "Öğrencilere özel sınav haftası menüsü",
    "Yağmurlu günlerin sıcak çikolatası",
    "Şefin önerisi: fıstıklı cheesecake",
};

// Each part ends in a space because makeItem joins three of them with nothing in between. The
// fourth entry is two adjacent literals that the compiler joins, so the array holds six parts, not
// seven.
constexpr std::array captionParts{
    "Güne güzel bir başlangıç için kapımız sabah 07:30’dan itibaren açık. ",
    "Taze kavrulmuş çekirdeklerimizle hazırladığımız filtre kahve, yanında ev yapımı kurabiyeyle geliyor. ",
    "Bu hafta sonu tüm sıcak içeceklerde ikinci fincan bizden! Arkadaşını etiketle, birlikte gelin. ",
    "Mahallemizin en eski fırınından gelen simitler ve özenle seçilmiş peynirlerle kahvaltı tabağımız sizi "
    "bekliyor. ",
    "Çalışanlarımızın önerisi: karamelli latte ve üzerine tarçın. Denediniz mi? Yorumlarda buluşalım. ",
    "Rezervasyon için profilimizdeki bağlantıya dokunun ya da bize doğrudan mesaj atın. ",
};

constexpr std::array tagWords{"kahve",   "kahvaltı", "tatlı",   "istanbul",
                              "kadıköy", "bayram",   "indirim", "yenilezzet"};
// The order matters: makeItem picks by `index % 4` and names facebook as the platform for
// remainder 3, which is the `fb-post-11` entry.
constexpr std::array formats{"ig-post-45", "ig-reel", "ig-story", "fb-post-11"};

// Pads to at least two digits: 7 gives "07" and 12 stays "12". A longer number is kept whole, and
// the buffer has room for any 32-bit int.
std::string pad2(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// An item as the service fills it: every field present, Turkish texts of a few hundred characters.
Item makeItem(int index) {
    // Stays within 1 to 28, so the day exists in whichever month the next line pairs it with. Item
    // 30 gets day 3 and month 7, hence 2026-07-03 and the stamp 2026-07-03T08:30:00Z.
    const int day = 1 + index % 28;
    const std::string date = "2026-" + pad2(1 + index % 12) + "-" + pad2(day);
    const std::string stamp = date + "T" + pad2(6 + index % 14) + ":" + pad2(index % 60) + ":00Z";
    Item item{};
    item.id = "itm_" + std::to_string(100000 + index);
    item.ideaId = "idea_" + std::to_string(40000 + index / 3);
    item.origin = static_cast<ItemOrigin>(index % 4);
    item.sourceKey = "takvim/" + date + "/" + std::to_string(index % 5);
    item.designRef = "dsn_" + std::to_string(7000 + index % 900);
    item.templateKey = "tpl_soru_kart_" + std::to_string(index % 12);
    item.variant = static_cast<ItemVariant>(index % 8);
    item.formatKey = formats[index % formats.size()];
    item.type = static_cast<ItemType>(index % 3);
    item.platformId = index % 4 == 3 ? "facebook" : "instagram";
    item.slotKind = item.type == ItemType::story ? ItemSlotKind::story : ItemSlotKind::feed;
    item.status = static_cast<ItemStatus>(index % 3);
    item.baseShelf = static_cast<ItemBaseShelf>(index % 2);
    // Halving first makes this change every second item while `baseShelf` alternates, so four
    // consecutive items go through all four pairings of 0 and 1.
    item.shelf = static_cast<ItemShelf>((index / 2) % 2);
    item.inLibrary = index % 3 == 0;
    item.unplanned = index % 7 == 0;
    item.onPlan = index % 7 != 0;
    item.done = index % 5 == 0;
    item.special = index % 11 == 0;
    item.date = date;
    item.time = pad2(8 + index % 13) + ":" + (index % 2 ? "30" : "00");
    item.approvedAt = stamp;
    item.approvedBy = "usr_ayse_kaya";
    item.removedAt = stamp;
    item.title = titles[index % titles.size()];
    item.kicker = "Haftanın önerisi";
    item.sub = "Kahve Durağı · Moda";
    // Takes three neighbouring parts and wraps at the end: item 4 joins parts 4, 5 and 0.
    for (std::size_t part = 0; part < 3; ++part)
        item.caption += captionParts[(index + part) % captionParts.size()];
    item.alt = "Ahşap masada köpüklü bir fincan kahve ve yanında tarçınlı kurabiyeler";
    item.firstComment = "#kahve #kadıköy #kahvaltı #günaydın #yerelişletme";
    item.location = index % 2 == 0;
    item.trial = false;
    item.facebook = index % 3 == 1;
    item.hideLikes = false;
    item.commentsOff = index % 13 == 0;
    item.shareToFeed = true;
    item.specialDayId = 10 + index % 40;
    item.pageCount = 1 + index % 6;
    item.samplePages = OrderedJson{{"cover", 1}, {"pages", {1, 2, 3}}, {"layout", "kare"}};
    item.photoPath = "workspaces/w_kahve/photos/" + item.id + ".jpg";
    item.clipPath = "workspaces/w_kahve/clips/" + item.id + ".mp4";
    item.mediaAssetId = "ast_" + std::to_string(900000 + index);
    item.createdAt = stamp;
    item.updatedAt = stamp;
    // A step of 3 shares no factor with the eight words, so the four tags of an item differ: item
    // 0 takes words 0, 3, 6 and 1.
    for (std::size_t tag = 0; tag < 4; ++tag)
        item.tags.push_back(tagWords[(index + tag * 3) % tagWords.size()]);
    item.collaborators = {"usr_mehmet_demir", "usr_zeynep_ozturk"};
    item.visual = Visual{VisualLook::warm,     70,        5, -3, 0, 2, 12, 8, 0, 10, 0, VisualTrend::film,
                         VisualTexture::grain, index % 40};
    return item;
}

// Writes the page through the same `wire` layer that main reads it back with, so the text follows
// the record types when their fields change.
std::string pageText(int count) {
    ItemPage page;
    page.data.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        page.data.push_back(makeItem(i));
    page.nextCursor = "cur_" + std::to_string(count);
    return wire::toJson(page).dump();
}

// The shortest of `runs` timings of `work`, in milliseconds. What `work` returns is destroyed after
// the clock stops: freeing the result is not part of reading it.
template <class Work> double bestOf(int runs, Work&& work) {
    // Starts above any real timing, so the first run replaces it. The minimum is kept because
    // other load on the machine only lengthens a run.
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        // Named so that the value lives to the end of the loop body, past the second reading of
        // the clock; a discarded temporary would be freed inside the timed span.
        [[maybe_unused]] const auto result = work();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
    const std::string text = pageText(count);
    std::printf("item page: %d items, %.2f MB\n", count, static_cast<double>(text.size()) / 1e6);

    // simdjson may read a little past the end of its input and so needs a padded buffer. The copy
    // is made here, outside the timing.
    const simdjson::padded_string padded(text);
    // Shared by the runs so that its buffers are reused. The element a run returns points into
    // this parser and holds only until the next parse; each result is dropped before then.
    simdjson::dom::parser parser;
    const double plain = bestOf(runs, [&] {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root))
            std::abort();
        return root;
    });

    // What the application does with an answer: parse into a document, then read the records.
    const double typed = bestOf(runs, [&] { return wire::fromJson<ItemPage>(JsonObject::parse(text)); });
    // Parsed once outside the clock, so the next timing covers only the building of the records.
    const JsonObject parsed = JsonObject::parse(text);
    const double recordsOnly = bestOf(runs, [&] { return wire::fromJson<ItemPage>(parsed); });

    // A third of the runs, but at least one: 15 gives 5, while 2 would give 0 without the `max`.
    const double ordered = bestOf(std::max(1, runs / 3), [&] { return nlohmann::ordered_json::parse(text); });

    std::printf("simdjson DOM parse:          %8.2f ms\n", plain);
    std::printf("typed ItemPage (parse+read): %8.2f ms  = %.2fx simdjson\n", typed, typed / plain);
    std::printf("  of which records only:     %8.2f ms\n", recordsOnly);
    std::printf("nlohmann::ordered_json:      %8.2f ms  = %.2fx simdjson, %.2fx typed\n", ordered,
                ordered / plain, ordered / typed);
    return 0;
}
