#pragma once

#include "services/secure_store.h"

#include <QCoroTimer>
#include <QStringList>
#include <chrono>
#include <map>

// A secure store in memory that logs every operation ("write auth.access", "delete auth.verifier", …).
// It can answer a turn of the event loop later, as a keyring does, and fail as a missing one does.
class MemorySecureStore final : public SecureStore {
public:
    std::map<QString, QString> values;
    QStringList log;
    bool asynchronous = false;
    bool failReads = false;
    bool failWrites = false; // writes and deletes

    QCoro::Task<std::optional<QString>> read(QString key) override {
        co_await _turn();
        log << QStringLiteral("read ") + key;
        if (failReads)
            throw SecureStoreError("secure store: no keyring");
        const auto found = values.find(key);
        co_return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    QCoro::Task<> write(QString key, QString value) override {
        co_await _turn();
        log << QStringLiteral("write ") + key;
        if (failWrites)
            throw SecureStoreError("secure store: prompt dismissed");
        values[key] = value;
    }
    QCoro::Task<> remove(QString key) override {
        co_await _turn();
        log << QStringLiteral("delete ") + key;
        if (failWrites)
            throw SecureStoreError("secure store: prompt dismissed");
        values.erase(key);
    }

private:
    QCoro::Task<> _turn() {
        if (asynchronous)
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    }
};
