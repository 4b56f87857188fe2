#include "services/secure_store.h"
#include "wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

using namespace std::chrono_literals;

namespace {

const QString service = QStringLiteral("com.quorvanel.social.test");

using Answer = std::optional<std::optional<QString>>;

// Keeps a read's answer where the test can see it without running an event loop.
QCoro::Task<> keep(QCoro::Task<std::optional<QString>> reading, Answer& into) {
    into = co_await std::move(reading);
}

} // namespace

class TestPluginSecureStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTripThroughTheKeyring() {
        PluginSecureStore store(service);
        const QString key = QStringLiteral("auth.refresh");
        wait(store.write(key, QStringLiteral("değer-1")));
        QCOMPARE(wait(store.read(key)), std::optional(QStringLiteral("değer-1")));
        wait(store.write(key, QStringLiteral("değer-2")));
        QCOMPARE(wait(store.read(key)), std::optional(QStringLiteral("değer-2")));
        wait(store.remove(key));
        QCOMPARE(wait(store.read(key)), std::nullopt);
        QCOMPARE(wait(store.read(QStringLiteral("never.written"))), std::nullopt);
        wait(store.remove(QStringLiteral("never.written")));
    }

    // Operations asked for at once each get their own answer, and those on one key run in order.
    void operationsAskedTogether() {
        PluginSecureStore store(service);
        const QStringList keys{QStringLiteral("auth.access"),  QStringLiteral("auth.refresh"),
                               QStringLiteral("auth.expires"), QStringLiteral("pref.theme"),
                               QStringLiteral("plan.mark"),    QStringLiteral("plan.key")};
        for (const QString& key : keys)
            wait(store.write(key, key + QStringLiteral("-değer")));

        std::vector<QCoro::Task<std::optional<QString>>> reads;
        for (const QString& key : keys)
            reads.push_back(store.read(key));
        auto first = store.write(keys[0], QStringLiteral("yeni-1"));
        auto second = store.write(keys[0], QStringLiteral("yeni-2"));
        auto afterWrites = store.read(keys[0]);
        auto removal = store.remove(keys[1]);
        auto afterRemoval = store.read(keys[1]);

        for (qsizetype i = 0; i < keys.size(); ++i)
            QCOMPARE(wait(std::move(reads[size_t(i)])), std::optional(keys[i] + QStringLiteral("-değer")));
        wait(std::move(first));
        wait(std::move(second));
        QCOMPARE(wait(std::move(afterWrites)), std::optional(QStringLiteral("yeni-2")));
        wait(std::move(removal));
        QCOMPARE(wait(std::move(afterRemoval)), std::nullopt);
    }

    // The keyring is asked while the caller's thread is busy; the answer waits for it, handed over in
    // its queue of posted events, and does not need the thread to run its event loop first.
    void answerReachesABusyThread() {
        PluginSecureStore store(service);
        const QString key = QStringLiteral("pref.theme");
        wait(store.write(key, QStringLiteral("koyu")));

        Answer answer;
        auto reading = keep(store.read(key), answer);
        QThread::msleep(300);
        QDeadlineTimer deadline(10s);
        while (!answer && !deadline.hasExpired()) {
            QCoreApplication::sendPostedEvents();
            QThread::msleep(10);
        }
        QCOMPARE(answer, Answer(QStringLiteral("koyu")));
    }

    // A store destroyed with reads under way drops their answers without touching what is gone.
    void storeGoneWithReadsUnderWay() {
        const QString key = QStringLiteral("auth.access");
        {
            PluginSecureStore store(service);
            wait(store.write(key, QStringLiteral("jeton")));
        }
        Answer dropped;
        QCoro::Task<> reading;
        {
            PluginSecureStore store(service);
            reading = keep(store.read(key), dropped);
        }
        // The keyring answers in order, so once a later store has its answer the dropped one came too.
        PluginSecureStore later(service);
        QCOMPARE(wait(later.read(key)), std::optional(QStringLiteral("jeton")));
        QCoreApplication::processEvents();
        QVERIFY(!dropped);
    }
};

QTEST_GUILESS_MAIN(TestPluginSecureStore)
#include "test_plugin_secure_store.moc"
