#include "ui/core/theme/theme_context.h"

#include <QJSEngine>

namespace {
QPointer<ThemeContext> installed;
}

ThemeContext::ThemeContext(PlatformFlags& platform, QObject* parent)
    : QObject(parent)
    , _platform(platform)
    , _themes{buildTheme(Brightness::light), buildTheme(Brightness::dark)} {
    connect(&_platform, &PlatformFlags::changed, this, &ThemeContext::changed);
}

void ThemeContext::install(ThemeContext* instance) {
    installed = instance;
}

ThemeContext* ThemeContext::create(QQmlEngine*, QJSEngine*) {
    Q_ASSERT_X(installed, "ThemeContext::create", "install the theme before loading QML");
    QJSEngine::setObjectOwnership(installed, QJSEngine::CppOwnership);
    return installed;
}

void ThemeContext::setMode(Mode mode) {
    if (mode == _mode)
        return;
    _mode = mode;
    Q_EMIT changed();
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

QFont ThemeContext::bodyFont(double size, int weight) const {
    QFont font = _themes[0].font;
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(QFont::Weight(weight));
    return font;
}
