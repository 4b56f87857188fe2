#pragma once

#include "state/plan_store.h"

#include <QString>

// What the detail sheet knows about an item before it words anything.
struct DetailFacts {
    // The item's day; today when it has none.
    QString day;
    // Not approved, not an idea, on the plan, and today or later.
    bool waiting = false;
    // The format is known and its platform does not publish yet.
    bool notLive = false;
    bool publishable = false;
    std::optional<FormatInfo> format;
};

DetailFacts detailFacts(const PlanStore& plan, const Item& item);

// The line under the tags that says where the item stands and what approving it does.
QString detailStatusLine(const PlanStore& plan, const Item& item, const DetailFacts& facts);

// The question of the take-back control of an approved item.
QString takeBackQuestion(const PlanStore& plan, const Item& item, const DetailFacts& facts);
