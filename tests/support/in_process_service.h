#pragma once

// The demo service's own state and routes, run in this process behind the loopback server, so a
// test talks HTTP to the very rules the service enforces. The service starts with the seeded
// account and catalogs, an empty plan and workspace "w1"; tests arrange `world` directly, script
// answers in front of the service and read the requests it was sent.

#include "contract/domain/turkey_clock.h"
#include "demo_routes.h"
#include "demo_world.h"
#include "loopback_server.h"
#include "test_items.h"

#include <utility>
#include <vector>

class InProcessService {
public:
    // The service's clock reads `clock`, so it sees the test's day and hour.
    explicit InProcessService(LoopbackServer& server, TurkeyClock clock = TurkeyClock());
    InProcessService(const InProcessService&) = delete;
    InProcessService& operator=(const InProcessService&) = delete;

    static constexpr const char* workspaceId = "w1";

    QString origin() const { return _server.origin(); }

    // A session whose tokens a test stores for its client, as a start with a signed-in user has.
    void admit(const QString& accessToken = QStringLiteral("a"),
               const QString& refreshToken = QStringLiteral("r"));

    // Items the service holds; which lists each is on follows from its fields, as the service
    // decides.
    void put(std::vector<Item> items);
    // Items marked so that the service lists them on `list` ("plan", "library" or "vitrin").
    void putOn(const std::string& list, std::vector<Item> items);
    Item& item(const std::string& id);
    // The catalogs the planning tests are written against: instagram with the formats of
    // `instagramPlatform`, the café's windows of `cafeTimes` and no special days.
    void useTestCatalog();
    // Connects the workspace to `provider` through its consent round trip, with its first account.
    void connect(const QString& provider);
    // A consent the user granted at the provider: the pending token its choice link carries.
    QString pendingChoice(const QString& provider);
    // A large plan for benchmarks: `count` items over the sixty days around the clock's day, posts,
    // reels and stories in turn, every fifth approved; pages of a thousand, as a busy service sends.
    void seedPlan(int count);

    // Hand-off codes the service has made, and whether it made `code`.
    int handoffs() const;
    bool handedOut(const QString& code) const;

    // The next requests whose path contains `pathPart` get these answers instead, one each.
    void failNext(const QByteArray& pathPart, ScriptedAnswer answer, int count = 1);
    // Requests whose path contains `pathPart` (and, when given, whose query contains `queryPart`).
    std::vector<RecordedRequest> requestsTo(const QByteArray& pathPart,
                                            const QByteArray& queryPart = {}) const;

    DemoWorld world;
    // While set, every connection is closed without an answer, as when the service cannot be reached.
    bool unreachable = false;
    // When set, the social channels' list as the service answers it. Which items a service shows
    // there is its own choice, so tests that depend on it say it outright.
    std::optional<std::vector<Item>> social;
    // When set, the connection cards as the service lists them (providers missing, not yet
    // available, or in any state), in place of the connections the service made.
    std::optional<std::vector<ConnectionCard>> cards;

private:
    ScriptedAnswer _answer(const RecordedRequest& request);
    // What a test arranged for this request outright, if anything.
    std::optional<ScriptedAnswer> _arranged(const RecordedRequest& request) const;

    LoopbackServer& _server;
    DemoRoutes _routes;
    std::vector<std::pair<QByteArray, ScriptedAnswer>> _failures;
};
