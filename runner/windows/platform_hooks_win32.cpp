/*
 * Carries the hooks out on Windows: the console and COM parts delegate to win32 helpers, while the
 * frame theme is set once and then kept in step by a native event filter on the application.
 */
#include "../platform_hooks.h"
#include "platform/windows/win32_pieces.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <windows.h>

namespace {

void applySystemFrameTheme(void* window) {
    if (const auto dark = win32::appsUseDarkTheme())
        win32::setFrameDark(window, *dark);
    // Unknown: the frame keeps the system's default.
}

// Applies the theme again when the system's colours change.
class ColourChangeFilter final : public QAbstractNativeEventFilter {
public:
    explicit ColourChangeFilter(QWindow& window)
        : _window(&window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        // The window pointer is tested before winId is asked, because the filter can outlive the
        // window and the QPointer turns null when that is destroyed.
        if (eventType != "windows_generic_MSG" || !_window)
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (win32::isColourChange(msg->message) && msg->hwnd == reinterpret_cast<HWND>(_window->winId()))
            applySystemFrameTheme(msg->hwnd);
        return false;
    }

private:
    QPointer<QWindow> _window;
};

} // namespace

void attachToParentConsole() {
    win32::attachToParentConsole();
}

struct ThreadApartment::Apartment {
    win32::ComApartment apartment;
};

ThreadApartment::ThreadApartment()
    : _apartment(std::make_unique<Apartment>()) {}

ThreadApartment::~ThreadApartment() = default;

void followSystemFrameTheme(QWindow& window) {
    applySystemFrameTheme(reinterpret_cast<void*>(window.winId()));
    // One filter serves the process and is never removed, so repeated calls set the theme again
    // without stacking filters.
    static ColourChangeFilter* filter = nullptr;
    if (!filter) {
        filter = new ColourChangeFilter(window);
        QCoreApplication::instance()->installNativeEventFilter(filter);
    }
}
