#pragma once

// The state and timing of the toast host. Every change of the observed toast cancels the running
// countdown; a new toast starts a full one. When it runs out while the host is shown, the toast is
// cleared. There is no queue: the value holds the one toast there is.

#include "state/toast.h"
#include "ui/core/widgets/display_timer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ToastController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A ToastValue (typed QObject for QML: the value type is final and stays out of the QML type system).
    Q_PROPERTY(QObject* toast READ toastObject WRITE setToastObject NOTIFY toastChanged)
    Q_PROPERTY(int displayMs READ displayMs WRITE setDisplayMs NOTIFY displayMsChanged)
    Q_PROPERTY(DisplayTimer* timer READ timer WRITE setTimer NOTIFY timerChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY currentChanged)
    Q_PROPERTY(QString message READ message NOTIFY currentChanged)
    Q_PROPERTY(bool hasAction READ hasAction NOTIFY currentChanged)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY currentChanged)

public:
    static constexpr int defaultDisplayMs = 7000;

    explicit ToastController(QObject* parent = nullptr);
    ~ToastController() override;

    ToastValue* toast() const { return _toast; }
    void setToast(ToastValue* toast);
    QObject* toastObject() const { return _toast; }
    void setToastObject(QObject* toast) { setToast(qobject_cast<ToastValue*>(toast)); }
    int displayMs() const { return _displayMs; }
    void setDisplayMs(int ms);
    DisplayTimer* timer() const { return _timer; }
    // Replaces the countdown (a fake in tests). Null goes back to the built-in timer.
    void setTimer(DisplayTimer* timer);
    bool shown() const { return _shown; }
    void setShown(bool shown);

    bool visible() const { return _current().has_value(); }
    QString message() const { return visible() ? _current()->message : QString(); }
    bool hasAction() const { return visible() && _current()->action != nullptr; }
    QString actionLabel() const {
        return hasAction() ? _current()->actionLabel.value_or(QString()) : QString();
    }

    // Hides the toast first, then runs its action.
    Q_INVOKABLE void runAction();

Q_SIGNALS:
    void toastChanged();
    void displayMsChanged();
    void timerChanged();
    void shownChanged();
    void currentChanged();

private:
    const std::optional<Toast>& _current() const;
    void _valueChanged();
    void _expired();

    QPointer<ToastValue> _toast;
    QMetaObject::Connection _toastConnection;
    int _displayMs = defaultDisplayMs;
    QtDisplayTimer _ownTimer;
    QPointer<DisplayTimer> _timer;
    QMetaObject::Connection _timerConnection;
    bool _shown = true;
};
