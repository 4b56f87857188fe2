/*
 * Turns a set of colour tokens into the records that controls and QML elements draw from. A
 * brightness picks one of the constant sets and passes it to the overload that takes colours,
 * which fills the palette, the body font and the style records. That overload accepts colours
 * between two brightnesses as well, so a fade can use it at each step. Display text styles and
 * shadow conversion stand apart and depend on no theme.
 */
#include "ui/core/theme/app_theme.h"

QStringList bodyFamilies() {
    return {QStringLiteral("Inter"),    QStringLiteral("InterExt"),  QStringLiteral("-apple-system"),
            QStringLiteral("Segoe UI"), QStringLiteral("Roboto"),    QStringLiteral("Helvetica Neue"),
            QStringLiteral("Arial"),    QStringLiteral("sans-serif")};
}

QStringList displayFamilies() {
    return {QStringLiteral("Poppins"),   QStringLiteral("PoppinsExt"),     QStringLiteral("Segoe UI"),
            QStringLiteral("Roboto"),    QStringLiteral("Helvetica Neue"), QStringLiteral("Arial"),
            QStringLiteral("sans-serif")};
}

namespace {

// Replaces the token's own alpha instead of multiplying it, so the result has exactly the given
// opacity.
QColor withAlpha(TokenColor color, double alpha) {
    QColor c = color.toQColor();
    c.setAlphaF(float(alpha));
    return c;
}

QPalette paletteOf(const QuorvanelColors& c) {
    QPalette p;
    // QPalette::All writes the active, inactive and disabled groups together. The disabled
    // overrides further down therefore have to come after these calls, or they would be
    // overwritten.
    const auto all = [&p](QPalette::ColorRole role, const QColor& color) {
        p.setColor(QPalette::All, role, color);
    };
    all(QPalette::Window, c.background.toQColor());
    all(QPalette::WindowText, c.ink.toQColor());
    all(QPalette::Base, c.surface.toQColor());
    all(QPalette::AlternateBase, c.backgroundMuted.toQColor());
    all(QPalette::Text, c.ink.toQColor());
    all(QPalette::BrightText, c.onAccent.toQColor());
    all(QPalette::PlaceholderText, c.inkSoft.toQColor());
    all(QPalette::Button, c.surface.toQColor());
    all(QPalette::ButtonText, c.ink.toQColor());
    all(QPalette::Highlight, c.accent.toQColor());
    all(QPalette::HighlightedText, c.onAccent.toQColor());
    all(QPalette::Link, c.accent.toQColor());
    all(QPalette::LinkVisited, c.accent.toQColor());
    all(QPalette::ToolTipBase, c.surface.toQColor());
    all(QPalette::ToolTipText, c.ink.toQColor());
    all(QPalette::Light, c.surface.toQColor());
    all(QPalette::Midlight, c.hairline.toQColor());
    all(QPalette::Mid, c.line.toQColor());
    all(QPalette::Dark, c.hairline.toQColor());
    all(QPalette::Shadow, c.nightBottom.toQColor());
    // Disabled controls: raised surface with the dim text, as the shared buttons draw them.
    p.setColor(QPalette::Disabled, QPalette::Button, c.backgroundMuted.toQColor());
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c.inkFaint.toQColor());
    p.setColor(QPalette::Disabled, QPalette::Text, c.inkFaint.toQColor());
    p.setColor(QPalette::Disabled, QPalette::WindowText, c.inkFaint.toQColor());
    return p;
}

} // namespace

AppTheme buildTheme(Brightness brightness) {
    return buildTheme(QuorvanelColors::of(brightness), brightness);
}

// All colours come from `c`; `brightness` is only recorded in the theme. During a fade the two can
// differ, with mixed colours under the target's brightness.
AppTheme buildTheme(const QuorvanelColors& c, Brightness brightness) {
    AppTheme theme;
    theme.brightness = brightness;
    theme.palette = paletteOf(c);
    theme.font.setFamilies(bodyFamilies());
    theme.pageBackground = c.background.toQColor();
    theme.dividerColor = c.hairline.toQColor();
    theme.focusOverlay = withAlpha(c.focus, 0.12);
    theme.errorColor = c.danger.toQColor();

    ButtonStyle base;
    // The focus border is the one colour all four button styles share, so it is set before the
    // copies are made. Filled and icon buttons keep an invalid foreground, which leaves that
    // colour to the element itself.
    base.focusBorder = c.focus.toQColor();
    theme.filled = base;
    theme.outlined = base;
    theme.outlined.foreground = c.ink.toQColor();
    theme.outlined.restingBorder = c.line.toQColor();
    theme.outlined.restingBorderWidth = 1;
    theme.text = base;
    theme.text.foreground = c.inkSoft.toQColor();
    theme.icon = base;

    theme.navigationBar.background = c.surface.toQColor();
    theme.navigationBar.indicator = withAlpha(c.accent, 0.14);
    theme.navigationBar.label = c.ink.toQColor();
    theme.navigationBar.iconSelected = c.accent.toQColor();
    theme.navigationBar.icon = c.inkSoft.toQColor();
    theme.sheet.background = c.surface.toQColor();
    theme.sheet.modalBackground = c.surface.toQColor();
    theme.sheet.dragHandle = c.line.toQColor();
    theme.topBar.background = c.background.toQColor();
    theme.topBar.foreground = c.ink.toQColor();
    theme.radio.selected = c.accent.toQColor();
    theme.radio.unselected = c.lineStrong.toQColor();
    return theme;
}

TextStyle displayStyle(double size, std::optional<QColor> color, QFont::Weight weight) {
    TextStyle style;
    style.font.setFamilies(displayFamilies());
    // QFont needs a pixel size above zero, so small sizes are raised: 0.3 rounds to 0 and becomes
    // 1.
    style.font.setPixelSize(qMax(1, qRound(size)));
    style.font.setWeight(weight);
    style.color = std::move(color);
    return style;
}

std::vector<BoxShadow> boxShadows(std::span<const QuorvanelShadowLayer> layers) {
    std::vector<BoxShadow> shadows;
    shadows.reserve(layers.size());
    for (const QuorvanelShadowLayer& layer : layers) {
        // Inverse of BoxShadow::sigma(): a sigma of 16 gives (16 - 0.5) / 0.57735, about 26.85,
        // and converting back gives 16 again. At 0.5 or below the radius is 0, which sigma()
        // reports as 0 and not as the small original value.
        const double radius = layer.sigma > 0.5 ? (layer.sigma - 0.5) / BoxShadow::radiusToSigma : 0.0;
        // Only the vertical offset is carried over; the layers defined in the tokens all have a
        // `dx` of 0.
        shadows.push_back({layer.color.toQColor(), QPointF(0, layer.dy), layer.spread, radius});
    }
    return shadows;
}
