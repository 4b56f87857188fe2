#pragma once

// A one-shot timer behind an interface, so the elements that time things out (the toast host) can
// be driven by a fake clock in tests.

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class DisplayTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An interface; the elements make their own timer unless given one.")
public:
    using QObject::QObject;
    // (Re)starts the countdown; `fired` follows once after `ms` unless stopped first.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    void fired();
};

class QtDisplayTimer final : public DisplayTimer {
    Q_OBJECT
public:
    explicit QtDisplayTimer(QObject* parent = nullptr);
    void start(int ms) override { _timer.start(ms); }
    void stop() override { _timer.stop(); }
    bool isActive() const override { return _timer.isActive(); }

private:
    QTimer _timer;
};
