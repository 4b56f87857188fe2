#pragma once

#include "app.h"
#include "platform/desktop_window.h"
#include "platform/window_control.h"
#include "ui/core/planning_screens.h"
#include "ui/desktop/frame_model.h"
#include "ui/desktop/root_model.h"
#include "ui/desktop/shell_model.h"
#include "ui/sign_in/legal_links.h"
#include "ui/sign_in/sign_in_view_model.h"
#include "ui/web/embedded_web_engine.h"
#include "ui/web/embedded_web_session.h"
#include "ui/web/render_host_model.h"

// What the window's models stand on besides the core: the window's own controls and the two web
// sessions (the visible pages', and the hidden render page's).
struct ScreenPlatform {
    DesktopWindow& window;
    // Brings the window to the front when a desktop notice is chosen.
    WindowControl& control;
    EmbeddedWebEngine& pages;
    EmbeddedWebEngine& render;
};

// Every model the window draws, built once over the core, each given what it needs when it is made.
// The window reads the root model; the rest hang from it.
class AppScreens {
public:
    AppScreens(AppCore& core, ScreenPlatform platform);
    AppScreens(const AppScreens&) = delete;
    AppScreens& operator=(const AppScreens&) = delete;

    // The embedded pages still signing out after their screen went; quitting waits for them.
    SigningOutPages signingOut;
    LegalLinks links;
    SignInViewModel signIn;
    ConsentViewModel consent;
    // Made before the screens it shows, so it hears each change of the plan and of the route first.
    ShellModel shell;
    PlanningScreens planning;
    RootModel root;
    DesktopFrameModel frame;
    RenderHostModel renderHost;

private:
    // A chosen desktop notice: the window comes to the front, then `open` shows its place.
    void _openNoticed(const std::function<void()>& open);

    AppCore& _core;
    WindowControl& _control;
};
