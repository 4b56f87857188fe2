#pragma once

#include "platform/desktop_window.h"
#include "platform/window_control.h"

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
