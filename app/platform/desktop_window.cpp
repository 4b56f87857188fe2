#include "desktop_window.h"

WindowManagerDesktopWindow::WindowManagerDesktopWindow(WindowControl& control)
    : _control(control) {
    connect(&control, &WindowControl::maximized, this, [this] { _setMaximized(true); });
    connect(&control, &WindowControl::unmaximized, this, [this] { _setMaximized(false); });
    connect(&control, &WindowControl::restored, this, [this] { _setMaximized(_control.isMaximized()); });
}

QCoro::Task<std::unique_ptr<WindowManagerDesktopWindow>>
WindowManagerDesktopWindow::start(WindowControl& control) {
    std::unique_ptr<WindowManagerDesktopWindow> window(new WindowManagerDesktopWindow(control));
    WindowControl::Options options{.size = size, .minimumSize = minimumSize, .title = title()};
    co_await control.prepare(options);
    control.showAndFocus();
    window->_setMaximized(control.isMaximized());
    co_return window;
}

void WindowManagerDesktopWindow::toggleMaximize() {
    if (_control.isMaximized())
        _control.unmaximize();
    else
        _control.maximize();
}

void WindowManagerDesktopWindow::_setMaximized(bool value) {
    if (_maximized == value)
        return;
    _maximized = value;
    Q_EMIT maximizedChanged();
}
