#pragma once

// The one reader and writer of every wire record.
//
// A record declares its fields once, in wire order:
//
//     struct PickOption {
//         std::string id;
//         std::string label;
//         static constexpr std::string_view className = "PickOption";
//         static constexpr auto fields() { return std::tuple{field("id", &PickOption::id), ...}; }
//     };
//
// The C++ type of a member decides how it is read and written: std::string (text), std::int64_t
// (integer), bool, double (real), wire::Number (a number kept as integer or real, as received), a
// record, std::vector<T> (list), a wire enumeration, and std::optional<T> for optional fields.
// std::optional<OrderedJson> is "any JSON value": taken without a type check and written back as is.
// Records that are only sent add `static constexpr bool isBody = true`.

#include "json.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

namespace wire {

// A received answer does not have the shape of its record.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that must not be sent was about to be written (a programming fault).
class StateError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A JSON number in the form received: an integer stays an integer, a real stays a real.
using Number = std::variant<std::int64_t, double>;

// ---- Enumerations ---------------------------------------------------------------------------

// Specialise with `className` and `words`: the wire words in declaration order. The enumeration
// itself lists the same values in the same order and ends with `unknown`.
template <class E>
struct EnumWords;

template <class E>
concept WireEnum = std::is_enum_v<E> && requires {
    EnumWords<E>::className;
    EnumWords<E>::words;
};

template <WireEnum E>
constexpr E fromWire(std::string_view text) noexcept {
    constexpr auto& words = EnumWords<E>::words;
    static_assert(static_cast<std::size_t>(E::unknown) == words.size(), "unknown must come last");
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == text)
            return static_cast<E>(i);
    }
    return E::unknown;
}

template <WireEnum E>
std::string_view wire(E value) {
    constexpr auto& words = EnumWords<E>::words;
    const auto index = static_cast<std::size_t>(value);
    if (index >= words.size())
        throw StateError(std::string(EnumWords<E>::className) + ".unknown cannot be sent");
    return words[index];
}

// ---- Field declarations ---------------------------------------------------------------------

template <class R, class M>
struct Field {
    std::string_view key;
    M R::*member;
};

template <class R, class M>
constexpr Field<R, M> field(std::string_view key, M R::*member) {
    // Null must give nothing, which only an optional can hold.
    static_assert(!std::is_same_v<M, OrderedJson>,
                  "declare an any-value field as std::optional<OrderedJson>");
    return {key, member};
}

template <class R>
concept Record = requires {
    { R::className } -> std::convertible_to<std::string_view>;
    R::fields();
};

template <class R>
constexpr bool isBody = requires { requires R::isBody; };

template <class T>
constexpr bool isOptional = false;
template <class T>
constexpr bool isOptional<std::optional<T>> = true;

template <class T>
constexpr bool isList = false;
template <class T>
constexpr bool isList<std::vector<T>> = true;

// ---- Reading --------------------------------------------------------------------------------

// Finds keys of one object. Answers keep the order of the fields, so each lookup starts after the
// previous match and wraps around: an object in field order is read in a single pass, and the usual
// case, the next key being the one asked for, is checked here without a call.
class FieldCursor {
public:
    explicit FieldCursor(simdjson::dom::object object)
        : _object(object)
        , _next(object.begin())
        , _end(object.end()) {}

    std::optional<simdjson::dom::element> find(std::string_view key) {
        if (_next != _end && _next.key() == key) {
            const simdjson::dom::element value = _next.value();
            ++_next;
            return value;
        }
        return findAround(key);
    }

private:
    std::optional<simdjson::dom::element> findAround(std::string_view key);

    simdjson::dom::object _object;
    simdjson::dom::object::iterator _next;
    simdjson::dom::object::iterator _end;
};

// The value under `key`; a missing key fails with "<className>.<key> is missing". Null is present.
simdjson::dom::element _key(FieldCursor& object, std::string_view key, std::string_view className);
// The value as an array, else "expected a list".
simdjson::dom::array _list(simdjson::dom::element value);
// The value as an integer (a real equal to its truncation counts), else "expected an integer".
std::int64_t _int(simdjson::dom::element value);

