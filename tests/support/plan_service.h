#pragma once

// A planning service in miniature behind the loopback server: item lists (paged), catalogs,
// locked days, connection cards, the brand, and the plan actions. Tests arrange its state and
// read the requests the server recorded.

#include "contract/account_models.h"
#include "contract/brand_models.h"
#include "contract/plan_models.h"
#include "loopback_server.h"
#include "test_items.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class PlanService {
public:
    explicit PlanService(LoopbackServer& server);

    std::map<std::string, std::vector<Item>> lists; // "plan", "library", "vitrin", "sosyal"
    std::vector<std::string> lockedDays;
    std::vector<Platform> platforms{instagramPlatform()};
    std::vector<SpecialDay> specialDays;
    SectorTimes times = cafeTimes();
    std::vector<ConnectionCard> cards;
    // The connection flow: what a provider offers to choose and where its consent page is. A
    // connect stores the chosen option's label as the provider's account; a delete ends it.
    std::vector<PickOption> pickOptions;
    std::string authorizeUrl = "https://consent.example/izin";
    std::optional<Me> me;
    std::vector<LegalDocument> documents;
    std::vector<Consent> consents;
    std::vector<Workspace> workspaces;
    std::size_t pageSize = 1000;
    std::int64_t nextEventId = 41;
    int handoffs = 0;

    // The next requests whose path contains `pathPart` get these answers instead, one each.
    void failNext(const QByteArray& pathPart, ScriptedAnswer answer, int count = 1);

    // Requests whose path contains `pathPart` (and, when given, whose query contains `queryPart`).
    std::vector<RecordedRequest> requestsTo(const QByteArray& pathPart,
                                            const QByteArray& queryPart = {}) const;

private:
    ScriptedAnswer _answer(const RecordedRequest& request);
    ScriptedAnswer _connection(const RecordedRequest& request, const QList<QByteArray>& parts);
    Item* _find(const std::string& id);
    void _share(const Item& changed);

    LoopbackServer& _server;
    std::vector<std::pair<QByteArray, ScriptedAnswer>> _failures;
};
