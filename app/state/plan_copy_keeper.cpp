/*
 * Ties the stored copy of the plan to the session through signals alone, once the copy has been
 * offered to the boot at the start. A full refresh saves a new copy, while the end of a session, a
 * fresh sign-in, a pending deletion or another user's answer deletes what is stored. As long as
 * the plan on screen comes from a copy, each new failure starts a single retry timer.
 */
#include "plan_copy_keeper.h"

#include "util/detached.h"

#include <algorithm>

PlanCopyKeeper::PlanCopyKeeper(LocalPlanCopy& copy, AuthRepository& auth, AccountBoot& boot, PlanStore& plan,
                               std::chrono::milliseconds firstRetry)
    : _copy(copy)
    , _auth(auth)
    , _boot(boot)
    , _plan(plan)
    , _firstRetry(firstRetry) {
    _retry.setSingleShot(true);
    connect(&_retry, &QTimer::timeout, this, [this] { detach(_plan.refresh()); });
    connect(&_auth, &AuthRepository::changed, this, &PlanCopyKeeper::_authChanged);
    connect(&_plan, &PlanStore::changed, this, &PlanCopyKeeper::_planChanged);
    connect(&_plan, &PlanStore::refreshed, this, &PlanCopyKeeper::_save);
    connect(&_boot, &AccountBoot::meAnswered, this, [this](const Me& me) {
        const bool deleting = std::any_of(me.workspaces.begin(), me.workspaces.end(),
                                          [](const WorkspaceSummary& w) { return w.deletionPending; });
        // The offered copy is compared with the first answer only; the reset below ends the check.
        const bool someoneElses = _offeredUser && *_offeredUser != me.userId;
        _offeredUser.reset();
        if (deleting || someoneElses)
            detach(_copy.forgetAll());
    });
}

QCoro::Task<> PlanCopyKeeper::offerLast() {
    auto last = _copy.loadLast();
    std::optional<PlanSnapshot> copy = co_await std::move(last);
    // The user is noted before the copy is moved away to the boot.
    if (copy)
        _offeredUser = copy->userId;
    _boot.offerCopy(std::move(copy));
}

void PlanCopyKeeper::_authChanged() {
    // Stores the new status and yields the one before, which tells a sign-in made now from a
    // restored session.
    const AuthStatus before = std::exchange(_lastStatus, _auth.status());
    switch (_auth.status()) {
    case AuthStatus::signedOut:
    case AuthStatus::inviteOnly:
        // A session that ended, by the user or by the service, takes every copy and its key with it.
        _offeredUser.reset();
        detach(_copy.forgetAll());
        break;
    case AuthStatus::signedIn:
        // A session begun here and now starts with no copy of any earlier one.
        if (before == AuthStatus::signingIn)
            detach(_copy.forgetAll());
        break;
    case AuthStatus::unknown:
    case AuthStatus::signingIn:
        break;
    }
}

void PlanCopyKeeper::_planChanged() {
    const auto& copy = _plan.fromCopy();
    if (!copy) {
        _retry.stop();
        _retriedFailures = 0;
        return;
    }
    // The store also signals changes that are no failure; restarting the timer for those would
    // keep pushing the retry back.
    if (copy->failures <= _retriedFailures)
        return;
    _retriedFailures = copy->failures;
    // 1, 2, 4, … times the first pause, up to the longest.
    const int doublings = std::min(copy->failures - 1, 16);
    // With a first pause of 2 s the third failure doubles twice and waits 8 s; the sixth would
    // wait 64 s and is held to 60 s. The limit of 16 doublings bounds the shift.
    const auto pause = std::min<std::chrono::milliseconds>(_firstRetry * (1LL << doublings), longestRetry);
    _retry.start(pause);
}

void PlanCopyKeeper::_save() {
    if (_auth.status() != AuthStatus::signedIn || !_boot.me())
        return;
    if (auto snapshot = snapshotOf(*_boot.me(), _plan, _plan.clock().now()))
        detach(_copy.save(std::move(*snapshot)));
}
