#pragma once

#include "repositories/auth_repository.h"
#include "services/local_plan_copy.h"
#include "state/account_boot.h"
#include "state/plan_store.h"

#include <QObject>
#include <QTimer>
#include <chrono>

// Keeps the local copy of the plan in step with the session: saved after every plan read in full,
// offered to the account boot at a start, deleted when the session ends or a workspace is being
// deleted; and while the copy is on screen and the service does not answer, asks again with growing
// pauses.
class PlanCopyKeeper final : public QObject {
    Q_OBJECT
public:
    PlanCopyKeeper(LocalPlanCopy& copy, AuthRepository& auth, AccountBoot& boot, PlanStore& plan,
                   std::chrono::milliseconds firstRetry);

    // Reads the copy saved last and offers it to the boot; called before the session is restored.
    QCoro::Task<> offerLast();

    // The longest pause between two attempts.
    static constexpr std::chrono::milliseconds longestRetry = std::chrono::minutes(1);

private:
    void _authChanged();
    void _planChanged();
    void _save();

    LocalPlanCopy& _copy;
    AuthRepository& _auth;
    AccountBoot& _boot;
    PlanStore& _plan;
    std::chrono::milliseconds _firstRetry;
    AuthStatus _lastStatus = AuthStatus::unknown;
    // The user of the copy offered at the start, until the service names who is signed in.
    std::optional<std::string> _offeredUser;
    QTimer _retry;
    // The failures of the copy on screen already answered with a retry.
    int _retriedFailures = 0;
};