// The text as it sits in the document, else "expected a string".
std::string_view readText(simdjson::dom::element value);
std::string readString(simdjson::dom::element value);
bool readBool(simdjson::dom::element value);
double readReal(simdjson::dom::element value);
// Any JSON number, else "expected a number". An integer beyond the signed range is held as a real.
Number readNumber(simdjson::dom::element value);
// The value as it is, whatever its type.
OrderedJson readAnyJson(simdjson::dom::element value);
simdjson::dom::object readObject(simdjson::dom::element value);

template <Record R>
void readRecordInto(R& record, simdjson::dom::object object);

// Reads `value` into `out` where it stands: a large answer is mostly text, and building each record
// and list in its final place saves a move and a destruction per member.
template <class T>
void readInto(T& out, simdjson::dom::element value) {
    if constexpr (isOptional<T>) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        if (!out)
            out.emplace();
        readInto(*out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.assign(readText(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        out = readBool(value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        out = _int(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out = readReal(value);
    } else if constexpr (std::is_same_v<T, Number>) {
        out = readNumber(value);
    } else if constexpr (std::is_same_v<T, OrderedJson>) {
        out = readAnyJson(value);
    } else if constexpr (WireEnum<T>) {
        out = fromWire<T>(readText(value));
    } else if constexpr (isList<T>) {
        const auto array = _list(value);
        out.clear();
        out.reserve(array.size());
        for (const auto element : array)
            readInto(out.emplace_back(), element);
    } else {
        static_assert(Record<T>, "no wire form for this member type");
        readRecordInto(out, readObject(value));
    }
}

template <class T>
T readValue(simdjson::dom::element value) {
    T out{};
    readInto(out, value);
    return out;
}

// The declarations as a constant, not rebuilt for every record read.
template <Record R>
inline constexpr auto fieldsOf = R::fields();

template <Record R>
void readRecordInto(R& record, simdjson::dom::object object) {
    FieldCursor cursor(object);
    std::apply(
        [&](const auto&... fields) {
            (readInto(record.*fields.member, _key(cursor, fields.key, R::className)), ...);
        },
        fieldsOf<R>);
}

template <Record R>
R fromJson(simdjson::dom::object object) {
    R record{};
    readRecordInto(record, object);
    return record;
}

template <Record R>
R fromJson(const JsonObject& object) {
    return fromJson<R>(object.value);
}

// ---- Writing --------------------------------------------------------------------------------

template <Record R>
OrderedJson toJson(const R& record);

template <class T>
OrderedJson writeValue(const T& value) {
    if constexpr (isOptional<T>) {
        return value ? writeValue(*value) : OrderedJson(nullptr);
    } else if constexpr (std::is_same_v<T, Number>) {
        return std::visit([](auto number) { return OrderedJson(number); }, value);
    } else if constexpr (WireEnum<T>) {
        return std::string(wire(value));
    } else if constexpr (isList<T>) {
        OrderedJson array = OrderedJson::array();
        for (const auto& element : value)
            array.push_back(writeValue(element));
        return array;
    } else if constexpr (Record<T>) {
        return toJson(value);
    } else {
        return value;
    }
}

// Received records write every field, nothing as null; bodies leave out optional fields that hold nothing.
template <Record R>
OrderedJson toJson(const R& record) {
    OrderedJson object = OrderedJson::object();
    std::apply(
        [&](const auto&... fields) {
            [[maybe_unused]] const auto write = [&](const auto& field) {
                const auto& value = record.*field.member;
                if constexpr (isBody<R> && isOptional<std::remove_cvref_t<decltype(value)>>) {
                    if (!value)
                        return;
                }
                object[std::string(field.key)] = writeValue(value);
            };
            (write(fields), ...);
        },
        R::fields());
    return object;
}

} // namespace wire

using wire::field;
