#include "main_window.h"

#include "app_log.h"
#include "platform/web_runtime.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <atomic>
#include <memory>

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

MainWindow::MainWindow(AppCore& core)
    : _core(core)
    , _theme(_flags)
    , _elements(core.settings.serviceOrigin)
    , _window(_control)
    , _runtimeVersion(QCoro::waitFor(detectWebRuntime()))
    , _web(WebSession::pages, _runtimeVersion, core.browser, QUrl(core.settings.webRuntimeDownload))
    , _renderWeb(WebSession::render, _runtimeVersion, core.browser, QUrl(core.settings.webRuntimeDownload))
    , _screens(core, {.window = _window, .control = _control, .pages = _web, .render = _renderWeb}) {
    ThemeContext::install(&_theme);
    Elements::install(&_elements);
    QObject::connect(&_core.app, &AccountBoot::changed, &_theme,
                     [this] { _theme.setMode(modeOf(_core.app.themeMode())); });
}

MainWindow::~MainWindow() {
    // The kept pages' views belong to the interface's engine: they go before it.
    _screens.signingOut.release();
    _engine.reset();
    ThemeContext::install(nullptr);
    Elements::install(nullptr);
}

void MainWindow::endWebSessions() {
    QCoro::waitFor(_screens.signingOut.quit());
}

// Says `what` once the first frame drawn after `shown()` held is on screen. `shown` is asked on the
// GUI thread after each frame's animations; the frame synchronised after it holds that state, and its
// swap (on the render thread, in order) is the moment reported.
void MainWindow::_reportDrawn(QQuickWindow& window, const char* what, std::function<bool()> shown) {
    struct Progress {
        std::atomic<bool> shown{false};
        std::atomic<bool> inFrame{false};
        std::atomic<bool> reported{false};
    };
    auto progress = std::make_shared<Progress>();
    QObject::connect(&window, &QQuickWindow::afterAnimating, &_theme, [progress, shown = std::move(shown)] {
        if (!progress->shown && shown())
            progress->shown = true;
    });
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &_theme,
        [progress] {
            if (progress->shown)
                progress->inFrame = true;
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &_theme,
        [progress, what] {
            if (progress->inFrame && !progress->reported.exchange(true))
                qCInfo(startupLog, "%s", what);
        },
        Qt::DirectConnection);
}

QQuickWindow* MainWindow::open() {
    // The theme, the session and the plan copy are asked of the keyring first: its answers come in
    // while the interface is built and its first frame drawn, so a kept session can show the plan in
    // that frame or the next.
    _core.state.start();
    _engine = std::make_unique<QQmlApplicationEngine>();
    _engine->addImportPath(QStringLiteral("qrc:/"));
    _engine->setInitialProperties({{QStringLiteral("root"), QVariant::fromValue(&_screens.root)}});
    _engine->load(QUrl(QStringLiteral("qrc:/Quorvanel/desktop/MainWindow.qml")));
    auto* window = _engine->rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(_engine->rootObjects().first());
    if (!window)
        return nullptr;

    // Transparent until the first frame is on screen, so nothing unpainted is ever seen. That frame
    // is the bare window: the pages are loaded after it (the first frame waits for everything loaded
    // before it, and the pages take longer than the frame).
    window->setOpacity(0);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &_theme,
        [window] {
            qCInfo(startupLog, "first frame drawn");
            window->setOpacity(1);
            window->setProperty("contentWanted", true);
        },
        Qt::SingleShotConnection);

    if (startupLog().isInfoEnabled()) {
        // The window's content with a page of its own (not the loading one), and the home tab with
        // the plan loaded.
        auto* content = window->findChild<QQuickItem*>(QStringLiteral("windowContent"));
        _reportDrawn(*window, "page drawn", [this, content] {
            return content && content->property("item").value<QObject*>() &&
                   _core.router.page() != RoutePage::loading;
        });
        _reportDrawn(*window, "home drawn", [this] {
            return _core.router.path() == u"/" && _screens.shell.bodyName() == u"branch";
        });
    }

    // Where the keyboard focus goes, by the control's object name (whole-app tests drive the keys by it).
    QObject::connect(window, &QQuickWindow::activeFocusItemChanged, window, [window] {
        if (!appLog().isInfoEnabled())
            return;
        // A control wrapped in a focus scope of its own is named by its scope.
        const QQuickItem* item = window->activeFocusItem();
        while (item && item->objectName().isEmpty() && item->parentItem() &&
               item->parentItem()->isFocusScope())
            item = item->parentItem();
        if (item && !item->objectName().isEmpty())
            qCInfo(appLog, "focus %s", qUtf8Printable(item->objectName()));
    });

    _control.attach(*window);
    QCoro::waitFor(_window.show());
    return window;
}
