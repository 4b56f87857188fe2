#include "secure_store.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <coroutine>
#include <functional>
#include <qt6keychain/keychain.h>
#include <type_traits>
#include <utility>

// Hands keychain answers to the thread that made the store, until the store is gone.
class KeychainReplies {
public:
    KeychainReplies()
        : _home(new QObject) {}

    // From the keychain thread.
    void deliver(std::function<void()> answer) {
        QMutexLocker lock(&_mutex);
        if (_home)
            QMetaObject::invokeMethod(_home, std::move(answer), Qt::QueuedConnection);
    }

    // From the store's thread: answers not yet taken are dropped with the receiver.
    void close() {
        QObject* home = nullptr;
        {
            QMutexLocker lock(&_mutex);
            home = std::exchange(_home, nullptr);
        }
        delete home;
    }

private:
    QMutex _mutex;
    QObject* _home;
};

namespace {

// The thread every keychain job is made, started and finished on. QtKeychain keeps one job queue for
// the whole process, bound to the thread that starts the first job, so this thread is one per process
// rather than one per store; it stops when the application object goes.
class KeychainThread {
public:
    // Runs `work` on the keychain thread; false once the application has gone.
    static bool post(std::function<void()> work) {
        KeychainThread& self = instance();
        QMutexLocker lock(&self._mutex);
        if (!self._context)
            return false;
        return QMetaObject::invokeMethod(self._context, std::move(work), Qt::QueuedConnection);
    }

    ~KeychainThread() { stop(); }

private:
    KeychainThread()
        : _context(new QObject) {
        _thread.setObjectName(QStringLiteral("keychain"));
        _context->moveToThread(&_thread);
        QObject::connect(&_thread, &QThread::finished, _context, &QObject::deleteLater);
        _thread.start();
        qAddPostRoutine([] { instance().stop(); });
    }

    static KeychainThread& instance() {
        static KeychainThread thread;
        return thread;
    }

    void stop() {
        {
            QMutexLocker lock(&_mutex);
            _context = nullptr;
        }
        _thread.quit();
        _thread.wait();
    }

    QMutex _mutex;
    QThread _thread;
    QObject* _context;
};

struct Outcome {
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QString text;
};

// Awaits one job, made on the keychain thread by `make`; resumes on the store's thread.
class KeychainCall {
public:
    KeychainCall(std::shared_ptr<KeychainReplies> replies, std::function<QKeychain::Job*()> make)
        : _replies(std::move(replies))
        , _make(std::move(make))
        , _outcome(std::make_shared<Outcome>()) {}

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> waiter) {
        const bool posted =
            KeychainThread::post([replies = _replies, make = _make, outcome = _outcome, waiter] {
                QKeychain::Job* job = make();
                job->setInsecureFallback(false);
                QObject::connect(job, &QKeychain::Job::finished, job,
                                 [replies, outcome, waiter](QKeychain::Job* done) {
                                     outcome->error = done->error();
                                     outcome->errorString = done->errorString();
                                     if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
                                         outcome->text = read->textData();
                                     replies->deliver([waiter] { waiter.resume(); });
                                 });
                job->start(); // deletes itself once finished
            });
        if (!posted) {
            _outcome->error = QKeychain::OtherError;
            _outcome->errorString = QStringLiteral("the application is closing");
        }
        return posted;
    }

    Outcome await_resume() { return std::move(*_outcome); }

private:
    std::shared_ptr<KeychainReplies> _replies;
    std::function<QKeychain::Job*()> _make;
    std::shared_ptr<Outcome> _outcome;
};

// A missing entry is no failure; anything else becomes SecureStoreError.
bool found(const Outcome& outcome) {
    if (outcome.error == QKeychain::EntryNotFound)
        return false;
    if (outcome.error != QKeychain::NoError)
        throw SecureStoreError("secure store: " + outcome.errorString.toStdString());
    return true;
}

// The jobs are described outside the coroutines: a lambda made inside a co_await expression is
// destroyed twice by the compiler we build with. A write job also takes the value.
template <class Job>
KeychainCall callOf(std::shared_ptr<KeychainReplies> replies, QString service, QString key,
                    QString value = {}) {
    return KeychainCall(std::move(replies), [service, key, value] {
        auto* job = new Job(service);
        job->setKey(key);
        if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>)
            job->setTextData(value);
        return job;
    });
}

} // namespace

PluginSecureStore::PluginSecureStore(QString service)
    : _service(std::move(service))
    , _replies(std::make_shared<KeychainReplies>()) {}

PluginSecureStore::~PluginSecureStore() {
    _replies->close();
}

QCoro::Task<std::optional<QString>> PluginSecureStore::read(QString key) {
    KeychainCall call = callOf<QKeychain::ReadPasswordJob>(_replies, _service, key);
    Outcome outcome = co_await call;
    if (!found(outcome))
        co_return std::nullopt;
    co_return std::move(outcome.text);
}

QCoro::Task<> PluginSecureStore::write(QString key, QString value) {
    KeychainCall call = callOf<QKeychain::WritePasswordJob>(_replies, _service, key, value);
    Outcome outcome = co_await call;
    found(outcome);
}

QCoro::Task<> PluginSecureStore::remove(QString key) {
    KeychainCall call = callOf<QKeychain::DeletePasswordJob>(_replies, _service, key);
    Outcome outcome = co_await call;
    found(outcome);
}
