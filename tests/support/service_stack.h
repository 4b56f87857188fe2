#pragma once

// The application's services over a loopback planning service, built in the composition root's
// order: session, shared client, repositories, render queue, plan and account view models.

#include "repositories/account_repository.h"
#include "fake_browser.h"
#include "memory_secure_store.h"
#include "plan_service.h"
#include "state/account_boot.h"
#include "wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <chrono>

// Short enough for tests; the application waits 20 s, 600 ms, 60 s and 2 s.
struct StackTiming {
    std::chrono::milliseconds timeout{500};
    std::chrono::milliseconds retryStep{20};
    std::chrono::milliseconds mediaTimeout{600};
    std::chrono::milliseconds pollInterval{20};

    // The application's own waits, for benchmarks that measure it as it runs.
    static StackTiming application() {
        return {std::chrono::seconds(20), std::chrono::milliseconds(600), std::chrono::seconds(60),
                std::chrono::seconds(2)};
    }
};

struct ServiceStack {
    explicit ServiceStack(TurkeyClock clock = TurkeyClock(), StackTiming timing = {})
        : auth(browser, http, store,
               AuthRepository::Config{.origin = server.origin(),
                                      .applicationId = QStringLiteral("com.quorvanel.social"),
                                      .clientKind = QStringLiteral("desktop"),
                                      .timeout = timing.timeout,
                                      .retryStep = timing.retryStep})
        , client(http, auth, server.origin(), timing.timeout, timing.retryStep)
        , plans(client)
        , connections(client, browser)
        , render(auth, plans, timing.mediaTimeout, timing.pollInterval)
        , plan(std::move(clock), connections, plans, render)
        , account(client) {}

    // A render job still running would resume into a stack that is gone, so it ends first (its
    // polls are bounded by the stack's media time-out).
    ~ServiceStack() {
        const QDeadlineTimer deadline(std::chrono::seconds(10));
        while (render.isPumping() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    ServiceStack(const ServiceStack&) = delete;
    ServiceStack& operator=(const ServiceStack&) = delete;

    // The account boot, for tests of it: once made, it follows every sign-in.
    AccountBoot& followAccount() {
        app = std::make_unique<AccountBoot>(account, auth, plan, plans, store);
        return *app;
    }

    // Stores a session and restores it, as a start with a signed-in user does.
    void signIn() {
        store.values[QStringLiteral("auth.access")] = QStringLiteral("a");
        store.values[QStringLiteral("auth.refresh")] = QStringLiteral("r");
        wait(auth.restore());
    }

    QNetworkAccessManager http;
    LoopbackServer server;
    PlanService service{server};
    MemorySecureStore store;
    FakeBrowser browser;
    AuthRepository auth;
    ApiClient client;
    PlanRepository plans;
    ConnectionsRepository connections;
    RenderQueue render;
    PlanStore plan;
    AccountRepository account;
    std::unique_ptr<AccountBoot> app;
};
