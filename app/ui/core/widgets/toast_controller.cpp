/*
 * Shows one toast at a time by watching a ToastValue and running a countdown against it. A change
 * of the value, or a switch to another ToastValue, goes through _valueChanged, which restarts the
 * countdown and has QML read the toast again. Expiry and the toast's action both end it by setting
 * the value to nullopt.
 */
#include "ui/core/widgets/toast_controller.h"

ToastController::ToastController(QObject* parent)
    : QObject(parent) {
    // Null picks _ownTimer, so _timer is set before _valueChanged uses it.
    setTimer(nullptr);
}

ToastController::~ToastController() {
    if (_timer)
        _timer->stop();
    disconnect(_toastConnection);
    disconnect(_timerConnection);
}

const std::optional<Toast>& ToastController::_current() const {
    // Static, so the returned reference stays valid when there is no ToastValue.
    static const std::optional<Toast> none;
    return _toast ? _toast->value() : none;
}

void ToastController::setToast(ToastValue* toast) {
    if (toast == _toast)
        return;
    disconnect(_toastConnection);
    _toast = toast;
    if (_toast)
        _toastConnection = connect(_toast, &ToastValue::changed, this, &ToastController::_valueChanged);
    Q_EMIT toastChanged();
    // The new ToastValue may already hold a toast, and connecting to it sends no signal.
    _valueChanged();
}

void ToastController::setDisplayMs(int ms) {
    if (ms == _displayMs)
        return;
    // A countdown already running keeps its old length.
    _displayMs = ms;
    Q_EMIT displayMsChanged();
}

void ToastController::setTimer(DisplayTimer* timer) {
    DisplayTimer* next = timer ? timer : &_ownTimer;
    if (next == _timer)
        return;
    const bool wasRunning = _timer && _timer->isActive();
    if (_timer)
        _timer->stop();
    disconnect(_timerConnection);
    _timer = next;
    _timerConnection = connect(_timer, &DisplayTimer::fired, this, &ToastController::_expired);
    // A countdown in progress moves over to the new timer with the full time.
    if (wasRunning && visible())
        _timer->start(_displayMs);
    Q_EMIT timerChanged();
}

void ToastController::setShown(bool shown) {
    if (shown == _shown)
        return;
    _shown = shown;
    Q_EMIT shownChanged();
}

void ToastController::_valueChanged() {
    _timer->stop();
    if (visible())
        _timer->start(_displayMs);
    Q_EMIT currentChanged();
}

void ToastController::_expired() {
    if (_shown && _toast)
        _toast->set(std::nullopt);
}

void ToastController::runAction() {
    if (!hasAction())
        return;
    // Copied first: clearing the value destroys the toast that holds it.
    const std::function<void()> action = _current()->action;
    _toast->set(std::nullopt);
    action();
}
