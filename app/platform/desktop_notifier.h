#pragma once

#include <QObject>
#include <QString>
#include <memory>

// One desktop notification.
struct Notice {
    // Notices of one kind stand for one another: a newer one takes the place of the one shown.
    QString kind;
    QString title;
    QString body;
    // The place to open when the user chooses the notice.
    QString action;

    bool operator==(const Notice&) const = default;
};

// Tells the user something through the desktop's own notifications, outside the window.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    virtual void notify(const Notice& notice) = 0;

Q_SIGNALS:
    // The user chose a notice: its action.
    void chosen(const QString& action);
};

// For a desktop without a notification service: tells nothing.
class NullDesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    void notify(const Notice&) override {}
};

// The desktop's own notifier: the freedesktop notification service on Linux, the shell's
// notification area on Windows, the null one elsewhere. `applicationId` names the desktop entry.
std::unique_ptr<DesktopNotifier> makeDesktopNotifier(const QString& applicationName,
                                                     const QString& applicationId);
