#include "app.h"

Timings Timings::of(const Settings& settings) {
    Timings timings;
    timings.timeout = settings.requestTimeout;
    timings.countdownTickMs = settings.countdownTickMs;
    return timings;
}

AppServices::AppServices(AppPlatform platform, Settings deploymentSettings, Timings waits, TurkeyClock clock)
    : settings(std::move(deploymentSettings))
    , timings(waits)
    , browser(platform.browser)
    , store(platform.store)
    , auth(browser, platform.http, store,
           {.origin = settings.serviceOrigin,
            .applicationId = settings.applicationId,
            .clientKind = settings.clientKind,
            .timeout = timings.timeout,
            .retryStep = timings.retryStep})
    , api(platform.http, auth, settings.serviceOrigin, timings.timeout, timings.retryStep)
    , plans(api)
    , connections(api, browser)
    , render(auth, plans, timings.mediaTimeout, timings.pollInterval)
    , plan(std::move(clock), connections, plans, render)
    , account(api) {}

namespace {

TurkeyClock clockOf(const Settings& settings) {
    return settings.clockStart ? TurkeyClock::startingAt(*settings.clockStart) : TurkeyClock();
}

} // namespace

AppCore::AppCore(AppPlatform platform, DeepLinks& incomingLinks, Settings deploymentSettings, Timings waits)
    : AppServices(platform, deploymentSettings, waits, clockOf(deploymentSettings))
    , links(incomingLinks)
    , app(account, auth, plan, plans, store)
    , connect(plan, connections, settings.applicationId)
    , router(auth)
    , state(links, auth, app, connect) {
    QObject::connect(&auth, &AuthRepository::sessionNotKept, &plan, [this](const QString& message) {
        plan.toast().set(Toast{message, {}, {}});
    });
}

QCoro::Task<> AppCore::openWeb(QString nextPath) {
    co_await openWebPage(router, std::move(nextPath));
}
