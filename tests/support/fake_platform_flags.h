/*
 * Holds each flag in a field that the test changes through an invokable setter, and announces
 * every change, so that code watching the flags reacts as it would on a real platform.
 */
#pragma once

#include "ui/core/theme/platform_flags.h"

// Platform flags a test sets by hand.
class FakePlatformFlags final : public PlatformFlags {
    Q_OBJECT
public:
    bool reducedMotion() const override { return _reducedMotion; }
    bool highContrast() const override { return _highContrast; }
    bool systemDark() const override { return _systemDark; }
    double textScale() const override { return _textScale; }

    Q_INVOKABLE void setReducedMotion(bool on) { _set(_reducedMotion, on); }
    Q_INVOKABLE void setHighContrast(bool on) { _set(_highContrast, on); }
    Q_INVOKABLE void setSystemDark(bool on) { _set(_systemDark, on); }
    Q_INVOKABLE void setTextScale(double scale) {
        _textScale = scale;
        Q_EMIT changed();
    }

private:
    // Writes before it signals, so a slot reading the flag sees the new value. Setting the same
    // value signals too.
    void _set(bool& flag, bool on) {
        flag = on;
        Q_EMIT changed();
    }
    bool _reducedMotion = false;
    bool _highContrast = false;
    bool _systemDark = false;
    double _textScale = 1.0;
};
