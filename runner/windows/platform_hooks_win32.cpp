#include "../platform_hooks.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <cstdio>
#include <dwmapi.h>
#include <iostream>
#include <objbase.h>
#include <windows.h>

namespace {

// The immersive dark mode attribute of the desktop window manager.
constexpr DWORD immersiveDarkModeAttribute = 20;

void applySystemFrameTheme(HWND window) {
    DWORD lightApps = 1;
    DWORD size = sizeof(lightApps);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &lightApps, &size) != ERROR_SUCCESS)
        return; // unknown: the frame keeps the system's default
    const BOOL dark = lightApps == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(window, immersiveDarkModeAttribute, &dark, sizeof(dark));
}

// Applies the theme again when the system's colours change.
class ColourChangeFilter final : public QAbstractNativeEventFilter {
public:
    explicit ColourChangeFilter(QWindow& window)
        : _window(&window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG" || !_window)
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_DWMCOLORIZATIONCOLORCHANGED &&
            msg->hwnd == reinterpret_cast<HWND>(_window->winId()))
            applySystemFrameTheme(msg->hwnd);
        return false;
    }

private:
    QPointer<QWindow> _window;
};

} // namespace

void attachToParentConsole() {
    if (AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!IsDebuggerPresent() || !AllocConsole())
        return;
    FILE* stream = nullptr;
    freopen_s(&stream, "CONOUT$", "w", stdout);
    freopen_s(&stream, "CONOUT$", "w", stderr);
    std::ios::sync_with_stdio();
}

ThreadApartment::ThreadApartment()
    : _initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ThreadApartment::~ThreadApartment() {
    if (_initialised)
        CoUninitialize();
}

void followSystemFrameTheme(QWindow& window) {
    applySystemFrameTheme(reinterpret_cast<HWND>(window.winId()));
    static ColourChangeFilter* filter = nullptr;
    if (!filter) {
        filter = new ColourChangeFilter(window);
        QCoreApplication::instance()->installNativeEventFilter(filter);
    }
}
