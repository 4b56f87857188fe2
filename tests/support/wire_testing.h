#pragma once

// Helpers for tests of wire records: the message of a reading or writing failure, compact JSON text.

#include "contract/json.h"
#include "contract/wire.h"

#include <QByteArray>
#include <QString>
#include <string_view>

// The message of the format error that `action` raises, or "(no error)".
template <class Action> QString formatErrorOf(Action&& action) {
    try {
        action();
    } catch (const wire::FormatError& error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("(no error)");
}

// The message of the state error that `action` raises, or "(no error)".
template <class Action> QString stateErrorOf(Action&& action) {
    try {
        action();
    } catch (const wire::StateError& error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("(no error)");
}

inline QByteArray dump(const OrderedJson& json) {
    return QByteArray::fromStdString(json.dump());
}

template <class R> R readRecord(std::string_view text) {
    return wire::fromJson<R>(JsonObject::parse(text));
}

// `text` read as R and written again.
template <class R> QByteArray rewritten(std::string_view text) {
    return dump(wire::toJson(readRecord<R>(text)));
}
