#include "ui/core/theme/theme_context.h"

#include <QEasingCurve>
#include <QJSEngine>
#include <QVariantAnimation>
#include <array>
#include <bit>

namespace {
// A QPointer becomes null when the theme is destroyed, and it does not own the theme.
QPointer<ThemeContext> installed;

TokenColor mix(TokenColor from, TokenColor to, float t) {
    return {from.a + (to.a - from.a) * t, from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t};
}

using ColorArray = std::array<TokenColor, 32>;
// The bit casts below treat the colour set as a plain array, so adding a token means raising the
// 32 to match.
static_assert(sizeof(QuorvanelColors) == sizeof(ColorArray));

QuorvanelColors mix(const QuorvanelColors& from, const QuorvanelColors& to, float t) {
    const auto a = std::bit_cast<ColorArray>(from);
    const auto b = std::bit_cast<ColorArray>(to);
    ColorArray mixed;
    for (size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = mix(a[i], b[i], t);
    return std::bit_cast<QuorvanelColors>(mixed);
}

// The shadows are the new brightness's at once: a changing shadow list would rebuild every
// panel's shadow items on each step.
QuorvanelGlassSpec mix(const QuorvanelGlassSpec& from, const QuorvanelGlassSpec& to, float t) {
    // Starting from `to` brings the target's shadows along; only the five colours are then
    // blended.
    QuorvanelGlassSpec mixed = to;
    mixed.fill = mix(from.fill, to.fill, t);
    mixed.fillStrong = mix(from.fillStrong, to.fillStrong, t);
    mixed.border = mix(from.border, to.border, t);
    mixed.solidFill = mix(from.solidFill, to.solidFill, t);
    mixed.solidBorder = mix(from.solidBorder, to.solidBorder, t);
    return mixed;
}

} // namespace

// brightness() reads `_mode` and `_platform`, so both must be initialised before `_shown`; members
// are initialised in the order the class declares them.
ThemeContext::ThemeContext(PlatformFlags& platform, QObject* parent)
    : QObject(parent)
    , _platform(platform)
    , _themes{buildTheme(Brightness::light), buildTheme(Brightness::dark)}
    , _shown(brightness())
    , _animation(new QVariantAnimation(this)) {
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    _animation->setDuration(standardMotionMs);
    _animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { _fadeTo(value.toDouble()); });
    connect(_animation, &QVariantAnimation::finished, this, &ThemeContext::_endFade);
    connect(&_platform, &PlatformFlags::changed, this, [this] {
        _follow();
        Q_EMIT changed();
    });
}

ThemeContext::~ThemeContext() = default;

void ThemeContext::install(ThemeContext* instance) {
    installed = instance;
}

ThemeContext* ThemeContext::create(QQmlEngine*, QJSEngine*) {
    Q_ASSERT_X(installed, "ThemeContext::create", "install the theme before loading QML");
    // The installed theme belongs to C++ code; without this the QML engine could take ownership
    // and delete it.
    QJSEngine::setObjectOwnership(installed, QJSEngine::CppOwnership);
    return installed;
}

void ThemeContext::setMode(Mode mode) {
    if (mode == _mode)
        return;
    // Stored before _follow(), which works out its target from the mode.
    _mode = mode;
    _follow();
    Q_EMIT changed();
}

// Brings the colours in line with the brightness now in effect. If the target is unchanged, a
// running fade continues, unless reduced motion has been turned on meanwhile, in which case it
// ends at once.
void ThemeContext::_follow() {
    const Brightness target = brightness();
    if (target == _shown) {
        if (_fading && _platform.reducedMotion())
            _endFade();
        return;
    }
    if (_platform.reducedMotion()) {
        // With reduced motion the target applies immediately. `colorsChanged` goes out once either
        // way, because _endFade() emits it when it cuts a fade short.
        _shown = target;
        if (_fading)
            _endFade();
        else
            Q_EMIT colorsChanged();
        return;
    }
    // From what is on screen now, also when the brightness turns back half-way.
    _fade.from = _fading ? _fade.colors : QuorvanelColors::of(_shown);
    // Light turning to dark and reversed half-way starts again from the half-mixed glass, not from
    // full dark, so nothing jumps.
    _fade.glassFrom = _fading ? _fade.glass : QuorvanelGlassSpec::of(_shown);
    _shown = target;
    _animation->stop();
    _fadeTo(0);
    if (!_fading) {
        _fading = true;
        Q_EMIT fadingChanged();
    }
    _animation->start();
}

void ThemeContext::_fadeTo(double progress) {
    const auto t = float(progress);
    _fade.colors = mix(_fade.from, QuorvanelColors::of(_shown), t);
    _fade.glass = mix(_fade.glassFrom, QuorvanelGlassSpec::of(_shown), t);
    // The theme is built from the mixed colours but already carries the target's brightness.
    _fade.theme = buildTheme(_fade.colors, _shown);
    Q_EMIT colorsChanged();
}

void ThemeContext::_endFade() {
    // Stopping matters when _follow() ends a fade early, as further steps would otherwise keep
    // mixing colours.
    _animation->stop();
    if (!_fading)
        return;
    // The constant set again, exactly; the colours settle before animations come back on.
    _fading = false;
    Q_EMIT colorsChanged();
    Q_EMIT fadingChanged();
}

Brightness ThemeContext::brightness() const {
    switch (_mode) {
    case Mode::light:
        return Brightness::light;
    case Mode::dark:
        return Brightness::dark;
    case Mode::system:
        break;
    }
    return _platform.systemDark() ? Brightness::dark : Brightness::light;
}

TextStyleValue ThemeContext::displayStyle(double size, int weight) const {
    // A weight of zero or less selects ExtraBold. No colour is passed, so the text inherits its
    // own.
    const TextStyle style =
        ::displayStyle(size, std::nullopt, weight > 0 ? QFont::Weight(weight) : QFont::ExtraBold);
    TextStyleValue value;
    value.font = style.font;
    value.lineHeight = style.lineHeight;
    return value;
}

QFont ThemeContext::displayFont(double size, int weight) const {
    return displayStyle(size, weight).font;
}

QList<QFont> ThemeContext::fontsInUse() const {
    QList<QFont> fonts;
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold})
        fonts.append(bodyFont(14, weight));
    // The display face is set demi-bold, bold and, by default, extra-bold.
    for (const int weight : {int(QFont::DemiBold), int(QFont::Bold), 0})
        fonts.append(displayFont(24, weight));
    for (const QString& family : {iconFamily(), outlineIconFamily()}) {
        QFont icons(family);
        icons.setPixelSize(24);
        fonts.append(icons);
    }
    return fonts;
}

QFont ThemeContext::bodyFont(double size, int weight) const {
    // Either theme would do here, since both take their font from the same body families. The size
    // is rounded and kept at 1 or above, so 13.5 becomes 14.
    QFont font = _themes[0].font;
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(QFont::Weight(weight));
    return font;
}
