/*
 * Hands the theme's tokens to QML as small copyable gadgets. The colour and glass views store the
 * address of a token set and convert a token to QColor when its property is read, so the set must
 * outlive each view of it. The shadow, text style and button records carry their own copies
 * instead. Their properties are CONSTANT: a view announces no change, and QML sees new values when
 * the owner's notify signal makes it read the view again. ThemeContext makes a view on each read,
 * of the shown brightness or, during a fade, of its own blend.
 */
#pragma once

// Read-only QML views of the token sets. Each holds a pointer to one of the constant sets, so
// `Theme.at` only picks a pointer; nothing is computed or allocated.

#include "ui/core/theme/app_theme.h"
#include "ui/core/theme/quorvanel_tokens.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Declares one colour property with its getter, so the name must be a member of QuorvanelColors.
// For `accent` it gives a property `accent` and a method `accent()` that returns
// `_set->accent.toQColor()`. The closing `private:` restores the class's default access for
// whatever follows.
#define QUORVANEL_COLOR_TOKEN(name)                                                                          \
    Q_PROPERTY(QColor name READ name CONSTANT)                                                               \
public:                                                                                                      \
    QColor name() const {                                                                                    \
        return _set->name.toQColor();                                                                        \
    }                                                                                                        \
                                                                                                             \
private:

// `Theme.at`: the 32 colours of the brightness in effect.
class ColorsValue {
    Q_GADGET
    QML_ANONYMOUS
    QUORVANEL_COLOR_TOKEN(background)
    QUORVANEL_COLOR_TOKEN(backgroundMuted)
    QUORVANEL_COLOR_TOKEN(surface)
    QUORVANEL_COLOR_TOKEN(ink)
    QUORVANEL_COLOR_TOKEN(inkSoft)
    QUORVANEL_COLOR_TOKEN(inkFaint)
    QUORVANEL_COLOR_TOKEN(hairline)
    QUORVANEL_COLOR_TOKEN(line)
    QUORVANEL_COLOR_TOKEN(lineStrong)
    QUORVANEL_COLOR_TOKEN(accent)
    QUORVANEL_COLOR_TOKEN(accentStrong)
    QUORVANEL_COLOR_TOKEN(onAccent)
    QUORVANEL_COLOR_TOKEN(focus)
    QUORVANEL_COLOR_TOKEN(danger)
    QUORVANEL_COLOR_TOKEN(success)
    QUORVANEL_COLOR_TOKEN(successStrong)
    QUORVANEL_COLOR_TOKEN(onSuccess)
    QUORVANEL_COLOR_TOKEN(warning)
    QUORVANEL_COLOR_TOKEN(warningStrong)
    QUORVANEL_COLOR_TOKEN(onWarning)
    QUORVANEL_COLOR_TOKEN(warningSoft)
    QUORVANEL_COLOR_TOKEN(nightInk)
    QUORVANEL_COLOR_TOKEN(nightInkSoft)
    QUORVANEL_COLOR_TOKEN(nightAccent)
    QUORVANEL_COLOR_TOKEN(nightHover)
    QUORVANEL_COLOR_TOKEN(sea1)
    QUORVANEL_COLOR_TOKEN(sea2)
    QUORVANEL_COLOR_TOKEN(sea3)
    QUORVANEL_COLOR_TOKEN(sea4)
    QUORVANEL_COLOR_TOKEN(seaFoam)
    QUORVANEL_COLOR_TOKEN(nightTop)
    QUORVANEL_COLOR_TOKEN(nightBottom)

public:
    // Views the light set through the initialiser of `_set`, so a default view can be read as
    // well.
    ColorsValue() = default;
    // Keeps the address, not a copy: a view made from a temporary set would dangle once that
    // expression ends.
    explicit ColorsValue(const QuorvanelColors& set)
        : _set(&set) {}
    const QuorvanelColors& set() const { return *_set; }
    // Compares addresses, not colours: two views of one set are equal even if its contents changed
    // between the reads.
    bool operator==(const ColorsValue&) const = default;

private:
    // Both constructors leave a set here, which is why the getters dereference it without a check.
    const QuorvanelColors* _set = &QuorvanelColors::light;
};

#undef QUORVANEL_COLOR_TOKEN

