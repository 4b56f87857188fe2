#pragma once

#include "platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QHash>
#include <map>
#include <optional>

// The freedesktop notification service on the session bus. A newer notice of a kind replaces the
// one of that kind still shown; choosing a notice (its "default" action) reports its action. Without
// the service on the bus, notices are dropped.
class FreedesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");

    // `desktopEntry`: the name of the application's desktop entry, without ".desktop".
    FreedesktopNotifier(QDBusConnection bus, QString applicationName, QString desktopEntry);

    void notify(const Notice& notice) override;

private Q_SLOTS:
    void _actionInvoked(uint id, const QString& actionKey);
    void _closed(uint id, uint reason);

private:
    // A kind's notice on screen, and the next one while the service has not yet answered with the
    // id of the last: that id is what the next one replaces.
    struct Kind {
        uint shown = 0;
        bool sending = false;
        std::optional<Notice> waiting;
    };

    void _send(const Notice& notice);

    QDBusConnection _bus;
    QString _applicationName;
    QString _desktopEntry;
    std::map<QString, Kind> _kinds;
    // The action of each notice on screen, by the service's id.
    QHash<uint, QString> _actions;
};
