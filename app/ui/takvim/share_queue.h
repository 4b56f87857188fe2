#pragma once

#include "state/plan_store.h"

#include <QString>
#include <vector>

// One day of the share queue: its heading and its approved items in time order.
struct ShareQueueDay {
    QString day;
    QString heading;
    PlanStore::ItemRefs items;
};

// What will be published in the 14 days from today. Today and tomorrow always have a section; a
// later day only when something approved is on it.
std::vector<ShareQueueDay> shareQueue(const PlanStore& plan);

// The text of a section without approved items.
inline const QString nothingToShare = QStringLiteral("Paylaşılacak bir şey yok.");
