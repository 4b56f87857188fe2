#pragma once

// The QML singleton `Theme`: the colours, glass and motion of the theme in effect.
//
// The brightness in effect follows the theme mode the app sets (system, light or dark) and, for
// "system", the platform's own appearance. `create()` hands QML the instance installed by the
// composition root (or by a test); QML never owns it.

#include "ui/core/theme/app_theme.h"
#include "ui/core/theme/platform_flags.h"
#include "ui/core/theme/theme_values.h"

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class ThemeContext final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(ColorsValue at READ at NOTIFY changed)
    Q_PROPERTY(GlassValue glass READ glass NOTIFY changed)
    Q_PROPERTY(int motion READ motion NOTIFY changed)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY changed)
    Q_PROPERTY(bool highContrast READ highContrast NOTIFY changed)
    Q_PROPERTY(QPalette palette READ palette NOTIFY changed)
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(QColor focusOverlay READ focusOverlay NOTIFY changed)
    Q_PROPERTY(ButtonStyleValue filledButton READ filledButton NOTIFY changed)
    Q_PROPERTY(ButtonStyleValue outlinedButton READ outlinedButton NOTIFY changed)
    Q_PROPERTY(ButtonStyleValue textButton READ textButton NOTIFY changed)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)

public:
    enum class Mode { system, light, dark };
    Q_ENUM(Mode)

    // The standard animation duration.
    static constexpr int standardMotionMs = 200;

    explicit ThemeContext(PlatformFlags& platform, QObject* parent = nullptr);

    static void install(ThemeContext* instance);
    static ThemeContext* create(QQmlEngine*, QJSEngine*);

    Mode mode() const { return _mode; }
    void setMode(Mode mode);
    Brightness brightness() const;
    bool dark() const { return brightness() == Brightness::dark; }
    ColorsValue at() const { return ColorsValue(QuorvanelColors::of(brightness())); }
    GlassValue glass() const { return GlassValue(QuorvanelGlassSpec::of(brightness())); }
    int motion() const { return _platform.reducedMotion() ? 0 : standardMotionMs; }
    bool reducedMotion() const { return _platform.reducedMotion(); }
    bool highContrast() const { return _platform.highContrast(); }
    QPalette palette() const { return _theme().palette; }
    QFont font() const { return _themes[0].font; }
    QColor focusOverlay() const { return _theme().focusOverlay; }
    ButtonStyleValue filledButton() const { return ButtonStyleValue(_theme().filled); }
    ButtonStyleValue outlinedButton() const { return ButtonStyleValue(_theme().outlined); }
    ButtonStyleValue textButton() const { return ButtonStyleValue(_theme().text); }
    QString iconFamily() const { return QStringLiteral("Material Icons"); }
    const AppTheme& theme() const { return _theme(); }

    // The display text style (Poppins); `weight` 0 means the default extra-bold.
    Q_INVOKABLE TextStyleValue displayStyle(double size, int weight = 0) const;
    // The display font alone, for a Text's `font`.
    Q_INVOKABLE QFont displayFont(double size, int weight = 0) const;
    // The body font (Inter) at a size and weight.
    Q_INVOKABLE QFont bodyFont(double size, int weight = QFont::Normal) const;

Q_SIGNALS:
    void changed();

private:
    const AppTheme& _theme() const { return _themes[brightness() == Brightness::dark ? 1 : 0]; }

    PlatformFlags& _platform;
    Mode _mode = Mode::system;
    // Both themes are built once; the mode only chooses.
    AppTheme _themes[2];
};
