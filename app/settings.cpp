/*
 * Works out the settings as text from the command line, the environment or the build, then turns
 * them into the types of their fields. Parsing does not stop the start: an unreadable timeout
 * becomes zero and an unreadable clock start an invalid instant, and problem() turns these into a
 * message for the user. It therefore has to be asked before the settings are used. The countdown
 * tick is the exception, as bad text there silently gives 1000.
 */
#include "settings.h"

#include "services/safe_address.h"
#include "contract/domain/turkey_clock.h"
#include "settings_build.h"
#include "start_arguments.h"

#include <QProcessEnvironment>
#include <QUrl>

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first argument that starts with --option= wins, even with nothing after the sign: --now=
// gives empty text and hides the environment. An empty environment variable counts as unset and
// leaves the fallback.
QString choose(const QStringList& arguments, const QString& option, const char* variable,
               std::string_view fallback) {
    const QString prefix = QStringLiteral("--%1=").arg(option);
    for (const QString& argument : arguments) {
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    }
    const QString fromEnvironment =
        QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(variable));
    return fromEnvironment.isEmpty() ? fromView(fallback) : fromEnvironment;
}

QString withoutTrailingSlash(QString origin) {
    // A loop, since several slashes may end the text. One left over would count as a path, and
    // problem() would refuse the origin.
    while (origin.endsWith(u'/'))
        origin.chop(1);
    return origin;
}

// Text such as 20s, or a number too big for int, gives 0, which problem() refuses along with
// negative values.
std::chrono::milliseconds millisecondsOf(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return std::chrono::milliseconds(ok ? value : 0);
}

// A whole number of milliseconds from 1 to 1000; anything else gives the real second.
int tickMs(const QString& text) {
    bool number = false;
    const int ms = text.toInt(&number);
    return number && ms >= 1 && ms <= 1000 ? ms : 1000;
}

// Nothing when not given; an invalid instant when given but not a Turkey wall-clock time.
std::optional<QDateTime> clockStartOf(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    // An invalid instant, unlike nothing, tells problem() that a time was given but could not be
    // read.
    return TurkeyClock::instantOf(text).value_or(QDateTime());
}

} // namespace

Settings Settings::fromEnvironment(const QStringList& commandLine) {
    const QStringList arguments = StartArguments::of(commandLine).options;
    // Filled by position, so the order has to follow the fields of Settings; the first five are
    // all QString, and two swapped would still compile.
    return Settings{
        withoutTrailingSlash(choose(arguments, QStringLiteral("service-origin"), "QUORVANEL_SERVICE_ORIGIN",
                                    buildsettings::serviceOrigin)),
        choose(arguments, QStringLiteral("application-id"), "QUORVANEL_APPLICATION_ID",
               buildsettings::applicationId),
        fromView(buildsettings::clientKind),
        fromView(buildsettings::windowClass),
        choose(arguments, QStringLiteral("web-runtime-download"), "QUORVANEL_WEB_RUNTIME_DOWNLOAD",
               buildsettings::webRuntimeDownload),
        millisecondsOf(
            choose(arguments, QStringLiteral("request-timeout-ms"), "QUORVANEL_REQUEST_TIMEOUT_MS", "20000")),
        tickMs(choose(arguments, QStringLiteral("countdown-tick-ms"), "QUORVANEL_COUNTDOWN_TICK_MS", "1000")),
        clockStartOf(choose(arguments, QStringLiteral("now"), "QUORVANEL_NOW", "")),
    };
}

std::optional<QString> Settings::problem() const {
    const QUrl origin(serviceOrigin, QUrl::StrictMode);
    // Only a bare origin passes: host/api is refused for its path /api.
    if (!isSecureOrLoopback(origin) || !origin.path().isEmpty() || origin.hasQuery() ||
        origin.hasFragment() || !origin.userInfo().isEmpty())
        return QStringLiteral("Hizmet adresi kabul edilmedi (%1): https ile başlayan bir adres olmalı; "
                              "http yalnızca bu bilgisayardaki bir hizmet için kullanılabilir.")
            .arg(serviceOrigin);
    if (!webRuntimeDownload.isEmpty() && !isSecureOrLoopback(QUrl(webRuntimeDownload, QUrl::StrictMode)))
        return QStringLiteral("WebView2 indirme adresi kabul edilmedi (%1): https ile başlayan bir adres "
                              "olmalı.")
            .arg(webRuntimeDownload);
    if (requestTimeout <= std::chrono::milliseconds::zero())
        return QStringLiteral("İstek süresi kabul edilmedi: milisaniye olarak pozitif bir sayı olmalı.");
    if (clockStart && !clockStart->isValid())
        return QStringLiteral("Saat başlangıcı kabul edilmedi: Türkiye saatiyle YYYY-AA-GGTSS:dd biçiminde "
                              "olmalı.");
    return std::nullopt;
}
