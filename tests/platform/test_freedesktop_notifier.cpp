// The notifier against a notification service of the test's own, on a private session bus: the
// method calls it makes, and the choice of a notice coming back.

#include "platform/freedesktop_notifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

namespace {

// One Notify call as the service received it.
struct NotifyCall {
    QString applicationName;
    uint replacesId;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout;
};

// The service's side: records every call and hands out ids from 1 on.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    std::vector<NotifyCall> calls;

public Q_SLOTS:
    uint Notify(const QString& applicationName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int expireTimeout) {
        calls.push_back({applicationName, replacesId, icon, summary, body, actions, hints, expireTimeout});
        return replacesId ? replacesId : ++_lastId;
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    uint _lastId = 0;
};

Notice notice(const QString& kind, const QString& action) {
    return Notice{kind, QStringLiteral("Şubat kampanyası"),
                  QStringLiteral("Görsel hazırlanamadı. Görsel çizilemedi. Onayınız duruyor."), action};
}

} // namespace

class TestFreedesktopNotifier : public QObject {
    Q_OBJECT

    // The service on a connection of its own, as a notification daemon is another peer on the bus.
    QDBusConnection _serviceBus{QString()};
    std::unique_ptr<NotificationService> _service;
    std::unique_ptr<FreedesktopNotifier> _notifier;

    const NotifyCall& waitForCall(std::size_t count) {
        [&] { QTRY_COMPARE(_service->calls.size(), count); }();
        return _service->calls.back();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
        _serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("service"));
        QVERIFY(_serviceBus.isConnected());
    }

    void init() {
        _service = std::make_unique<NotificationService>();
        QVERIFY(
            _serviceBus.registerObject(FreedesktopNotifier::path, _service.get(),
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(_serviceBus.registerService(FreedesktopNotifier::service));
        _notifier =
            std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus(), QStringLiteral("Quorvanel"),
                                                  QStringLiteral("com.quorvanel.social"));
    }

    void cleanup() {
        _notifier.reset();
        _serviceBus.unregisterService(FreedesktopNotifier::service);
        _serviceBus.unregisterObject(FreedesktopNotifier::path);
        _service.reset();
    }

    void aNoticeIsOneNotifyCall() {
        _notifier->notify(notice(QStringLiteral("picture"), QStringLiteral("item:p1")));
        const NotifyCall& call = waitForCall(1);
        QCOMPARE(call.applicationName, QStringLiteral("Quorvanel"));
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.icon, QStringLiteral("com.quorvanel.social"));
        QCOMPARE(call.summary, QStringLiteral("Şubat kampanyası"));
        QCOMPARE(call.body, QStringLiteral("Görsel hazırlanamadı. Görsel çizilemedi. Onayınız duruyor."));
        QCOMPARE(call.actions, QStringList({QStringLiteral("default"), QStringLiteral("Aç")}));
        QCOMPARE(call.hints,
                 QVariantMap({{QStringLiteral("desktop-entry"), QStringLiteral("com.quorvanel.social")}}));
        QCOMPARE(call.expireTimeout, -1);
    }

    // Two notices of a kind sent at once: the second waits for the first one's id and replaces it;
    // another kind stands beside them.
    void aNewerNoticeOfAKindReplacesTheOlder() {
        _notifier->notify(notice(QStringLiteral("connection"), QStringLiteral("accounts")));
        _notifier->notify(notice(QStringLiteral("connection"), QStringLiteral("accounts")));
        QCOMPARE(waitForCall(2).replacesId, 1u);
        _notifier->notify(notice(QStringLiteral("reminder"), QStringLiteral("home")));
        QCOMPARE(waitForCall(3).replacesId, 0u);
        // Once the user closed it, the next notice of the kind is a new one. The service's messages
        // arrive in order: once the choice that follows the closing is seen, the closing was too.
        QSignalSpy chosen(_notifier.get(), &DesktopNotifier::chosen);
        Q_EMIT _service->NotificationClosed(1, 2);
        Q_EMIT _service->ActionInvoked(2, QStringLiteral("default"));
        QTRY_COMPARE(chosen.size(), 1);
        _notifier->notify(notice(QStringLiteral("connection"), QStringLiteral("accounts")));
        QCOMPARE(waitForCall(4).replacesId, 0u);
    }

    void choosingANoticeReportsItsAction() {
        QSignalSpy chosen(_notifier.get(), &DesktopNotifier::chosen);
        _notifier->notify(notice(QStringLiteral("picture"), QStringLiteral("item:p1")));
        _notifier->notify(notice(QStringLiteral("reminder"), QStringLiteral("home")));
        // The service's answers with the ids went out before the signals below.
        waitForCall(2);
        Q_EMIT _service->ActionInvoked(2, QStringLiteral("other"));
        Q_EMIT _service->ActionInvoked(7, QStringLiteral("default"));
        Q_EMIT _service->ActionInvoked(1, QStringLiteral("default"));
        QTRY_COMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("item:p1"));
        // A closed notice is chosen no more.
        Q_EMIT _service->NotificationClosed(2, 2);
        Q_EMIT _service->ActionInvoked(2, QStringLiteral("default"));
        Q_EMIT _service->ActionInvoked(1, QStringLiteral("default"));
        QTRY_COMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(1).at(0).toString(), QStringLiteral("item:p1"));
    }
};

QTEST_GUILESS_MAIN(TestFreedesktopNotifier)
#include "test_freedesktop_notifier.moc"
