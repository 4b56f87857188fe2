/*
 * Turns a notice into a balloon with wide-string texts and emits the remembered action when the
 * balloon is clicked.
 */
#include "platform/windows_notifier.h"

WindowsNotifier::WindowsNotifier(const QString& applicationName)
    : _area(applicationName.toStdWString(), [this] { Q_EMIT chosen(_lastAction); }) {}

void WindowsNotifier::notify(const Notice& notice) {
    _lastAction = notice.action;
    _area.show(notice.title.toStdWString(), notice.body.toStdWString());
}
