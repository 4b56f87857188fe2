#pragma once

// The application's services over a loopback planning service, built by the application's own
// composition with the test set of timings.

#include "app.h"
#include "fake_browser.h"
#include "in_process_service.h"
#include "memory_secure_store.h"
#include "plan_service.h"
#include "state/account_boot.h"
#include "wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <chrono>

// The test set of the application's timings: short enough for tests (the application waits 20 s,
// 600 ms, 60 s and 2 s).
struct StackTiming {
    std::chrono::milliseconds timeout{500};
    std::chrono::milliseconds retryStep{20};
    std::chrono::milliseconds mediaTimeout{600};
    std::chrono::milliseconds pollInterval{20};

    operator Timings() const {
        Timings timings;
        timings.timeout = timeout;
        timings.retryStep = retryStep;
        timings.mediaTimeout = mediaTimeout;
        timings.pollInterval = pollInterval;
        return timings;
    }
};

// What the services stand on in a test: a loopback service, a keyring in memory and a browser that
// records what it is asked to open. The service reads `clock`, so it judges times as the test's
// items expect.
// A render job still running would resume into a stack that is gone: a stack lets it end first (its
// polls are bounded by the stack's media time-out).
inline void letRenderEnd(const RenderQueue& render) {
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    while (render.isPumping() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

template <class Service> struct StackPlatformOn {
    explicit StackPlatformOn(const TurkeyClock& clock = TurkeyClock())
        : service(makeService(server, clock)) {
        if constexpr (std::is_same_v<Service, InProcessService>)
            service.useTestCatalog();
    }

    QNetworkAccessManager http;
    LoopbackServer server;
    Service service;
    MemorySecureStore store;
    FakeBrowser browser;

    AppPlatform platform() { return {.browser = browser, .http = http, .store = store}; }
    // The deployment settings over the loopback service.
    Settings loopbackSettings() {
        Settings settings;
        settings.serviceOrigin = server.origin();
        settings.applicationId = QStringLiteral("com.quorvanel.social");
        settings.clientKind = QStringLiteral("desktop");
        return settings;
    }

private:
    static Service makeService(LoopbackServer& server, const TurkeyClock& clock) {
        if constexpr (std::is_constructible_v<Service, LoopbackServer&, TurkeyClock>)
            return Service(server, clock);
        else
            return Service(server);
    }
};

// The application's services, as the application builds them, over the test's platform; the
// service and the stores read the same clock.
template <class Service> struct ServiceStackOn : StackPlatformOn<Service>, AppServices {
    explicit ServiceStackOn(TurkeyClock clock = TurkeyClock(), Timings timing = StackTiming())
        : StackPlatformOn<Service>(clock)
        , AppServices(this->platform(), this->loopbackSettings(), timing, std::move(clock)) {}
    using StackPlatformOn<Service>::browser;
    using StackPlatformOn<Service>::store;

    ~ServiceStackOn() { letRenderEnd(render); }
    ServiceStackOn(const ServiceStackOn&) = delete;
    ServiceStackOn& operator=(const ServiceStackOn&) = delete;

    // The account boot, for tests of it: once made, it follows every sign-in.
    AccountBoot& followAccount() {
        app = std::make_unique<AccountBoot>(account, auth, plan, plans, store);
        return *app;
    }

    // Stores a session and restores it, as a start with a signed-in user does.
    void signIn() {
        if constexpr (std::is_same_v<Service, InProcessService>)
            this->service.admit();
        store.values[QStringLiteral("auth.access")] = QStringLiteral("a");
        store.values[QStringLiteral("auth.refresh")] = QStringLiteral("r");
        wait(auth.restore());
    }

    std::unique_ptr<AccountBoot> app;
};

using StackPlatform = StackPlatformOn<PlanService>;
using ServiceStack = ServiceStackOn<PlanService>;
// Over the demo service's own rules, run in-process.
using DemoServiceStack = ServiceStackOn<InProcessService>;
