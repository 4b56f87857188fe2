#pragma once

#include "contract/account_models.h"
#include "contract/brand_models.h"
#include "contract/plan_models.h"

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

class PlanStore;

// What the screens need to draw one user's plan of one workspace without the network: the account
// summary and the workspace as the boot left them, and the plan store's lists and catalogs after a
// refresh. Written and read by the wire's one reader and writer, strictly.
struct PlanSnapshot {
    std::string userId;
    std::string workspaceId;
    std::string takenAt; // the instant it was taken, UTC, "yyyy-MM-ddTHH:mm:ss.zzzZ"
    Me me;
    Workspace workspace;
    std::vector<Item> planItems;
    std::vector<Item> libraryItems;
    std::vector<Item> vitrinItems;
    std::vector<Item> sosyalItems;
    std::vector<std::string> lockedDays; // calendar days, in order
    std::vector<Platform> platforms;
    std::optional<SectorTimes> times;
    std::vector<SpecialDay> specialDays;
    std::vector<ConnectionCard> cards;
    std::optional<BrandBundle> brand;

    static constexpr std::string_view className = "PlanSnapshot";
    static constexpr auto fields() {
        return std::tuple{field("userId", &PlanSnapshot::userId),
                          field("workspaceId", &PlanSnapshot::workspaceId),
                          field("takenAt", &PlanSnapshot::takenAt),
                          field("me", &PlanSnapshot::me),
                          field("workspace", &PlanSnapshot::workspace),
                          field("planItems", &PlanSnapshot::planItems),
                          field("libraryItems", &PlanSnapshot::libraryItems),
                          field("vitrinItems", &PlanSnapshot::vitrinItems),
                          field("sosyalItems", &PlanSnapshot::sosyalItems),
                          field("lockedDays", &PlanSnapshot::lockedDays),
                          field("platforms", &PlanSnapshot::platforms),
                          field("times", &PlanSnapshot::times),
                          field("specialDays", &PlanSnapshot::specialDays),
                          field("cards", &PlanSnapshot::cards),
                          field("brand", &PlanSnapshot::brand)};
    }
    bool operator==(const PlanSnapshot&) const = default;

    QDateTime takenAtUtc() const;
};

// The snapshot of what `me` and `plan` hold at `now`, or nothing unless the plan of an open
// workspace is ready.
std::optional<PlanSnapshot> snapshotOf(const Me& me, const PlanStore& plan, const QDateTime& now);
