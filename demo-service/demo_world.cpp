/*
 * Holds the state of one run and fills it with starting data. The constructor copies the fault
 * settings from the options into the controls; seed then builds account, catalog and plan, and can
 * run again to start over. It reads origin, so that must be set first. Rules in the controls are
 * used up as calls take them.
 */
#include "demo_world.h"

#include "seed_data.h"

// Members are initialised in the order the struct declares them: options has to come first because
// the others read it, and clock before plan, which is built from it.
DemoWorld::DemoWorld(DemoOptions options_)
    : options(std::move(options_))
    , controlToken(AuthState::randomToken())
    , clock(options.clockStart ? TurkeyClock::startingAt(*options.clockStart) : TurkeyClock())
    , auth(options.lifetimes, options.sessionsFile)
    , plan(clock) {
    controls.latency = options.latency;
    controls.failures = options.failures;
    controls.stalls = options.stalls;
}

Me AccountState::me() const {
    if (listedWorkspaces)
        return {userId, displayName, preferences, *listedWorkspaces};
    std::vector<WorkspaceSummary> workspaces;
    if (workspaceListed) {
        workspaces.push_back({workspace.id, workspace.name, WorkspaceSummaryRole::owner,
                              workspace.onboardingStep, workspace.onboardingCompletedAt,
                              workspace.planStartDate, workspace.revision, workspace.deletionPending});
    }
    return {userId, displayName, preferences, workspaces};
}

void DemoWorld::seed() {
    const std::string stamp = plan.nowStamp();
    account = seedAccount(options.user, origin, clock.today(), stamp);
    catalog = seedCatalog();
    // The plan is emptied before seedItems fills it, so seeding twice does not double the items.
    plan.clear();
    connections = ConnectionsState();
    seedItems(plan, catalog, clock.today(), stamp);
    controls.inviteOnly = options.user == StartingUser::inviteOnly;
}

void DemoWorld::finishOnboarding() {
    Workspace& workspace = account.workspace;
    workspace.onboardingStep = 6;
    // A repeated call keeps the first completion time and start date, yet still raises the
    // revision.
    if (!workspace.onboardingCompletedAt)
        workspace.onboardingCompletedAt = plan.nowStamp();
    if (!workspace.planStartDate)
        workspace.planStartDate = clock.today().toStdString();
    workspace.revision += 1;
    workspace.updatedAt = plan.nowStamp();
    account.workspaceListed = true;
}

namespace {

bool matches(const QString& rule, const QString& route) {
    return rule == route || rule == QLatin1String("*");
}

bool takeCounted(std::vector<CountedRule>& rules, const QString& route) {
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        if (!matches(it->route, route))
            continue;
        // A rule with remaining 2 drops to 1 on the first call and stays; the second call brings
        // it to 0 and removes it, and both return true.
        if (--it->remaining <= 0)
            rules.erase(it);
        return true;
    }
    return false;
}

} // namespace

std::optional<FailureRule> TestControls::takeFailure(const QString& route) {
    for (auto it = failures.begin(); it != failures.end(); ++it) {
        if (!matches(it->route, route))
            continue;
        // Copied first, because erase would leave the iterator invalid. Only the first match is
        // counted down; later rules for the route wait their turn.
        FailureRule rule = *it;
        if (--it->remaining <= 0)
            failures.erase(it);
        return rule;
    }
    return std::nullopt;
}

bool TestControls::takeStall(const QString& route) {
    return takeCounted(stalls, route);
}

bool TestControls::takeThrow(const QString& route) {
    return takeCounted(throws, route);
}
