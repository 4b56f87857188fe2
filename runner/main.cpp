// quorvanel_social: one instance per user and installation; a second start hands its link to the
// first and ends. The first opens the main window, which becomes visible with its first frame.

#include "app.h"
#include "platform_hooks.h"
#include "settings.h"
#include "single_instance.h"
#include "ui/core/theme/app_fonts.h"
#include "ui/desktop/main_window.h"
#include "ui/web/web_view2_engine.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

int main(int argc, char** argv) {
    WebView2Engine::prepareProcess();
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const Settings settings = Settings::fromEnvironment(arguments);
    if (const auto problem = settings.problem()) {
        qCritical("%s", qUtf8Printable(*problem));
        return 1;
    }

    SingleInstance instance(settings.applicationId, QCoreApplication::applicationFilePath());
    if (!instance.acquire()) {
        instance.forward(arguments);
        return 0;
    }
    attachToParentConsole();
    const ThreadApartment apartment;
    // From here on the engine's loader thread reads the interface's types while the rest is made.
    std::unique_ptr<QQmlApplicationEngine> engine = MainWindow::startEngine();

    // Turkish throughout, the toolkit's own texts of its standard controls included.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkitTexts);
    QNetworkAccessManager http;
    PluginSecureStore store(settings.applicationId);
    SystemBrowser browser;
    AppLinksDeepLinks links(instance.name(), arguments);
    // Named as the window is; the desktop entry registered for the link scheme is the application's.
    const std::unique_ptr<DesktopNotifier> notifier =
        makeDesktopNotifier(WindowManagerDesktopWindow::title(), settings.applicationId);
    AppCore core({.browser = browser, .http = http, .store = store, .notifier = notifier.get()}, links,
                 settings, Timings::of(settings));

    // The plan copy, the session and the theme are asked of the keyring before the window is made:
    // their answers come in while it is made and its first frame drawn, so a kept session can show
    // the plan in that frame or the next.
    core.state.start();
    loadAppFonts();
    MainWindow ui(core, std::move(engine));
    QQuickWindow* window = ui.open();
    if (!window)
        return 1;
    followSystemFrameTheme(*window);
    const int code = application.exec();
    // The pages' web sessions end on the service before the process does.
    ui.endWebSessions();
    return code;
}
