#pragma once

#include "contract/account_models.h"
#include "contract/brand_models.h"
#include "contract/plan_models.h"
#include "services/api_client.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

// The four item lists the service keeps per workspace; the name is what the service is sent.
enum class ItemList { plan, library, vitrin, sosyal };
QString itemListName(ItemList list);

// Typed access to every planning route. Holds no plan state, only the three workspace-independent
// catalogs once read; a failed read caches nothing.
class PlanRepository {
public:
    explicit PlanRepository(ApiClient& client);

    ApiClient& client() { return _client; }

    // Reads.
    QCoro::Task<BrandBundle> brand(QString ws);
    QCoro::Task<std::vector<Platform>> platforms();
    QCoro::Task<std::vector<SpecialDay>> specialDays();
    QCoro::Task<SectorTimes> times(QString sector);
    QCoro::Task<std::vector<std::string>> lockedDays(QString ws);
    // All pages of one list, read one after another.
    QCoro::Task<std::vector<Item>> items(QString ws, ItemList list);
    QCoro::Task<Workspace> workspace(QString ws);

    // Actions.
    QCoro::Task<EventResult> approve(QString ws, QString id, std::optional<QString> date,
                                     std::optional<QString> time, std::optional<QString> until,
                                     ApproveBodyVia via);
    QCoro::Task<> unapprove(QString ws, QString id, std::optional<std::int64_t> undoOf);
    QCoro::Task<> unplan(QString ws, QString id);
    QCoro::Task<> toLibrary(QString ws, QString id);
    QCoro::Task<> toDraft(QString ws, QString id);
    QCoro::Task<> lockDay(QString ws, QString day);
    QCoro::Task<> unlockDay(QString ws, QString day);
    // Creates an item of `kind` ("post", "reel", "story", "idea"), on `day` when given; the new id.
    QCoro::Task<QString> add(QString ws, QString kind, std::optional<QString> day);

    std::optional<std::vector<SpecialDay>> specialDaysCache;
    std::optional<std::vector<Platform>> platformsCache;
    std::map<QString, SectorTimes> timesCache;

private:
    static PathValues _p(const QString& ws, const QString& id);
    QCoro::Task<> _itemAction(ApiRoute route, QString ws, QString id);
    QCoro::Task<> _dayAction(ApiRoute route, QString ws, QString day);

    ApiClient& _client;
};
