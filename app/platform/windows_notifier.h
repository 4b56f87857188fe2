#pragma once

#include "platform/desktop_notifier.h"
#include "platform/windows/win32_pieces.h"

// Notices as balloons of the program's icon in the shell's notification area. The shell shows one
// balloon at a time, so a newer notice of any kind takes the place of the one shown, and a click
// reports the action of the last one.
class WindowsNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    explicit WindowsNotifier(const QString& applicationName);

    void notify(const Notice& notice) override;

private:
    QString _lastAction;
    win32::NotificationArea _area;
};
