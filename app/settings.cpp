#include "settings.h"

#include "settings_build.h"

#include <QProcessEnvironment>

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
    while (origin.endsWith(u'/'))
        origin.chop(1);
    return origin;
}

} // namespace

Settings Settings::fromEnvironment(const QStringList& arguments) {
    return Settings{
        withoutTrailingSlash(choose(arguments, QStringLiteral("service-origin"), "QUORVANEL_SERVICE_ORIGIN",
                                    buildsettings::serviceOrigin)),
        choose(arguments, QStringLiteral("application-id"), "QUORVANEL_APPLICATION_ID",
               buildsettings::applicationId),
        fromView(buildsettings::clientKind),
        fromView(buildsettings::windowClass),
    };
}
