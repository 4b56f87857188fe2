/*
 * Passes the frame's caption commands to a `WindowControl` and mirrors its maximised state back.
 * The commands do not write `_maximized`; it follows the control's events and one reading at the
 * end of `show`. The control is held by reference and must outlive this object.
 */
#include "desktop_window.h"

WindowManagerDesktopWindow::WindowManagerDesktopWindow(WindowControl& control)
    : _control(control) {
    connect(&control, &WindowControl::maximized, this, [this] { _setMaximized(true); });
    connect(&control, &WindowControl::unmaximized, this, [this] { _setMaximized(false); });
    // A minimised window may come back maximised or normal, so the state is asked for, not
    // assumed.
    connect(&control, &WindowControl::restored, this, [this] { _setMaximized(_control.isMaximized()); });
}

QCoro::Task<std::unique_ptr<WindowManagerDesktopWindow>>
WindowManagerDesktopWindow::start(WindowControl& control) {
    auto window = std::make_unique<WindowManagerDesktopWindow>(control);
    co_await window->show();
    co_return window;
}

QCoro::Task<> WindowManagerDesktopWindow::show() {
    co_await _control.prepare({.size = size, .minimumSize = minimumSize, .title = title()});
    _control.showAndFocus();
    _setMaximized(_control.isMaximized());
}

void WindowManagerDesktopWindow::toggleMaximize() {
    if (_control.isMaximized())
        _control.unmaximize();
    else
        _control.maximize();
}

void WindowManagerDesktopWindow::_setMaximized(bool value) {
    // Equal values stop here, so `maximizedChanged` is emitted only on a real change.
    if (_maximized == value)
        return;
    _maximized = value;
    Q_EMIT maximizedChanged();
}
