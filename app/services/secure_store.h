#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

// The store could not be read or written (no keyring, access refused, …).
class SecureStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The user's persistent store for secrets: text values under text keys.
class SecureStore {
public:
    virtual ~SecureStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};

class KeychainReplies;

// The platform's secure store: Windows Credential Manager, the Secret Service on Linux. Never falls
// back to plain files; without a keyring every operation fails with SecureStoreError.
//
// The keyring is asked on a thread of its own, so its answers are not held up while the thread that
// uses the store is busy (building the interface at start); each answer comes back to the thread that
// made the store, where the task completes. Operations run one at a time in the order they were asked.
// A store destroyed with operations under way drops their answers: those tasks never complete.
class PluginSecureStore final : public SecureStore {
public:
    explicit PluginSecureStore(QString service);
    ~PluginSecureStore() override;
    PluginSecureStore(const PluginSecureStore&) = delete;
    PluginSecureStore& operator=(const PluginSecureStore&) = delete;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString _service;
    std::shared_ptr<KeychainReplies> _replies;
};
