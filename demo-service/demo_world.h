#pragma once

// Everything the demo service knows, in memory, for one run.

#include "auth_state.h"
#include "connections_state.h"
#include "contract/account_models.h"
#include "contract/brand_models.h"
#include "contract/domain/turkey_clock.h"
#include "contract/plan_models.h"
#include "demo_options.h"
#include "plan_state.h"

#include <string>
#include <vector>

struct AccountState {
    std::string userId;
    std::optional<std::string> displayName;
    Preferences preferences{};
    std::vector<LegalDocument> legalDocuments;
    std::vector<Consent> consents;
    Workspace workspace{};
    bool workspaceListed = true; // false for a user who has not created a workspace yet
    // When set, what the account lists in place of its workspace's own summary: accounts with
    // several workspaces, for tests of which one a client opens.
    std::optional<std::vector<WorkspaceSummary>> listedWorkspaces;
    BrandBundle brand{};

    Me me() const;
};

struct Catalog {
    std::vector<Platform> platforms;
    std::vector<SpecialDay> specialDays;
    std::vector<TimeWindow> cafeWindows;

    // Known sectors get their own windows; any other sector a general set of low confidence.
    SectorTimes timesFor(const std::string& sectorId) const;
};

// Faults that tests switch on: delays, failures, stalls, thrown faults and an invite-only service.
struct TestControls {
    std::chrono::milliseconds latency{0};
    std::vector<FailureRule> failures;
    std::vector<CountedRule> stalls;
    std::vector<CountedRule> throws;
    bool inviteOnly = false;
    std::map<QString, int> calls; // how often each route was asked, by route name

    // The failure set for the next call of `route`, counted down.
    std::optional<FailureRule> takeFailure(const QString& route);
    bool takeStall(const QString& route);
    bool takeThrow(const QString& route);
};

struct DemoWorld {
    explicit DemoWorld(DemoOptions options);

    DemoOptions options;
    QString origin; // known once the server listens
    // Asked of every request to the test controls; made afresh at each start.
    QString controlToken;
    TurkeyClock clock;
    AuthState auth;
    AccountState account;
    Catalog catalog;
    PlanState plan;
    ConnectionsState connections;
    TestControls controls;

    // Fills the account, the catalogs and the plan, relative to today in Turkey.
    void seed();
    // Marks the workspace's set-up finished, as the onboarding page does.
    void finishOnboarding();
};
