// quorvanel_social: one instance per user and installation; a second start hands its link to the
// first and ends. The first opens the main window once its first frame is drawn.

#include "app.h"
#include "quorvanel_app.h"
#include "root_model.h"
#include "settings.h"
#include "single_instance.h"
#include "ui/core/theme/app_fonts.h"
#include "ui/core/theme/platform_flags.h"
#include "ui/core/theme/theme_context.h"
#include "ui/core/widgets/elements.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

namespace {

ThemeContext::Mode modeOf(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::light:
        return ThemeContext::Mode::light;
    case ThemeMode::dark:
        return ThemeContext::Mode::dark;
    case ThemeMode::system:
        break;
    }
    return ThemeContext::Mode::system;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const Settings settings = Settings::fromEnvironment(arguments);

    SingleInstance instance(settings.applicationId, QCoreApplication::applicationFilePath());
    if (!instance.acquire()) {
        instance.forward(arguments);
        return 0;
    }

    loadAppFonts();
    QNetworkAccessManager http;
    PluginSecureStore store(settings.applicationId);
    SystemBrowser browser;
    AppLinksDeepLinks links(instance.name(), arguments);
    AppDependencies dependencies(browser, http, links, store, settings);

    SystemPlatformFlags flags;
    ThemeContext theme(flags);
    ThemeContext::install(&theme);
    Elements elements(settings.serviceOrigin);
    Elements::install(&elements);
    QObject::connect(&dependencies.app, &AppViewModel::changed, &theme,
                     [&] { theme.setMode(modeOf(dependencies.app.themeMode())); });

    QuorvanelAppState state(dependencies);
    RootModel root(dependencies);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setInitialProperties(
        {{QStringLiteral("root"), QVariant::fromValue(static_cast<QObject*>(&root))}});
    engine.load(QUrl(QStringLiteral("qrc:/runner/Main.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    // The theme and the session are restored once the first frame is on screen.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &state, [&state] { state.start(); }, Qt::SingleShotConnection);
    window->show();
    return application.exec();
}
