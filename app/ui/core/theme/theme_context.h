#pragma once

// The QML singleton `Theme`: the colours, glass and motion of the theme in effect.
//
// The brightness in effect follows the theme mode the app sets (system, light or dark) and, for
// "system", the platform's own appearance. When it changes, the colours (`at`, `glass`, the palette
// and the button records) fade from the old set to the new one over the standard duration, or change
// at once with reduced motion; `dark` changes at once. `create()` hands QML the instance installed by
// the composition root (or by a test); QML never owns it.

#include "ui/core/theme/app_theme.h"
#include "ui/core/theme/platform_flags.h"
#include "ui/core/theme/theme_values.h"
#include "ui/core/widgets/platform_icon.h"

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QVariantAnimation;
class QJSEngine;

class ThemeContext final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(ColorsValue at READ at NOTIFY colorsChanged)
    Q_PROPERTY(GlassValue glass READ glass NOTIFY colorsChanged)
    Q_PROPERTY(bool fading READ fading NOTIFY fadingChanged)
    Q_PROPERTY(int motion READ motion NOTIFY changed)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY changed)
    Q_PROPERTY(bool highContrast READ highContrast NOTIFY changed)
    // The user's text size against the standard one; what grows with it clamps the factor itself.
    Q_PROPERTY(double textScale READ textScale NOTIFY changed)
    Q_PROPERTY(QPalette palette READ palette NOTIFY colorsChanged)
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(QColor focusOverlay READ focusOverlay NOTIFY colorsChanged)
    Q_PROPERTY(ButtonStyleValue filledButton READ filledButton NOTIFY colorsChanged)
    Q_PROPERTY(ButtonStyleValue outlinedButton READ outlinedButton NOTIFY colorsChanged)
    Q_PROPERTY(ButtonStyleValue textButton READ textButton NOTIFY colorsChanged)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
    Q_PROPERTY(QString outlineIconFamily READ outlineIconFamily CONSTANT)

public:
    enum class Mode { system, light, dark };
    Q_ENUM(Mode)

    // The standard animation duration.
    static constexpr int standardMotionMs = 200;

    explicit ThemeContext(PlatformFlags& platform, QObject* parent = nullptr);
    ~ThemeContext() override;

    static void install(ThemeContext* instance);
    static ThemeContext* create(QQmlEngine*, QJSEngine*);

    Mode mode() const { return _mode; }
    void setMode(Mode mode);
    Brightness brightness() const;
    bool dark() const { return brightness() == Brightness::dark; }
    // The colours drawn now: the set of the brightness in effect, or the blend while fading to it.
    ColorsValue at() const { return ColorsValue(_fading ? _fade.colors : QuorvanelColors::of(_shown)); }
    GlassValue glass() const { return GlassValue(_fading ? _fade.glass : QuorvanelGlassSpec::of(_shown)); }
    bool fading() const { return _fading; }
    int motion() const { return _platform.reducedMotion() ? 0 : standardMotionMs; }
    bool reducedMotion() const { return _platform.reducedMotion(); }
    bool highContrast() const { return _platform.highContrast(); }
    double textScale() const { return _platform.textScale(); }
    QPalette palette() const { return _theme().palette; }
    QFont font() const { return _themes[0].font; }
    QColor focusOverlay() const { return _theme().focusOverlay; }
    ButtonStyleValue filledButton() const { return ButtonStyleValue(_theme().filled); }
    ButtonStyleValue outlinedButton() const { return ButtonStyleValue(_theme().outlined); }
    ButtonStyleValue textButton() const { return ButtonStyleValue(_theme().text); }
    QString iconFamily() const { return ::iconFamily(); }
    QString outlineIconFamily() const { return ::outlineIconFamily(); }
    const AppTheme& theme() const { return _theme(); }

    // The display text style (Poppins); `weight` 0 means the default extra-bold.
    Q_INVOKABLE TextStyleValue displayStyle(double size, int weight = 0) const;
    // The display font alone, for a Text's `font`.
    Q_INVOKABLE QFont displayFont(double size, int weight = 0) const;
    // The body font (Inter) at a size and weight.
    Q_INVOKABLE QFont bodyFont(double size, int weight = QFont::Normal) const;
    // Each face the interface draws with, at one size: the body's weights, the display's and the
    // icons'.
    QList<QFont> fontsInUse() const;

Q_SIGNALS:
    void changed();
    void colorsChanged();
    void fadingChanged();

private:
    const AppTheme& _theme() const {
        return _fading ? _fade.theme : _themes[_shown == Brightness::dark ? 1 : 0];
    }
    // Brings the colours to the brightness in effect, fading unless motion is reduced.
    void _follow();
    void _fadeTo(double progress);
    void _endFade();

    PlatformFlags& _platform;
    Mode _mode = Mode::system;
    // Both themes are built once; the mode only chooses.
    AppTheme _themes[2];
    // The brightness whose colours are shown, or being faded to.
    Brightness _shown;
    bool _fading = false;
    struct Fade {
        QuorvanelColors from, colors;
        QuorvanelGlassSpec glassFrom, glass;
        AppTheme theme;
    } _fade{};
    QVariantAnimation* _animation;
};
