#pragma once

// The application's core as the runner builds it, over the demo service run in-process, a keyring in
// memory, a recording browser and links the test raises, with the test set of timings.

#include "app.h"
#include "service_stack.h"

struct StackLinks {
    DeepLinks incoming;
};

struct AppStack : StackPlatform, StackLinks, AppCore {
    explicit AppStack(Timings timing = StackTiming(), const TurkeyClock& serviceClock = TurkeyClock())
        : StackPlatform(serviceClock)
        , AppCore(platform(), incoming, loopbackSettings(), timing) {}
    using StackPlatform::browser;
    using StackPlatform::store;

    ~AppStack() { letRenderEnd(render); }
    AppStack(const AppStack&) = delete;
    AppStack& operator=(const AppStack&) = delete;

    void signIn() { wait(restoreSession(auth)); }
};
