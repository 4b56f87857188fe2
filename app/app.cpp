/*
 * Builds the application in two layers: the base constructor makes the services, and the derived
 * one adds the parts that use them. Members initialise in the order the header declares them, so
 * moving a declaration there can hand a constructor an object not yet built. Signals are connected
 * last, once both ends exist.
 */
#include "app.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

Timings Timings::of(const Settings& settings) {
    Timings timings;
    timings.timeout = settings.requestTimeout;
    timings.countdownTickMs = settings.countdownTickMs;
    return timings;
}

// The later initialisers read the `settings` and `timings` members, because `deploymentSettings`
// has been moved from by then.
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

// The application's window is active while it holds the focus.
bool applicationWindowActive() {
    // The cast gives null under a plain QCoreApplication or with no application at all, so the
    // focus window is not asked for there.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::focusWindow() != nullptr;
}

QString copyFolderOf(const AppPlatform& platform) {
    if (!platform.copyFolder.isEmpty())
        return platform.copyFolder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("plan-copies"));
}

} // namespace

// The base gets a copy of `deploymentSettings` because `clockOf` reads it in the same call, where
// a move could empty it first.
AppCore::AppCore(AppPlatform platform, DeepLinks& incomingLinks, Settings deploymentSettings, Timings waits)
    : AppServices(platform, deploymentSettings, waits, clockOf(deploymentSettings))
    , links(incomingLinks)
    , app(account, auth, plan, plans, store)
    , connect(plan, connections, settings.applicationId)
    , router(auth)
    , notices(plan, render, platform.notifier ? *platform.notifier : _noNotifier, store, plan.clock(),
              platform.windowActive ? platform.windowActive : applicationWindowActive)
    , planCopy(copyFolderOf(platform), store)
    , copyKeeper(planCopy, auth, app, plan, timings.offlineRetry)
    , state(links, auth, app, connect, notices, copyKeeper)
    , heapRelease(timings.heapRelease) {
    QObject::connect(&plan, &PlanStore::changed, &heapRelease, &FreedHeapRelease::changed);
    QObject::connect(&router, &Router::changed, &heapRelease, &FreedHeapRelease::changed);
    // With `plan` as context the connection ends when it is destroyed, which happens before `auth`
    // goes.
    QObject::connect(&auth, &AuthRepository::sessionNotKept, &plan, [this](const QString& message) {
        plan.toast().set(Toast{message, {}, {}});
    });
}

// Taken by value so that the coroutine frame owns the path across suspension.
QCoro::Task<> AppCore::openWeb(QString nextPath) {
    co_await openWebPage(router, std::move(nextPath));
}
