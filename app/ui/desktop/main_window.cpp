#include "main_window.h"

#include "app_log.h"
#include "platform/web_runtime.h"
#include "ui/core/theme/render_thread_fonts.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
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

const QUrl windowType(QStringLiteral("qrc:/Quorvanel/desktop/MainWindow.qml"));
const QUrl contentType(QStringLiteral("qrc:/Quorvanel/desktop/WindowContent.qml"));
const QString contentTypeName = QStringLiteral("contentType");

} // namespace

std::unique_ptr<QQmlApplicationEngine> MainWindow::startEngine() {
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    // Read in the order asked; each request lives with the engine, which keeps what it has read.
    new QQmlComponent(engine.get(), windowType, QQmlComponent::Asynchronous, engine.get());
    auto* content = new QQmlComponent(engine.get(), contentType, QQmlComponent::Asynchronous, engine.get());
    content->setObjectName(contentTypeName);
    return engine;
}

MainWindow::MainWindow(AppCore& core, std::unique_ptr<QQmlApplicationEngine> engine)
    : _core(core)
    , _theme(_flags)
    , _elements(core.settings.serviceOrigin)
    , _window(_control)
    , _runtimeVersion(QCoro::waitFor(detectWebRuntime()))
    , _web(WebSession::pages, _runtimeVersion, core.browser, QUrl(core.settings.webRuntimeDownload))
    , _renderWeb(WebSession::render, _runtimeVersion, core.browser, QUrl(core.settings.webRuntimeDownload))
    , _screens(core, {.window = _window, .control = _control, .pages = _web, .render = _renderWeb})
    , _engine(std::move(engine)) {
    ThemeContext::install(&_theme);
    Elements::install(&_elements);
    QObject::connect(&_core.app, &AccountBoot::changed, &_theme,
                     [this] { _theme.setMode(modeOf(_core.app.themeMode())); });
    _theme.setMode(modeOf(_core.app.themeMode()));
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
    _engine->setInitialProperties({{QStringLiteral("root"), QVariant::fromValue(&_screens.root)}});
    _engine->load(windowType);
    auto* window = _engine->rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(_engine->rootObjects().first());
    if (!window)
        return nullptr;

    // Transparent until the first frame is on screen, so nothing unpainted is ever seen. That frame
    // is the bare window: the pages are made after it (the first frame waits for everything made
    // before it, and the pages take longer than the frame), once their types are read. The wait for
    // those keeps this thread free, and the loader thread asks it for a hand with each module.
    window->setOpacity(0);
    QPointer<QQmlComponent> contentTypes = _engine->findChild<QQmlComponent*>(contentTypeName);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &_theme,
        [window, contentTypes] {
            qCInfo(startupLog, "first frame drawn");
            window->setOpacity(1);
            const auto makeContent = [window] { window->setProperty("contentWanted", true); };
            if (contentTypes && contentTypes->isLoading())
                QObject::connect(contentTypes, &QQmlComponent::statusChanged, window, makeContent,
                                 Qt::SingleShotConnection);
            else
                makeContent();
        },
        Qt::SingleShotConnection);
    loadFontsOnRenderThread(*window, _theme.fontsInUse());

    if (startupLog().isInfoEnabled()) {
        // The window's content with a page of its own (not the loading one), and the home tab with
        // the plan loaded.
        auto* content = window->findChild<QQuickItem*>(QStringLiteral("windowContent"));
        _reportDrawn(*window, "page drawn", [this, content] {
            return content && content->property("item").value<QObject*>() &&
                   _core.router.page() != RoutePage::loading;
        });
        // The router and the shell's model reach the home before its screen is made: the frames
        // drawn in between do not count.
        _reportDrawn(*window, "home drawn", [this] {
            return _core.router.path() == u"/" && _screens.shell.bodyName() == u"branch" &&
                   _screens.shell.shown();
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
