#pragma once

// The application theme built from the tokens, for Qt Quick Controls in the Basic style.
//
// The tokens were drawn for a Material 3 component set. Qt Quick Controls (Basic) has no colour
// scheme, state layers or component themes, so `buildTheme` describes the same decisions in what the
// Basic style does have — a QPalette, a QFont — plus plain style records that our own QML elements
// read (button, navigation bar, sheet, top bar, radio). How each Material item maps:
//
// - Colour scheme → QPalette: primary → Highlight/Accent/Link, on-primary → HighlightedText,
//   surface → Base/Button/Window-of-controls, on-surface → Text/WindowText/ButtonText,
//   on-surface-variant → PlaceholderText, outline → Mid, outline-variant → Midlight/Dark (dividers),
//   error → the `danger` token (the palette has no error role; elements read it from `Theme.at`).
//   Secondary equals primary, so it has no role of its own. Surface tint has no counterpart: Basic
//   never tints elevated surfaces, which is what "transparent" asked for.
// - Page background → QPalette::Window; divider → `dividerColor`; the focus overlay (focus at 12 %)
//   → `focusOverlay`, drawn by our elements under a keyboard-focused control.
// - "Tap targets padded to the platform minimum" is a touch notion; desktop controls get the
//   44 × 44 minimum of the button records instead.
// - Text theme → the application QFont (Inter with its fallbacks); text colour comes from the palette.
// - Button shapes, focus borders, paddings and the 200 ms state animation are the ButtonStyle records;
//   PrimaryButton, ApproveButton and friends draw them (the Basic Button has no per-state border).
// - Navigation bar, bottom sheet, top bar: Qt Quick Controls has no NavigationBar or bottom sheet, and
//   ToolBar never raises its elevation on scroll; the records carry the colours and sizes for the
//   shell and sheet screens that draw these themselves (a Drawer from the bottom edge for sheets).
// - Radio buttons → RadioStyle, read by the themed radio indicator.

#include "ui/core/theme/quorvanel_tokens.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointF>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

// The family lists, first choice first.
QStringList bodyFamilies();
QStringList displayFamilies();

struct ButtonStyle {
    int labelPixelSize = 15;
    QFont::Weight labelWeight = QFont::DemiBold;
    int paddingHorizontal = 16;
    int paddingVertical = 8;
    int minimumWidth = 44;
    int minimumHeight = 44;
    int radius = 10;
    int animationMs = 200;
    QColor foreground;  // invalid: the element's own (filled buttons)
    QColor focusBorder; // 2 px while keyboard-focused
    int focusBorderWidth = 2;
    QColor restingBorder; // invalid: no border until focused
    int restingBorderWidth = 0;
};

struct NavigationBarStyle {
    QColor background, indicator, label, iconSelected, icon;
    int labelPixelSize = 12;
    QFont::Weight labelWeight = QFont::DemiBold;
};

struct SheetStyle {
    QColor background, modalBackground, dragHandle;
    int topRadius = 14;
    bool dragHandleShown = true;
};

struct TopBarStyle {
    QColor background, foreground;
    int elevation = 0;
};

struct RadioStyle {
    QColor selected, unselected;
};

struct AppTheme {
    Brightness brightness = Brightness::light;
    QPalette palette;
    QFont font;
    QColor pageBackground, dividerColor, focusOverlay, errorColor;
    ButtonStyle filled, outlined, text, icon;
    NavigationBarStyle navigationBar;
    SheetStyle sheet;
    TopBarStyle topBar;
    RadioStyle radio;
};

// The application theme of one brightness. Pure.
AppTheme buildTheme(Brightness brightness);
// The same drawn from other colours: a set on its way from one brightness to the other.
AppTheme buildTheme(const QuorvanelColors& colors, Brightness brightness);

// A display text style: Poppins with its fallbacks, `lineHeight` times the size between lines.
struct TextStyle {
    QFont font;
    double lineHeight = 1.2;
    std::optional<QColor> color; // none: inherit
};

TextStyle displayStyle(double size, std::optional<QColor> color = std::nullopt,
                       QFont::Weight weight = QFont::ExtraBold);

// A shadow as Qt Quick draws it: `blurRadius` such that the drawn deviation equals the token's sigma.
struct BoxShadow {
    QColor color;
    QPointF offset;
    double spread;
    double blurRadius;

    // The Gaussian deviation that `blurRadius` stands for (the inverse of the radius conversion).
    double sigma() const { return blurRadius > 0 ? blurRadius * radiusToSigma + 0.5 : 0.0; }
    static constexpr double radiusToSigma = 0.57735;
};

std::vector<BoxShadow> boxShadows(std::span<const QuorvanelShadowLayer> layers);
