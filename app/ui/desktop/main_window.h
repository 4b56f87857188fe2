#pragma once

#include "app.h"
#include "platform/desktop_window.h"
#include "platform/window_control.h"
#include "ui/core/theme/platform_flags.h"
#include "ui/core/theme/theme_context.h"
#include "ui/core/widgets/elements.h"
#include "ui/desktop/app_screens.h"
#include "ui/web/web_view2_engine.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <functional>
#include <memory>

// The interface of the running application: theme, shared elements, the window's controls, the two
// web sessions, every screen's model, and the main window that draws them. The models are whole
// before the window is loaded; the window's controls and the web sessions are made beforehand too
// and take hold of the window once it exists. The window and its engine go first when this ends, so
// no binding ever reads a model that is already gone.
class MainWindow {
public:
    // The interface's engine, made as early in the process as it can be: the window's types and its
    // content's are read on the engine's loader thread while the rest of the application is made.
    static std::unique_ptr<QQmlApplicationEngine> startEngine();

    MainWindow(AppCore& core, std::unique_ptr<QQmlApplicationEngine> engine);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Loads the window and sets it up; it becomes visible with its first frame. Nothing when it cannot
    // be made. The application's start (`state.start()`) is asked for before it, so the keyring's
    // answers come in while the window is made.
    QQuickWindow* open();
    // Once the window has closed and before the process ends: the embedded pages still open sign
    // out, and every page still signing out finishes, within the sign-out's limit.
    void endWebSessions();

private:
    void _reportDrawn(QQuickWindow& window, const char* what, std::function<bool()> shown);

    AppCore& _core;
    SystemPlatformFlags _flags;
    ThemeContext _theme;
    Elements _elements;
    // Given the window when it is loaded.
    QWindowControl _control;
    WindowManagerDesktopWindow _window;
    // The installed web view runtime, found by its files alone.
    const std::optional<QString> _runtimeVersion;
    // The visible pages' web session, and the hidden render page's own; each loads the engine only
    // with its first page.
    WebView2Engine _web;
    WebView2Engine _renderWeb;
    AppScreens _screens;
    std::unique_ptr<QQmlApplicationEngine> _engine;
};
