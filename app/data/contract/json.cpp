/*
 * Turns JSON text into a shared, read-only document and hands out object views that keep that
 * document alive.
 */
#include "json.h"

#include "wire.h"

std::shared_ptr<const JsonDocument> JsonDocument::parse(std::string_view text) {
    // One parser per thread keeps its buffers between answers; the tape goes into each document.
    thread_local simdjson::dom::parser parser;
    auto document = std::make_shared<JsonDocument>();
    // The root element points into this document's own tape, so both live together behind one
    // shared pointer; malformed text gives null.
    if (parser.parse_into_document(document->_document, text.data(), text.size()).get(document->_root))
        return nullptr;
    return document;
}

std::optional<JsonObject> JsonObject::of(std::shared_ptr<const JsonDocument> document) {
    if (!document)
        return std::nullopt;
    simdjson::dom::object object;
    // An array or a bare value such as 3 has no object view and gives nothing.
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

JsonObject JsonObject::empty() { return parse("{}"); }
