/*
 * Picks the notifier at compile time, so callers hold only the `DesktopNotifier` interface and one
 * branch, with its headers, is built per platform.
 */
#include "platform/desktop_notifier.h"

#if defined(Q_OS_WIN)
#include "platform/windows_notifier.h"
#elif defined(Q_OS_LINUX)
#include "platform/freedesktop_notifier.h"

#include <QDBusConnection>
#endif

std::unique_ptr<DesktopNotifier> makeDesktopNotifier(const QString& applicationName,
                                                     const QString& applicationId) {
#if defined(Q_OS_WIN)
    Q_UNUSED(applicationId)
    return std::make_unique<WindowsNotifier>(applicationName);
#elif defined(Q_OS_LINUX)
    // The bus connection is handed over as it is, connected or not; nothing here tests it.
    return std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus(), applicationName,
                                                 applicationId);
#else
    Q_UNUSED(applicationName)
    Q_UNUSED(applicationId)
    return std::make_unique<NullDesktopNotifier>();
#endif
}
