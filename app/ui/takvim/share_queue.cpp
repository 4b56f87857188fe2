/*
 * Asks the plan for each day's items in turn, so sections come out in date order.
 */
#include "share_queue.h"

#include "contract/domain/turkey_time.h"

std::vector<ShareQueueDay> shareQueue(const PlanStore& plan) {
    constexpr int days = 14;
    const QString today = plan.today();
    std::vector<ShareQueueDay> queue;
    for (int n = 0; n < days; ++n) {
        const QString day = addDays(today, n);
        PlanStore::ItemRefs items = plan.scheduledOn(day);
        if (n >= 2 && items.empty())
            continue;
        // Today (0) and tomorrow (1) put the relative word before the date; from 2 on the date
        // opens the heading, hence the capital.
        const QString heading =
            n < 2 ? plan.rel(day) + QStringLiteral(", ") + fmtLong(day) : capital(fmtLong(day));
        queue.push_back({day, heading, std::move(items)});
    }
    return queue;
}
