#pragma once

// How the demo service was started: port, link scheme, starting user and test controls.

#include "auth_state.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <vector>

// Which account the demo account chooser signs in.
enum class StartingUser {
    cafe,        // owner of a café with onboarding finished
    noWorkspace, // a new user: no workspace until onboarding
    onboarding,  // a workspace whose set-up is not finished
    inviteOnly,  // refused: the service admits invited users only
};

// "Fail route X with code Y for the next N calls."
struct FailureRule {
    QString route; // a route name such as "items.list", or "*" for every route
    QString code;
    int status = 0; // 0: the usual status of the code
    int remaining = 1;
};

// Something done to the next N calls of a route: a stall before headers, or a thrown fault.
struct CountedRule {
    QString route;
    int remaining = 1;
};

struct DemoOptions {
    quint16 port = 8787;
    QString scheme = QStringLiteral("com.quorvanel.social");
    StartingUser user = StartingUser::cafe;
    AuthLifetimes lifetimes;
    std::chrono::milliseconds latency{0};
    std::vector<FailureRule> failures;
    std::vector<CountedRule> stalls;
    QString sessionsFile; // empty: sessions live as long as the process
    // Where the control token is written, for this user's eyes only; empty: a file of its own in
    // the user's runtime folder, named by the port.
    QString tokenFile;
    // Where the service's clock starts (a Turkey wall-clock time), running on from there; none: the
    // system clock. The whole-app tests give the app the same start, so both see the same day.
    std::optional<QDateTime> clockStart;

    // The options of the command line; a wrong option prints the usage and exits.
    static DemoOptions fromArguments(const QStringList& arguments);
};

std::optional<StartingUser> startingUserNamed(const QString& name);
// "route:code:count" or "route:code:count:status".
std::optional<FailureRule> failureRuleOf(const QString& text);
