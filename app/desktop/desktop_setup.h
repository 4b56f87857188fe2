#pragma once

#include "desktop/desktop_window.h"
#include "desktop/window_control.h"

#include <QCoroTask>
#include <memory>
#include <optional>

// What the desktop needs before anything is drawn: the window set up and shown, and the web view
// runtime known.
struct DesktopSetup {
    std::unique_ptr<WindowManagerDesktopWindow> window;
    std::optional<QString> runtimeVersion;

    static QCoro::Task<DesktopSetup> start(WindowControl& control);
};
