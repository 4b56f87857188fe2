#include "json.h"

#include "wire.h"

#include <vector>

namespace {

// Documents of answers already read, kept for the next ones. A fresh document for a large answer
// costs more than the parse itself: its tape is allocated anew and every page of it faults on first
// write. Reusing one keeps the plan reload, which reads a few megabytes at every action, close to the
// speed of the bare parse.
constexpr std::size_t spareLimit = 2;
constexpr std::size_t largestKeptCapacity = std::size_t(32) << 20;

thread_local bool sparesGone = false; // trivially destructible: safe to test after the pool is gone

struct SpareDocuments {
    std::vector<std::unique_ptr<JsonDocument>> documents;
    ~SpareDocuments() { sparesGone = true; }
};
thread_local SpareDocuments spares;

// A kept document that holds `size` bytes without growing, else the largest kept, else a new one.
std::unique_ptr<JsonDocument> takeDocument(std::size_t size) {
    auto& kept = spares.documents;
    if (kept.empty())
        return std::make_unique<JsonDocument>();
    auto chosen = kept.begin();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if ((*it)->capacity() >= size || (*it)->capacity() > (*chosen)->capacity())
            chosen = it;
        if ((*chosen)->capacity() >= size)
            break;
    }
    auto document = std::move(*chosen);
    kept.erase(chosen);
    return document;
}

void returnDocument(const JsonDocument* document) {
    if (sparesGone || spares.documents.size() >= spareLimit || document->capacity() > largestKeptCapacity) {
        delete document;
        return;
    }
    spares.documents.emplace_back(const_cast<JsonDocument*>(document));
}

} // namespace

std::shared_ptr<const JsonDocument> JsonDocument::parse(std::string_view text) {
    // One parser per thread keeps its buffers between answers; the tape goes into each document.
    thread_local simdjson::dom::parser parser;
    auto document = takeDocument(text.size());
    if (parser.parse_into_document(document->_document, text.data(), text.size()).get(document->_root)) {
        returnDocument(document.release());
        return nullptr;
    }
    return std::shared_ptr<const JsonDocument>(document.release(), &returnDocument);
}

std::optional<JsonObject> JsonObject::of(std::shared_ptr<const JsonDocument> document) {
    if (!document)
        return std::nullopt;
    simdjson::dom::object object;
    if (document->root().get_object().get(object))
        return std::nullopt;
    return JsonObject{std::move(document), object};
}

JsonObject JsonObject::parse(std::string_view text) {
    auto object = of(JsonDocument::parse(text));
    if (!object)
        throw wire::FormatError("expected an object");
    return *std::move(object);
}

JsonObject JsonObject::empty() {
    return parse("{}");
}
