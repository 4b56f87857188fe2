#pragma once

#include "data/services/secure_store.h"

#include <QStringList>
#include <map>

// A secure store in memory that logs every operation ("write auth.access", "delete auth.verifier", …).
class MemorySecureStore final : public SecureStore {
public:
    std::map<QString, QString> values;
    QStringList log;

    QCoro::Task<std::optional<QString>> read(QString key) override {
        log << QStringLiteral("read ") + key;
        const auto found = values.find(key);
        co_return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    QCoro::Task<> write(QString key, QString value) override {
        log << QStringLiteral("write ") + key;
        values[key] = value;
        co_return;
    }
    QCoro::Task<> remove(QString key) override {
        log << QStringLiteral("delete ") + key;
        values.erase(key);
        co_return;
    }
};
