#include "secure_store.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace {

// Runs a keychain job to its end; a failure other than a missing entry becomes SecureStoreError.
template <class Job> QCoro::Task<bool> finish(Job& job, const QString& key) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    // Listen before starting: a job may finish inside start().
    auto finished = qCoro(&job, &QKeychain::Job::finished);
    job.start();
    co_await std::move(finished);
    if (job.error() == QKeychain::EntryNotFound)
        co_return false;
    if (job.error() != QKeychain::NoError)
        throw SecureStoreError("secure store: " + job.errorString().toStdString());
    co_return true;
}

} // namespace

PluginSecureStore::PluginSecureStore(QString service)
    : _service(std::move(service)) {}

QCoro::Task<std::optional<QString>> PluginSecureStore::read(QString key) {
    QKeychain::ReadPasswordJob job(_service);
    if (!co_await finish(job, key))
        co_return std::nullopt;
    co_return job.textData();
}

QCoro::Task<> PluginSecureStore::write(QString key, QString value) {
    QKeychain::WritePasswordJob job(_service);
    job.setTextData(value);
    co_await finish(job, key);
}

QCoro::Task<> PluginSecureStore::remove(QString key) {
    QKeychain::DeletePasswordJob job(_service);
    co_await finish(job, key);
}
