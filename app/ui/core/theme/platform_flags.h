#pragma once

// The platform's accessibility and appearance flags the theme depends on.

#include <QObject>

class PlatformFlags : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The user asked the system to turn animations off.
    virtual bool reducedMotion() const = 0;
    // The user asked for a high-contrast appearance.
    virtual bool highContrast() const = 0;
    // The system's own appearance is dark (what theme mode "system" follows).
    virtual bool systemDark() const = 0;
    // The user's text size against the standard one (1 = standard, 1.5 = half as large again).
    virtual double textScale() const { return 1.0; }

Q_SIGNALS:
    void changed();
};

// The flags of the running system. On Windows they are the system settings (the text size is the
// accessibility setting "Make text bigger"), re-read whenever the application becomes active again.
// Elsewhere: QUORVANEL_REDUCED_MOTION=1 / QUORVANEL_HIGH_CONTRAST=1 / QUORVANEL_DARK=1 /
// QUORVANEL_TEXT_SCALE=1.5 override; otherwise GTK's `gtk-enable-animations` setting and the
// palette's window colour stand for the desktop's choice, and the text size is the standard one.
class SystemPlatformFlags final : public PlatformFlags {
    Q_OBJECT
public:
    explicit SystemPlatformFlags(QObject* parent = nullptr);
    bool reducedMotion() const override { return _reducedMotion; }
    bool highContrast() const override { return _highContrast; }
    bool systemDark() const override { return _systemDark; }
    double textScale() const override { return _textScale; }

    // Reads the settings again; emits `changed` when any flag moved.
    void refresh();

private:
    bool _reducedMotion = false;
    bool _highContrast = false;
    bool _systemDark = false;
    double _textScale = 1.0;
};
