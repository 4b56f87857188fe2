/*
 * Sends notices to the notification service over D-Bus and turns clicks back into the `chosen`
 * signal. Each kind has at most one `Notify` call in flight; the id in its reply is what the
 * kind's next call replaces, and a notice arriving meanwhile waits in a single slot. Replies fill
 * `_actions`, and close signals empty it.
 */
#include "platform/freedesktop_notifier.h"

#include "app_log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <utility>

namespace {

const QString interfaceName = QStringLiteral("org.freedesktop.Notifications");
// The action the service invokes when the notice itself is clicked.
const QString defaultAction = QStringLiteral("default");
// The service's own expiry time for the notice.
constexpr int serviceExpiry = -1;

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QString applicationName, QString desktopEntry)
    : _bus(std::move(bus))
    , _applicationName(std::move(applicationName))
    , _desktopEntry(std::move(desktopEntry)) {
    _bus.connect(service, path, interfaceName, QStringLiteral("ActionInvoked"), this,
                 SLOT(_actionInvoked(uint, QString)));
    _bus.connect(service, path, interfaceName, QStringLiteral("NotificationClosed"), this,
                 SLOT(_closed(uint, uint)));
}

void FreedesktopNotifier::notify(const Notice& notice) {
    Kind& kind = _kinds[notice.kind];
    if (kind.sending) {
        // The slot holds one notice: with A in flight, B and then C arriving, B is overwritten and
        // only C follows A.
        kind.waiting = notice;
        return;
    }
    _send(notice);
}

void FreedesktopNotifier::_send(const Notice& notice) {
    Kind& kind = _kinds[notice.kind];
    kind.sending = true;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interfaceName, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), _desktopEntry}};
    // `kind.shown` is the id to replace; 0 asks the service for a new notice.
    call << _applicationName << kind.shown << _desktopEntry << notice.title << notice.body
         << QStringList{defaultAction, QStringLiteral("Aç")} << hints << serviceExpiry;
    // Never blocks the window: the service's id comes back later.
    auto* watcher = new QDBusPendingCallWatcher(_bus.asyncCall(call), this);
    // The kind and action are copied into the lambda, because `notice` is a reference that may be
    // gone when the reply comes.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, name = notice.kind, action = notice.action](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                Kind& answered = _kinds[name];
                answered.sending = false;
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    qCWarning(appLog, "notification not shown: %s", qUtf8Printable(reply.error().message()));
                } else {
                    // The old id goes first: a replacement usually keeps its id, and the reverse
                    // order would then erase the action just stored.
                    _actions.remove(answered.shown);
                    answered.shown = reply.value();
                    _actions.insert(answered.shown, action);
                }
                // This runs after an error too, so a failed call does not strand the waiting
                // notice.
                if (answered.waiting)
                    _send(*std::exchange(answered.waiting, std::nullopt));
            });
}

void FreedesktopNotifier::_actionInvoked(uint id, const QString& actionKey) {
    const auto found = _actions.constFind(id);
    if (found == _actions.constEnd() || actionKey != defaultAction)
        return;
    Q_EMIT chosen(*found);
}

void FreedesktopNotifier::_closed(uint id, uint) {
    _actions.remove(id);
    for (auto& entry : _kinds) {
        // With 0 the kind's next notice opens anew and does not try to replace a closed one.
        if (entry.second.shown == id)
            entry.second.shown = 0;
    }
}
