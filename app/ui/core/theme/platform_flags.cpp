/*
 * Reads the system's motion, contrast, darkness and text size settings into one snapshot and
 * announces when it differs from the last. Each platform branch supplies its own readFlags():
 * Windows asks the system and the registry, the others use environment variables with desktop
 * settings behind them. The constructor takes the first snapshot, and refresh() takes another
 * whenever the application becomes active.
 */
#include "ui/core/theme/platform_flags.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The field order matters, because refresh() builds one of these by position from the members. A
// new flag has to be added there and in both readFlags() as well.
struct Flags {
    bool reducedMotion = false;
    bool highContrast = false;
    bool systemDark = false;
    double textScale = 1.0;
    bool operator==(const Flags&) const = default;
};

#ifdef Q_OS_WIN

Flags readFlags() {
    Flags flags;
    // Starts as TRUE so that a failed query leaves reduced motion off.
    BOOL animations = TRUE;
    if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
        flags.reducedMotion = !animations;
    HIGHCONTRASTW contrast{};
    // Windows requires the structure's size to be filled in before the call.
    contrast.cbSize = sizeof(contrast);
    if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0))
        flags.highContrast = (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    const QSettings personalize(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    // A missing value counts as 1, meaning light; only a stored 0 means dark.
    flags.systemDark = personalize.value(QStringLiteral("AppsUseLightTheme"), 1).toInt() == 0;
    // "Make text bigger": 100 to 225 percent.
    const QSettings accessibility(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Accessibility"),
                                  QSettings::NativeFormat);
    // Dividing by a double keeps the fraction: 150 becomes 1.5, and a missing value becomes 1.0.
    flags.textScale = accessibility.value(QStringLiteral("TextScaleFactor"), 100).toInt() / 100.0;
    return flags;
}

#else

// Unset and "off" are kept apart: an unset variable lets the caller fall back to the desktop's
// setting, while one set to anything but "1" forces the flag off.
std::optional<bool> environmentFlag(const char* name) {
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name) == QLatin1String("1");
}

// GTK keeps the desktop's "animations" switch in its settings file (GNOME writes it there too).
bool gtkAnimationsOff() {
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/gtk-3.0/settings.ini";
    if (!QFile::exists(path))
        return false;
    const QSettings gtk(path, QSettings::IniFormat);
    // A missing key reads as an empty string, which matches neither "0" nor "false", so animations
    // count as on.
    const QString value = gtk.value(QStringLiteral("Settings/gtk-enable-animations")).toString().toLower();
    return value == QLatin1String("0") || value == QLatin1String("false");
}

// Qt 6.4 has no colour-scheme hint; a platform theme that follows a dark desktop gives a dark window.
bool paletteIsDark() {
    // The palette is only consulted once an application object exists; before that the desktop
    // counts as light.
    if (!qGuiApp)
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

// Unset, unparsable, zero and negative values all give the standard scale of 1.0.
double environmentScale(const char* name) {
    bool number = false;
    const double scale = qEnvironmentVariable(name).toDouble(&number);
    return number && scale > 0 ? scale : 1.0;
}

Flags readFlags() {
    return {.reducedMotion = environmentFlag("QUORVANEL_REDUCED_MOTION").value_or(gtkAnimationsOff()),
            .highContrast = environmentFlag("QUORVANEL_HIGH_CONTRAST").value_or(false),
            .systemDark = environmentFlag("QUORVANEL_DARK").value_or(paletteIsDark()),
            .textScale = environmentScale("QUORVANEL_TEXT_SCALE")};
}

#endif

} // namespace

SystemPlatformFlags::SystemPlatformFlags(QObject* parent)
    : PlatformFlags(parent) {
    // The first snapshot is stored without emitting `changed`, since nothing can be connected yet.
    const Flags flags = readFlags();
    _reducedMotion = flags.reducedMotion;
    _highContrast = flags.highContrast;
    _systemDark = flags.systemDark;
    _textScale = flags.textScale;
    // Settings change while the app is in the background; look again when it comes back.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refresh();
        });
}

void SystemPlatformFlags::refresh() {
    const Flags flags = readFlags();
    if (flags == Flags{_reducedMotion, _highContrast, _systemDark, _textScale})
        return;
    // The members are stored before the signal, so that handlers reading the getters see the new
    // values.
    _reducedMotion = flags.reducedMotion;
    _highContrast = flags.highContrast;
    _systemDark = flags.systemDark;
    _textScale = flags.textScale;
    Q_EMIT changed();
}
