#pragma once

// The application's core as the runner builds it, over a loopback service, a keyring in memory, a
// recording browser and links the test raises, with the test set of timings.

#include "app.h"
#include "service_stack.h"

struct StackLinks {
    DeepLinks incoming;
};

template <class Service> struct AppStackOn : StackPlatformOn<Service>, StackLinks, AppCore {
    explicit AppStackOn(Timings timing = StackTiming(), const TurkeyClock& serviceClock = TurkeyClock())
        : StackPlatformOn<Service>(serviceClock)
        , AppCore(this->platform(), incoming, this->loopbackSettings(), timing) {}
    using StackPlatformOn<Service>::browser;
    using StackPlatformOn<Service>::store;

    ~AppStackOn() { letRenderEnd(render); }
    AppStackOn(const AppStackOn&) = delete;
    AppStackOn& operator=(const AppStackOn&) = delete;

    // Stores a session and restores it, as a start with a signed-in user does.
    void signIn() {
        if constexpr (std::is_same_v<Service, InProcessService>)
            this->service.admit();
        store.values[QStringLiteral("auth.access")] = QStringLiteral("a");
        store.values[QStringLiteral("auth.refresh")] = QStringLiteral("r");
        wait(auth.restore());
    }
};

using AppStack = AppStackOn<PlanService>;
// Over the demo service's own rules, run in-process.
using DemoAppStack = AppStackOn<InProcessService>;
