#pragma once

// The application's services over the demo service run in-process, built by the application's own
// composition with the test set of timings.

#include "app.h"
#include "fake_browser.h"
#include "in_process_service.h"
#include "memory_secure_store.h"
#include "state/account_boot.h"
#include "wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <chrono>

// The test set of the application's timings: short enough for tests (the application waits 20 s,
// 600 ms, 60 s and 2 s).
struct StackTiming {
    std::chrono::milliseconds timeout{500};
    std::chrono::milliseconds retryStep{20};
    std::chrono::milliseconds mediaTimeout{600};
    std::chrono::milliseconds pollInterval{20};
    std::chrono::milliseconds offlineRetry{40};

    operator Timings() const {
        Timings timings;
        timings.timeout = timeout;
        timings.retryStep = retryStep;
        timings.mediaTimeout = mediaTimeout;
        timings.pollInterval = pollInterval;
        timings.offlineRetry = offlineRetry;
        return timings;
    }
};

// A render job still running would resume into a stack that is gone: a stack lets it end first (its
// polls are bounded by the stack's media time-out).
inline void letRenderEnd(const RenderQueue& render) {
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    while (render.isPumping() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

// What the services stand on in a test: the demo service behind a loopback server, a keyring in
// memory and a browser that records what it is asked to open. The service reads `clock`, so it
// judges times as the test's items expect, and it holds the catalogs the tests are written against.
struct StackPlatform {
    explicit StackPlatform(const TurkeyClock& clock = TurkeyClock())
        : service(server, clock) {
        service.useTestCatalog();
    }

    QNetworkAccessManager http;
    LoopbackServer server;
    InProcessService service;
    MemorySecureStore store;
    FakeBrowser browser;
    // The local copies of the plan, apart from every other test's.
    QTemporaryDir copies;

    AppPlatform platform() {
        return {.browser = browser, .http = http, .store = store, .copyFolder = copies.path()};
    }
    // The deployment settings over the loopback service.
    Settings loopbackSettings() {
        Settings settings;
        settings.serviceOrigin = server.origin();
        settings.applicationId = QStringLiteral("com.quorvanel.social");
        settings.clientKind = QStringLiteral("desktop");
        return settings;
    }

    // Stores a session the service knows and restores it, as a start with a signed-in user does.
    // Each session has tokens of its own, so a sign-out of the one before, still on its way to the
    // service, cannot end it.
    QCoro::Task<> restoreSession(AuthRepository& auth) {
        const QString session = QString::number(++_sessions);
        service.admit(QStringLiteral("a") + session, QStringLiteral("r") + session);
        store.values[QStringLiteral("auth.access")] = QStringLiteral("a") + session;
        store.values[QStringLiteral("auth.refresh")] = QStringLiteral("r") + session;
        co_await auth.restore();
    }

private:
    int _sessions = 0;
};

// The application's services, as the application builds them, over the test's platform; the
// service and the stores read the same clock.
struct ServiceStack : StackPlatform, AppServices {
    explicit ServiceStack(TurkeyClock clock = TurkeyClock(), Timings timing = StackTiming())
        : StackPlatform(clock)
        , AppServices(platform(), loopbackSettings(), timing, std::move(clock)) {}
    using StackPlatform::browser;
    using StackPlatform::store;

    ~ServiceStack() { letRenderEnd(render); }
    ServiceStack(const ServiceStack&) = delete;
    ServiceStack& operator=(const ServiceStack&) = delete;

    // The account boot, for tests of it: once made, it follows every sign-in.
    AccountBoot& followAccount() {
        app = std::make_unique<AccountBoot>(account, auth, plan, plans, store);
        return *app;
    }

    void signIn() { wait(restoreSession(auth)); }

    std::unique_ptr<AccountBoot> app;
};
