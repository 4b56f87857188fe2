// Times the queries one home-screen rebuild makes over a large plan: 2,000 items across the four
// lists, 60 special days, two weeks of slots. Prints the best and the median of many sets.
//
//     plan_queries [sets=400]

#include "cafe_workspace.h"
#include "service_stack.h"
#include "state/plan_store.h"
#include "wait.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>

using Clock = std::chrono::steady_clock;

namespace {

// Offsets count from Monday 2 March 2026 and may be negative: day(-10) is 2026-02-20.
QString day(int offset) {
    return QDate(2026, 3, 2).addDays(offset).toString(Qt::ISODate);
}

void fillPlan(InProcessService& service) {
    const ItemType types[] = {ItemType::post, ItemType::reel, ItemType::story};
    for (int i = 0; i < 2000; ++i) {
        // Dates run from day(-10) to day(49). Because 3, 4 and 12 all divide 60, items that share
        // a date also share type and time: 13, 73 and 133 are all reels on 2026-03-05 at 10:15.
        Item item = makeItem("i" + std::to_string(i), types[i % 3], day(i % 60 - 10).toStdString(),
                             QStringLiteral("%1:%2")
                                 .arg(9 + i % 12, 2, 10, QChar(u'0'))
                                 .arg(i % 4 * 15, 2, 10, QChar(u'0'))
                                 .toStdString());
        // 5 and 7 share no factor with 60, so done and special vary among the items of one date.
        item.done = i % 5 == 0;
        item.templateKey = "tpl-" + std::to_string(i % 150);
        item.special = i % 7 == 0;
        // A quarter each on the plan, in the library, on the showcase and held back for the feed.
        item.onPlan = i % 4 == 0;
        item.inLibrary = i % 4 == 1;
        if (i % 4 == 2)
            item.shelf = ItemShelf::vitrin;
        service.world.plan.items.push_back(std::move(item));
    }
    for (int i = 0; i < 60; ++i) {
        SpecialDay special{};
        special.id = i;
        // Two-day spans start every six days, from day(-30) to day(324); number 5 covers 2 and 3
        // March.
        special.startDate = day(i * 6 - 30).toStdString();
        special.endDate = day(i * 6 - 29).toStdString();
        special.name = "Özel gün " + std::to_string(i);
        special.holiday = i % 4 == 0;
        special.allSectors = i % 2 == 0;
        // The same sector id as the workspace opened in main.
        special.sectorIds = {"cafe"};
        service.world.catalog.specialDays.push_back(special);
    }
    service.world.plan.pageSize = 1000;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int sets = argc > 1 ? std::atoi(argv[1]) : 400;

    ServiceStack stack(mondayMorning(), Timings());
    fillPlan(stack.service);
    stack.signIn();
    PlanStore& plan = stack.plan;
    Workspace workspace{};
    workspace.id = "w1";
    workspace.sectorId = "cafe";
    wait(plan.open(workspace));

    // Copied once, outside the timed loop. The range needs at least eight plan items; fillPlan
    // marks 500 with onPlan.
    const std::vector<Item> sample(plan.planItems().begin(), plan.planItems().begin() + 8);
    std::vector<double> setTimes;
    std::vector<double> slotTimes;
    // Adding up every result keeps the compiler from dropping the queries as unused.
    std::size_t sink = 0;
    for (int run = 0; run < sets; ++run) {
        const auto slotsStart = Clock::now();
        sink += plan.slots().size();
        // Ends the timing of the first slots call only; the whole set is measured from slotsStart,
        // so it includes this call.
        const auto start = Clock::now();
        slotTimes.push_back(std::chrono::duration<double, std::micro>(start - slotsStart).count());
        for (int d = 0; d < 7; ++d)
            sink += plan.planOn(day(d)).size();
        sink += plan.scheduledOn(day(0)).size();
        sink += plan.templates().size();
        for (int i = 0; i < 4; ++i)
            sink += plan.peekNext(sample[static_cast<size_t>(i)]).has_value();
        for (const Item& item : sample)
            sink += plan.formatOf(item).has_value() + plan.canPublish(item);
        // A second slots call in the same set, counted in setTimes but not in slotTimes.
        sink += plan.slots().size();
        setTimes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - slotsStart).count());
    }
    // Sorting puts the best time at the front and the median at size / 2; with 400 sets that is
    // index 200, the upper of the two middle values.
    std::sort(setTimes.begin(), setTimes.end());
    std::sort(slotTimes.begin(), slotTimes.end());
    std::printf("plan: %zu plan, %zu library, %zu vitrin, %zu sosyal items; %zu special days; %zu slots\n",
                plan.planItems().size(), plan.libraryItems().size(), plan.vitrinItems().size(),
                plan.sosyalItems().size(), plan.specialDays().size(), plan.slots().size());
    std::printf("home query set: best %.0f us, median %.0f us (target < 2000 us)\n", setTimes.front(),
                setTimes[setTimes.size() / 2]);
    std::printf("one slots call: best %.0f us, median %.0f us\n", slotTimes.front(),
                slotTimes[slotTimes.size() / 2]);
    // The exit code reports only whether the queries found anything; a missed time target does not
    // change it.
    return sink == 0 ? 1 : 0;
}