// One drawable box shadow for QML.
class BoxShadowValue {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(double offsetX MEMBER offsetX CONSTANT)
    Q_PROPERTY(double offsetY MEMBER offsetY CONSTANT)
    Q_PROPERTY(double spread MEMBER spread CONSTANT)
    Q_PROPERTY(double blurRadius MEMBER blurRadius CONSTANT)
    Q_PROPERTY(double sigma MEMBER sigma CONSTANT)
public:
    QColor color;
    // `sigma` comes from the shadow's own `sigma()`, next to the radius it belongs to, so QML need
    // not convert one into the other.
    double offsetX = 0, offsetY = 0, spread = 0, blurRadius = 0, sigma = 0;
    // An equal list read again (each step of a colour fade) leaves a Repeater's items in place.
    bool operator==(const BoxShadowValue&) const = default;
};

// `Theme.glass`: the glass surface of the brightness in effect.
class GlassValue {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor fillStrong READ fillStrong CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(QColor solidFill READ solidFill CONSTANT)
    Q_PROPERTY(QColor solidBorder READ solidBorder CONSTANT)
    // The drawable shadows of the `large` step, the only one the application draws.
    Q_PROPERTY(QVariantList shadows READ shadows CONSTANT)
    Q_PROPERTY(double backdropSigma READ backdropSigma CONSTANT)
    // The colour matrix as 20 numbers, row by row.
    Q_PROPERTY(QVariantList backdropMatrix READ backdropMatrix CONSTANT)
public:
    GlassValue() = default;
    // Stores the address under the same lifetime rule as the colours: the spec has to outlive the
    // view.
    explicit GlassValue(const QuorvanelGlassSpec& spec)
        : _spec(&spec) {}

    QColor fill() const { return _spec->fill.toQColor(); }
    QColor fillStrong() const { return _spec->fillStrong.toQColor(); }
    QColor border() const { return _spec->border.toQColor(); }
    QColor solidFill() const { return _spec->solidFill.toQColor(); }
    QColor solidBorder() const { return _spec->solidBorder.toQColor(); }
    // Allocates a new list on each read, unlike the colour getters, so code that needs several
    // entries does better to read it once.
    QVariantList shadows() const;
    // A static of the spec, like the matrix: light, dark and a blend between them share one value,
    // and a fade leaves it alone.
    double backdropSigma() const { return QuorvanelGlassSpec::backdropSigma; }
    QVariantList backdropMatrix() const;
    // Equality here means the same spec object, not equal contents.
    bool operator==(const GlassValue&) const = default;

private:
    const QuorvanelGlassSpec* _spec = &QuorvanelGlassSpec::light;
};

// A display text style for QML (`Theme.displayStyle(size)`).
class TextStyleValue {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QFont font MEMBER font CONSTANT)
    Q_PROPERTY(double lineHeight MEMBER lineHeight CONSTANT)
    Q_PROPERTY(bool hasColor MEMBER hasColor CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
public:
    QFont font;
    // Stands until whoever builds the style writes another value.
    double lineHeight = 1.2;
    // Independent of `color`: setting one does not set the other, so code that fills in a colour
    // has to raise this flag too.
    bool hasColor = false;
    QColor color;
};

// A button record of the theme for QML.
class ButtonStyleValue {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int labelPixelSize MEMBER labelPixelSize CONSTANT)
    Q_PROPERTY(int labelWeight MEMBER labelWeight CONSTANT)
    Q_PROPERTY(int paddingHorizontal MEMBER paddingHorizontal CONSTANT)
    Q_PROPERTY(int paddingVertical MEMBER paddingVertical CONSTANT)
    Q_PROPERTY(int minimumWidth MEMBER minimumWidth CONSTANT)
    Q_PROPERTY(int minimumHeight MEMBER minimumHeight CONSTANT)
    Q_PROPERTY(int radius MEMBER radius CONSTANT)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(QColor focusBorder MEMBER focusBorder CONSTANT)
    Q_PROPERTY(int focusBorderWidth MEMBER focusBorderWidth CONSTANT)
    Q_PROPERTY(QColor restingBorder MEMBER restingBorder CONSTANT)
    Q_PROPERTY(int restingBorderWidth MEMBER restingBorderWidth CONSTANT)
public:
    ButtonStyleValue() = default;
    // Takes copies, so a record already handed out keeps its values while the theme it came from
    // goes on fading.
    explicit ButtonStyleValue(const ButtonStyle& style);
    // These numbers serve a default-constructed record alone. The constructor from a ButtonStyle
    // overwrites them all, so changing them here does not change the theme's buttons.
    int labelPixelSize = 15, labelWeight = QFont::DemiBold, paddingHorizontal = 16, paddingVertical = 8,
        minimumWidth = 44, minimumHeight = 44, radius = 10;
    QColor foreground, focusBorder;
    int focusBorderWidth = 2;
    QColor restingBorder;
    // A default record pairs this zero width with an invalid `restingBorder`, so look at the width
    // before using the colour.
    int restingBorderWidth = 0;
};
