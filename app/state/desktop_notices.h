#pragma once

#include "contract/domain/turkey_clock.h"
#include "platform/desktop_notifier.h"
#include "repositories/render_queue.h"
#include "services/secure_store.h"
#include "state/plan_store.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

// Decides what the desktop's notifications tell while the window is not the active one (when it
// is, the window itself shows it): a picture that could not be prepared for an approved post, a
// connection that needs renewal, and a reminder before today's next open posting slot. The user's
// switch for them is kept on this computer, on unless turned off.
class DesktopNotices final : public QObject {
    Q_OBJECT
public:
    // Whether the application's window is the active one now.
    using WindowActive = std::function<bool()>;

    static inline const QString enabledKey = QStringLiteral("pref.notifications");
    // Set once the first notice on this computer has said how to turn them off.
    static inline const QString introducedKey = QStringLiteral("pref.notifications.introduced");
    // How long before an open slot of today its reminder is told.
    static constexpr int reminderLeadMinutes = 30;
    static inline const QString offHint =
        QStringLiteral("Bildirimleri hesap menüsündeki “Bildirimler” anahtarından kapatabilirsiniz.");

    // The reminder is looked at every `reminderCheck` on `clock`; a test drives `checkReminder` itself.
    DesktopNotices(PlanStore& plan, RenderQueue& render, DesktopNotifier& notifier, SecureStore& store,
                   TurkeyClock clock, WindowActive windowActive,
                   std::chrono::milliseconds reminderCheck = std::chrono::seconds(30));

    // Reads the switch, and whether a notice was ever told on this computer.
    QCoro::Task<> load();
    bool enabled() const { return _enabled; }
    QCoro::Task<> setEnabled(bool on);

    // Tells the reminder of today's next open slot once it is due and not told yet.
    void checkReminder();

Q_SIGNALS:
    void enabledChanged();
    // The user chose a notice: the window comes to the front on its place.
    void openItem(const QString& itemId);
    void openAccounts();
    void openHome();

private:
    void _picturesChanged();
    void _planChanged();
    void _chosen(const QString& action);
    // Tells `notice` unless the window is active or the user turned notices off.
    void _tell(Notice notice);

    PlanStore& _plan;
    RenderQueue& _render;
    DesktopNotifier& _notifier;
    SecureStore& _store;
    TurkeyClock _clock;
    WindowActive _windowActive;
    QTimer _reminderTimer;

    bool _enabled = true;
    bool _introduced = false;
    // What has been seen, told or not: the failure text per item, the status per provider and the
    // slots whose reminder was told.
    std::map<QString, QString> _failuresSeen;
    std::map<ConnectionCardProvider, ConnectionCardStatus> _statusSeen;
    std::set<QString> _remindedSlots;
};
