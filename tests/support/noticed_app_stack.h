#pragma once

// The application's core as the runner builds it, with the desktop's notifications recorded and the
// window's active state set by the test, and the window's models over it with fake window controls
// and web sessions.

#include "app_stack.h"
#include "fake_web_engine.h"
#include "fake_window_control.h"
#include "ui/desktop/app_screens.h"

#include <vector>

// Records every notice told; the test raises `chosen` as the desktop would.
class RecordingNotifier final : public DesktopNotifier {
public:
    std::vector<Notice> told;
    void notify(const Notice& notice) override { told.push_back(notice); }
};

struct NoticeHooks {
    RecordingNotifier notifier;
    bool windowActive = false;
};

struct NoticedAppStack : StackPlatform, StackLinks, NoticeHooks, AppCore {
    explicit NoticedAppStack(Timings timing = StackTiming())
        : AppCore(noticed(platform()), incoming, loopbackSettings(), timing) {}
    ~NoticedAppStack() { letRenderEnd(render); }
    NoticedAppStack(const NoticedAppStack&) = delete;
    NoticedAppStack& operator=(const NoticedAppStack&) = delete;
    using StackPlatform::browser;
    using StackPlatform::store;

    void signIn() { wait(restoreSession(auth)); }

private:
    AppPlatform noticed(AppPlatform given) {
        given.notifier = &notifier;
        given.windowActive = [this] { return windowActive; };
        return given;
    }
};

// The window's models over the noticed core.
struct NoticedScreens {
    NoticedAppStack core;
    FakeWindowControl control;
    WindowManagerDesktopWindow window{control};
    FakeWebEngine pages;
    FakeWebEngine render;
    AppScreens screens{core, {.window = window, .control = control, .pages = pages, .render = render}};
};
