#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <simdjson.h>
#include <string_view>

// JSON written by us keeps the order in which keys were added.
using OrderedJson = nlohmann::ordered_json;

// A parsed JSON text. Elements handed out stay valid while the document lives.
class JsonDocument {
public:
    // The document of `text`, or nothing when it is not UTF-8 JSON.
    static std::shared_ptr<const JsonDocument> parse(std::string_view text);

    simdjson::dom::element root() const { return _root; }
    // The size of text this document holds without growing.
    std::size_t capacity() const { return _document.capacity(); }

private:
    simdjson::dom::document _document;
    simdjson::dom::element _root;
};

// A decoded JSON object together with the document that holds it.
struct JsonObject {
    std::shared_ptr<const JsonDocument> document;
    simdjson::dom::object value;

    // The object of `document`'s root, or nothing when the root is not an object.
    static std::optional<JsonObject> of(std::shared_ptr<const JsonDocument> document);
    // Parses `text`, which must hold a JSON object; fails with a format error otherwise.
    static JsonObject parse(std::string_view text);
    static JsonObject empty();
};
