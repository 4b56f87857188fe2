/*
 * Drives a `QWindow` and turns its one state signal into maximised, unmaximised and restored
 * events. Before `attach`, or once the window is destroyed, `_window` is null: the operations do
 * nothing and `isMaximized` is false. `_state` keeps the last reported state, since the signal
 * carries only the new one and the event depends on both.
 */
#include "window_control.h"

#include <QScreen>

QWindowControl::QWindowControl(QWindow& window) {
    attach(window);
}

void QWindowControl::attach(QWindow& window) {
    _window = &window;
    _state = window.windowState();
    connect(&window, &QWindow::windowStateChanged, this, &QWindowControl::_stateChanged);
}

QCoro::Task<> QWindowControl::prepare(Options options) {
    // The window exists as soon as it is created; there is nothing to wait for.
    if (!_window)
        co_return;
    _window->setFlag(Qt::FramelessWindowHint, true);
    // The window returns to its normal state first, so that the size and position below apply to
    // that state.
    if (_window->windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized))
        _window->setWindowStates(Qt::WindowNoState);
    _window->setMinimumSize(options.minimumSize);
    _window->resize(options.size);
    if (const QScreen* screen = _window->screen()) {
        QRect placed(QPoint(), options.size);
        // The available area leaves out panels and taskbars. With 1920 by 1040 free from the
        // origin, a 1280 by 800 window is placed at 320, 120.
        placed.moveCenter(screen->availableGeometry().center());
        _window->setPosition(placed.topLeft());
    }
    _window->setTitle(options.title);
}

void QWindowControl::showAndFocus() {
    if (!_window)
        return;
    // Clearing just the minimised bit lets a window that was also maximised come back maximised.
    if (_window->windowStates() & Qt::WindowMinimized)
        _window->setWindowStates(_window->windowStates() & ~Qt::WindowMinimized);
    _window->setVisible(true);
    _window->raise();
    _window->requestActivate();
}

bool QWindowControl::isMaximized() const {
    return _window && (_window->windowStates() & Qt::WindowMaximized);
}

void QWindowControl::maximize() {
    if (_window)
        _window->showMaximized();
}

void QWindowControl::unmaximize() {
    if (_window)
        _window->showNormal();
}

void QWindowControl::minimize() {
    if (_window)
        _window->showMinimized();
}

void QWindowControl::close() {
    if (_window)
        _window->close();
}

void QWindowControl::startMoving() {
    if (_window && !(_window->windowStates() & Qt::WindowFullScreen))
        _window->startSystemMove();
}

void QWindowControl::startResizing(Qt::Edges edges) {
    if (_window && !(_window->windowStates() & Qt::WindowFullScreen))
        _window->startSystemResize(edges);
}

void QWindowControl::_stateChanged(Qt::WindowState state) {
    const Qt::WindowState previous = _state;
    _state = state;
    // Leaving the minimised state is tested first, so minimised to maximised emits `restored`
    // alone and the listener must ask `isMaximized`. Maximised to full screen emits nothing.
    if (previous == Qt::WindowMinimized && state != Qt::WindowMinimized)
        Q_EMIT restored();
    else if (state == Qt::WindowMaximized)
        Q_EMIT maximized();
    else if (previous == Qt::WindowMaximized && state == Qt::WindowNoState)
        Q_EMIT unmaximized();
}
