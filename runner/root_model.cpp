/*
 * Turns the state of the router, the account boot and the plan load into strings that the window
 * reads as properties. The getters keep no copies: each asks its source at every read, and one
 * shared signal, relayed from the three sources, tells the window to read again. User actions go
 * the other way, as tasks handed to detach.
 */
#include "root_model.h"

#include "util/detached.h"

RootModel::RootModel(AppDependencies& dependencies)
    : _dependencies(dependencies)
    , _links(dependencies.browser, dependencies.settings.serviceOrigin)
    , _signIn(dependencies.auth, dependencies.app, _links)
    , _consent(dependencies.app, dependencies.auth, _links) {
    // Each source feeds at least one property, so all three must reach the one notify signal;
    // without its line here a source's properties would go stale on screen.
    connect(&_dependencies.router(), &Router::changed, this, &RootModel::changed);
    connect(&_dependencies.app, &AppViewModel::changed, this, &RootModel::changed);
    connect(&_dependencies.plan, &PlanViewModel::changed, this, &RootModel::changed);
}

QString RootModel::page() const {
    switch (_dependencies.router().page()) {
    case RoutePage::loading:
        return QStringLiteral("loading");
    case RoutePage::signIn:
        return QStringLiteral("signIn");
    case RoutePage::accounts:
        return QStringLiteral("accounts");
    case RoutePage::web:
        return QStringLiteral("web");
    case RoutePage::shell:
        return QStringLiteral("shell");
    case RoutePage::notFound:
        break;
    }
    // Also reached by a value outside the enumerators, so a page name always comes back.
    return QStringLiteral("notFound");
}

QString RootModel::bootPhase() const {
    switch (_dependencies.app.phase()) {
    case BootPhase::idle:
        return QStringLiteral("idle");
    case BootPhase::loading:
        return QStringLiteral("loading");
    case BootPhase::consent:
        return QStringLiteral("consent");
    case BootPhase::needsOnboarding:
        return QStringLiteral("needsOnboarding");
    case BootPhase::ready:
        return QStringLiteral("ready");
    case BootPhase::failed:
        break;
    }
    return QStringLiteral("failed");
}

QString RootModel::loadPhase() const {
    switch (_dependencies.plan.phase()) {
    case LoadPhase::loading:
        return QStringLiteral("loading");
    case LoadPhase::ready:
        return QStringLiteral("ready");
    case LoadPhase::failed:
        break;
    }
    return QStringLiteral("failed");
}

// A boot failure hides a plan failure; with neither, the code is empty.
QString RootModel::failureCode() const {
    if (const auto& failure = _dependencies.app.failure())
        return failure->code();
    if (const auto& failure = _dependencies.plan.failure())
        return failure->code();
    return {};
}

// A boot that failed or stopped at onboarding is loaded again; in any other boot phase only the
// plan is refreshed.
void RootModel::retry() {
    if (_dependencies.app.phase() == BootPhase::failed ||
        _dependencies.app.phase() == BootPhase::needsOnboarding)
        detach(_dependencies.app.load());
    else
        detach(_dependencies.plan.refresh());
}

void RootModel::signOut() {
    detach(_dependencies.auth.signOut());
}
