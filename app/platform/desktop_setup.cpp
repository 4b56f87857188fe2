/*
 * Shows the window first and then looks for the web runtime, each step awaited in turn.
 */
#include "desktop_setup.h"

#include "platform/web_runtime.h"

QCoro::Task<DesktopSetup> DesktopSetup::start(WindowControl& control) {
    DesktopSetup setup;
    setup.window = co_await WindowManagerDesktopWindow::start(control);
    setup.runtimeVersion = co_await detectWebRuntime();
    co_return setup;
}
