// quorvanel_social: one instance per user and installation; a second start hands its link to the
// first and ends. The first opens the main window, which becomes visible with its first frame.

#include "app.h"
#include "desktop/desktop_setup.h"
#include "platform_hooks.h"
#include "quorvanel_app.h"
#include "settings.h"
#include "single_instance.h"
#include "ui/core/theme/app_fonts.h"
#include "ui/core/theme/platform_flags.h"
#include "ui/core/theme/theme_context.h"
#include "ui/core/widgets/elements.h"
#include "ui/desktop/frame_model.h"
#include "ui/desktop/root_model.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

// Off unless asked for (QT_LOGGING_RULES="quorvanel.startup.info=true"): the start-up benchmark reads it.
Q_LOGGING_CATEGORY(startupLog, "quorvanel.startup", QtWarningMsg)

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
    attachToParentConsole();
    const ThreadApartment apartment;

    // Turkish throughout, the toolkit's own texts of its standard controls included.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkitTexts);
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
    engine.setInitialProperties({{QStringLiteral("root"), QVariant::fromValue(&root)}});
    engine.load(QUrl(QStringLiteral("qrc:/runner/Main.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;

    followSystemFrameTheme(*window);
    // Transparent until the first frame is on screen, so nothing unpainted is ever seen.
    window->setOpacity(0);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &state,
        [&state, window] {
            qCInfo(startupLog, "first frame drawn");
            window->setOpacity(1);
            // The theme and the session are restored once the first frame is on screen.
            state.start();
        },
        Qt::SingleShotConnection);

    QWindowControl control(*window);
    const DesktopSetup setup = QCoro::waitFor(DesktopSetup::start(control));
    DesktopFrameModel frame(*setup.window, dependencies.router());
    window->setProperty("frame", QVariant::fromValue(&frame));
    return application.exec();
}
