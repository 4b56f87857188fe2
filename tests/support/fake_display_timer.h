#pragma once

#include "ui/core/widgets/display_timer.h"

// A one-shot timer on a hand-driven clock: `advance` moves time and fires when the deadline passes.
class FakeDisplayTimer final : public DisplayTimer {
    Q_OBJECT
public:
    using DisplayTimer::DisplayTimer;
    void start(int ms) override {
        _deadline = _now + ms;
        _active = true;
    }
    void stop() override { _active = false; }
    bool isActive() const override { return _active; }
    qint64 now() const { return _now; }

    Q_INVOKABLE void advance(int ms) {
        _now += ms;
        if (_active && _now >= _deadline) {
            _active = false;
            Q_EMIT fired();
        }
    }

private:
    qint64 _now = 0;
    qint64 _deadline = 0;
    bool _active = false;
};
