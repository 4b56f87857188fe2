#pragma once

#include "app.h"
#include "platform/desktop_setup.h"
#include "platform/window_control.h"
#include "quorvanel_app.h"
#include "ui/core/theme/platform_flags.h"
#include "ui/core/theme/theme_context.h"
#include "ui/core/widgets/elements.h"
#include "ui/desktop/frame_model.h"
#include "ui/desktop/root_model.h"
#include "ui/web/render_host_model.h"
#include "ui/web/web_view2_engine.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>

// The interface of the running application: theme, shared elements, the root and frame models, and
// the main window that draws them. The window and its engine go first when this ends, so no binding
// ever reads a model that is already gone.
class MainWindow {
public:
    explicit MainWindow(AppDependencies& dependencies);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Loads the window and sets it up; it becomes visible with its first frame, and the theme and
    // the session are restored once that frame is on screen. Nothing when it cannot be made.
    QQuickWindow* open();
    // Once the window has closed and before the process ends: the embedded pages still open sign
    // out, and every page still signing out finishes, within the sign-out's limit.
    void endWebSessions();

private:
    void _reportHomeDrawn(QQuickWindow& window);

    AppDependencies& _dependencies;
    SystemPlatformFlags _flags;
    ThemeContext _theme;
    Elements _elements;
    QuorvanelAppState _state;
    RootModel _root;
    std::unique_ptr<QWindowControl> _control;
    std::optional<DesktopSetup> _setup;
    std::unique_ptr<DesktopFrameModel> _frame;
    // The visible pages' web session, and the hidden render page's own.
    std::unique_ptr<WebView2Engine> _web;
    std::unique_ptr<WebView2Engine> _renderWeb;
    std::unique_ptr<RenderHostModel> _renderHost;
    std::unique_ptr<QQmlApplicationEngine> _engine;
};
