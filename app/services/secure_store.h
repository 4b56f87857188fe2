#pragma once

#include <QCoroTask>
#include <QString>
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

// The platform's secure store: Windows Credential Manager, the Secret Service on Linux. Never falls
// back to plain files; without a keyring every operation fails with SecureStoreError.
class PluginSecureStore final : public SecureStore {
public:
    explicit PluginSecureStore(QString service);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString _service;
};
