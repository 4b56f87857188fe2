/*
 * Does the checked reading of single JSON values for the templates in wire.h. For each declared
 * field, readRecordInto calls _key, which searches through the FieldCursor, and readInto then
 * passes the value to the reader for the member's type. A wrong shape ends in FormatError. Texts,
 * lists and objects returned as simdjson types or views still point into the parsed document,
 * which must outlive them.
 */
#include "wire.h"

namespace wire {

// Searches from the cursor to the end, then from the start up to the cursor, so no key is tested
// twice. With keys a, b, c, d and the cursor at c, asking for a tests c, d, a and leaves the
// cursor at b.
std::optional<simdjson::dom::element> FieldCursor::findAround(std::string_view key) {
    for (auto it = _next; it != _end; ++it) {
        if (it.key() == key) {
            // The step past the match may reach _end, which find() checks before it reads a key.
            _next = it;
            ++_next;
            return it.value();
        }
    }
    for (auto it = _object.begin(); it != _next; ++it) {
        if (it.key() == key) {
            _next = it;
            ++_next;
            return it.value();
        }
    }
    // A failed search leaves the cursor where it was.
    return std::nullopt;
}

// Optional fields pass through here too, so their key must be present even when the value is null.
simdjson::dom::element _key(FieldCursor& object, std::string_view key, std::string_view className) {
    auto value = object.find(key);
    if (!value) {
        std::string message;
        // The 12 covers the dot and the 11 characters of " is missing".
        message.reserve(className.size() + key.size() + 12);
        message.append(className).append(".").append(key).append(" is missing");
        throw FormatError(message);
    }
    return *value;
}

simdjson::dom::array _list(simdjson::dom::element value) {
    simdjson::dom::array array;
    // A simdjson error code is zero on success, so a true condition means failure.
    if (value.get_array().get(array))
        throw FormatError("expected a list");
    return array;
}

std::int64_t _int(simdjson::dom::element value) {
    std::int64_t integer;
    if (value.is_int64() && !value.get_int64().get(integer))
        return integer;
    // The upper bound is exclusive because 2^63 does not fit in the result, while -2^63 does. 2.5
    // falls through to the throw.
    double real;
    // Reals that hold a whole number (2.0) are integers; the bounds keep the conversion defined.
    if (value.is_double() && !value.get_double().get(real) && std::isfinite(real) && real == std::trunc(real) &&
        real >= -9223372036854775808.0 && real < 9223372036854775808.0)
        return static_cast<std::int64_t>(real);
    throw FormatError("expected an integer");
}

std::string_view readText(simdjson::dom::element value) {
    std::string_view text;
    if (value.get_string().get(text))
        throw FormatError("expected a string");
    return text;
}

std::string readString(simdjson::dom::element value) {
    return std::string(readText(value));
}

bool readBool(simdjson::dom::element value) {
    bool flag;
    if (value.get_bool().get(flag))
        throw FormatError("expected a boolean");
    return flag;
}

double readReal(simdjson::dom::element value) {
    double real;
    // Integers are accepted and converted, so very large ones may be rounded.
    if (!value.is_number() || value.get_double().get(real))
        throw FormatError("expected a number");
    return real;
}

Number readNumber(simdjson::dom::element value) {
    switch (value.type()) {
    case simdjson::dom::element_type::INT64:
        // The switch has already settled the type, so the unchecked access is valid.
        return value.get_int64().value_unsafe();
    case simdjson::dom::element_type::UINT64:
        return static_cast<double>(value.get_uint64().value_unsafe());
    case simdjson::dom::element_type::DOUBLE:
        return value.get_double().value_unsafe();
    default:
        throw FormatError("expected a number");
    }
}

OrderedJson readAnyJson(simdjson::dom::element value) {
    switch (value.type()) {
    // Containers are sized once: the document knows how many values each holds.
    case simdjson::dom::element_type::ARRAY: {
        OrderedJson array = OrderedJson::array();
        const simdjson::dom::array elements = value.get_array().value_unsafe();
        // Appends straight to the underlying list, which allows reserving before the recursive
        // reads.
        auto& list = array.get_ref<OrderedJson::array_t&>();
        list.reserve(elements.size());
        for (const auto element : elements)
            list.push_back(readAnyJson(element));
        return array;
    }
    case simdjson::dom::element_type::OBJECT: {
        OrderedJson object = OrderedJson::object();
        const simdjson::dom::object members = value.get_object().value_unsafe();
        object.get_ref<OrderedJson::object_t&>().reserve(members.size());
        for (const auto [key, element] : members)
            object[std::string(key)] = readAnyJson(element);
        return object;
    }
    case simdjson::dom::element_type::INT64:
        return value.get_int64().value_unsafe();
    case simdjson::dom::element_type::UINT64:
        // Kept exact here, unlike in readNumber, which has no unsigned form.
        return value.get_uint64().value_unsafe();
    case simdjson::dom::element_type::DOUBLE:
        return value.get_double().value_unsafe();
    case simdjson::dom::element_type::STRING:
        return std::string(value.get_string().value_unsafe());
    case simdjson::dom::element_type::BOOL:
        return value.get_bool().value_unsafe();
    case simdjson::dom::element_type::NULL_VALUE:
        // Leaves the switch for the final return, which yields JSON null.
        break;
    }
    return nullptr;
}

simdjson::dom::object readObject(simdjson::dom::element value) {
    simdjson::dom::object object;
    if (value.get_object().get(object))
        throw FormatError("expected an object");
    return object;
}

} // namespace wire
