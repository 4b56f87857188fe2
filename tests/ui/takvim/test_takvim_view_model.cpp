/*
 * Checks the calendar screen's view model against a fake service whose clock stands on Monday, 2
 * March 2026: the month grid, the selected day, the month's summary, the cells and the queue of
 * what is shared next. The month on view and the selected day are separate states, and much of the
 * work here is showing which action moves which. Tests of plain navigation use the view model
 * without loading a plan; the others put items into the service first and then call open().
 */
#include "cafe_workspace.h"
#include "service_stack.h"
#include "ui/takvim/takvim_view_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Done is the flag that separates approved items from waiting ones. The summary and the queue
// leave waiting items out, while the cells show both.
Item approved(std::string id, ItemType type, std::string date, std::string time) {
    Item item = makeItem(std::move(id), type, std::move(date), std::move(time));
    item.done = true;
    return item;
}

// The short and the full name differ, so a label shows which of them it was built from.
SpecialDay womensDay() {
    SpecialDay day{};
    day.id = 8;
    day.startDate = "2026-03-08";
    day.endDate = "2026-03-08";
    day.name = "Dünya Kadınlar Günü";
    day.short_ = "Kadınlar Günü";
    day.tone = SpecialDayTone::celebrate;
    day.allSectors = true;
    return day;
}

// Drops the day, so a comparison is about the month and year alone.
QString monthOf(QDate date) {
    return date.toString(QStringLiteral("yyyy-MM"));
}

} // namespace

// Each test gets a new service stack and a view model built on its plan. The view model is
// released first in cleanup(), because it was built on that plan.
class TestTakvimViewModel : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;
    std::unique_ptr<TakvimViewModel> _takvim;

    // Items, locked days and special days have to be in the service before this call; later
    // changes need a refresh of the plan.
    void open() {
        wait(_s->plan.open(cafe()));
        QCOMPARE(_s->plan.phase(), LoadPhase::ready);
    }

private Q_SLOTS:
    void init() {
        _s = std::make_unique<ServiceStack>(mondayMorning());
        _s->signIn();
        _takvim = std::make_unique<TakvimViewModel>(_s->plan);
    }
    void cleanup() {
        _takvim.reset();
        _s.reset();
    }

    void weeks_data() {
        // The shift counts months from March 2026, so 11 gives February 2027. The first and last
        // days are those of the whole grid, which runs from Monday to Sunday and may reach into
        // the months on either side.
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // February 2027 starts on a Monday and has 28 days.
        QTest::newRow("four rows") << 11 << 4 << "2027-02-01"
                                   << "2027-02-28";
        // 1 April is a Wednesday: two days of March and 30 of April make 32 cells, which fill up
        // to 35, or five rows.
        QTest::newRow("five rows") << 1 << 5 << "2026-03-30"
                                   << "2026-05-03";
        // 31 days from a Sunday: the sixth row starts on the 30th.
        QTest::newRow("six rows") << 0 << 6 << "2026-02-23"
                                  << "2026-04-05";
    }
    void weeks() {
        QFETCH(int, shift);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        _takvim->shift(shift);
        const auto weeks = _takvim->weeks();
        QCOMPARE(int(weeks.size()), rows);
        QCOMPARE(weeks.front().front(), first);
        QCOMPARE(weeks.back().back(), last);
        // The cell model holds the same weeks as one flat list, so six rows give 42 cells and the
        // first cell is the first Monday.
        QCOMPARE(_takvim->cells()->rowCount(), rows * 7);
        QCOMPARE(_takvim->cells()->value(0, "day").toString(), first);
    }

    void shiftRollsOverYears_data() {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("title");
        // From March, nine months lead to December 2026, and one more must change the year as well
        // as the month.
        QTest::newRow("December to January") << QList<int>{9, 1} << "2027-01"
                                             << "Ocak 2027";
        QTest::newRow("January to December") << QList<int>{-2, -1} << "2025-12"
                                             << "Aralık 2025";
        // A single step larger than a year: 15 months back from March 2026 is December 2024.
        QTest::newRow("a year and more back") << QList<int>{-15} << "2024-12"
                                              << "Aralık 2024";
    }
    void shiftRollsOverYears() {
        QFETCH(QList<int>, steps);
        QFETCH(QString, month);
        QFETCH(QString, title);
        // Watches the notifications from before the first step; at the end there must be exactly
        // one for each call of shift().
        QSignalSpy notified(_takvim.get(), &TakvimViewModel::changed);
        for (int step : steps)
            _takvim->shift(step);
        QCOMPARE(monthOf(_takvim->view()), month);
        // The view is kept as the first of the month, so it does not depend on the day that is
        // selected.
        QCOMPARE(_takvim->view().day(), 1);
        QCOMPARE(_takvim->monthTitle(), title);
        // Shifting moves the view alone; the selection stays on today even when that day is out of
        // sight.
        QCOMPARE(_takvim->selected(), QStringLiteral("2026-03-02"));
        QCOMPARE(notified.size(), steps.size());
    }

    void pickAndToday() {
        // A day of April in the last row of March's grid moves the view to April.
        _takvim->pick(QStringLiteral("2026-04-02"));
        QCOMPARE(monthOf(_takvim->view()), QStringLiteral("2026-04"));
        QCOMPARE(_takvim->selected(), QStringLiteral("2026-04-02"));

        // A day of the shown month keeps the view, even one picked after shifting away.
        _takvim->shift(1);
        _takvim->pick(QStringLiteral("2026-05-20"));
        QCOMPARE(monthOf(_takvim->view()), QStringLiteral("2026-05"));
        // The view goes back to April while the selection is still 20 May. The next pick is
        // therefore judged by the month on view and not by the day selected before.
        _takvim->shift(-1);
        _takvim->pick(QStringLiteral("2026-04-15"));
        QCOMPARE(monthOf(_takvim->view()), QStringLiteral("2026-04"));

        _takvim->shift(1);
        // Resets both states at once: the view had been shifted to May and the selection was on 15
        // April.
        _takvim->goToday();
        QCOMPARE(monthOf(_takvim->view()), QStringLiteral("2026-03"));
        QCOMPARE(_takvim->selected(), QStringLiteral("2026-03-02"));

        // Arrow keys walk the selection; across the month's end the view follows.
        _takvim->moveSelection(7 * 4);
        // 28 days after the 2nd is still in March, so the view has not moved yet; the next week
        // leads to 6 April and takes it along.
        QCOMPARE(_takvim->selected(), QStringLiteral("2026-03-30"));
        _takvim->moveSelection(7);
        QCOMPARE(_takvim->selected(), QStringLiteral("2026-04-06"));
        QCOMPARE(monthOf(_takvim->view()), QStringLiteral("2026-04"));
    }

    void summary_data() {
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("summary");
        // The four are a, b, c and d. The waiting item and the removed one also lie in March but
        // are not counted.
        QTest::newRow("this month") << 0 << "Bu ay 4 paylaşım planlandı: 2 post, 1 Reels, 1 story.";
        // Types without an item are still named with a 0, and the month's name replaces "Bu ay".
        QTest::newRow("a named month") << 1 << "Nisan 2026 1 paylaşım planlandı: 0 post, 1 Reels, 0 story.";
        QTest::newRow("nothing planned") << 2 << "Mayıs 2026 için planlanmış paylaşım yok.";
        // The same month of another year must not be taken for the current one.
        QTest::newRow("nothing planned this month") << -12 << "Mart 2025 için planlanmış paylaşım yok.";
    }
    void summary() {
        QFETCH(int, shift);
        QFETCH(QString, summary);
        Item removed = approved("removed", ItemType::post, "2026-03-10", "12:00");
        // Approved and dated in March, so the removal time is the one thing that keeps it out of
        // the count.
        removed.removedAt = "2026-03-01T10:00:00Z";
        // b and e lie on both sides of the month's end. 1 April is visible in March's grid, which
        // runs to 5 April, yet it belongs to April's summary.
        _s->service.put({approved("a", ItemType::post, "2026-03-02", "12:00"),
                         approved("b", ItemType::post, "2026-03-31", "19:00"),
                         approved("c", ItemType::reel, "2026-03-05", "19:00"),
                         approved("d", ItemType::story, "2026-03-20", "12:00"),
                         approved("e", ItemType::reel, "2026-04-01", "12:00"),
                         makeItem("waiting", ItemType::post, "2026-03-03", "12:00"), removed});
        open();
        _takvim->shift(shift);
        QCOMPARE(_takvim->summary(), summary);
    }

    void summaryWithoutItems() {
        // Completes the table above: an empty current month says "Bu ay", where the other empty
        // months are named.
        open();
        QCOMPARE(_takvim->summary(), QStringLiteral("Bu ay için planlanmış paylaşım yok."));
    }

    void cells_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("more");
        QTest::addColumn<QString>("label");
        // An approved item lies on this day too, but the lock wins: the mark, the count and the
        // label leave the item out.
        QTest::newRow("locked with items") << "2026-03-04"
                                           << "lock"
                                           << ""
                                           << "4 Mart Çarşamba. Kilitli gün, içerik önerilmez.";
        // One waiting item is enough for "edit" although the other two are approved. "+2" is the
        // three items less one. A title that ends in its own mark, like "Öğle!", gets no full stop
        // added.
        QTest::newRow("three items, one waiting") << "2026-03-03"
                                                  << "edit"
                                                  << "+2"
                                                  << "3 Mart Salı. Post: Sabah. Yarın, saat 09:00. "
                                                     "Onaylandı. Reels: Öğle! Yarın, saat 12:00. Hazır. "
                                                     "Story: Akşam. Yarın, saat 19:00. Onaylandı.";
        // Tomorrow is named as such in the row above, while a day later in the week is called by
        // its weekday.
        QTest::newRow("all approved") << "2026-03-05"
                                      << "check"
                                      << ""
                                      << "5 Mart Perşembe. Reels: Kahve. Perşembe, saat 19:00. Onaylandı.";
        // The label uses the full name of the day and not the short one, and the missing items are
        // still mentioned.
        QTest::newRow("special day") << "2026-03-08"
                                     << "gift"
                                     << ""
                                     << "8 Mart Pazar. Dünya Kadınlar Günü. İçerik yok.";
        QTest::newRow("nothing") << "2026-03-09"
                                 << ""
                                 << ""
                                 << "9 Mart Pazartesi. İçerik yok.";
    }
    void cells() {
        QFETCH(QString, day);
        QFETCH(QString, mark);
        QFETCH(QString, more);
        QFETCH(QString, label);
        // Takes the item by value and returns the changed copy, so the titles can be set inside
        // the list below.
        const auto titled = [](Item item, std::string title) {
            item.title = std::move(title);
            return item;
        };
        _s->service.put({titled(approved("m", ItemType::post, "2026-03-03", "09:00"), "Sabah"),
                         titled(makeItem("n", ItemType::reel, "2026-03-03", "12:00"), "Öğle!"),
                         titled(approved("e", ItemType::story, "2026-03-03", "19:00"), "Akşam"),
                         titled(approved("l", ItemType::post, "2026-03-04", "12:00"), "Kilitli"),
                         titled(approved("t", ItemType::reel, "2026-03-05", "19:00"), "Kahve")});
        _s->service.world.plan.lockedDays = {"2026-03-04"};
        _s->service.world.catalog.specialDays = {womensDay()};
        open();

        const TakvimCell cell = _takvim->cellOf(day);
        QCOMPARE(markName(cell.mark), mark);
        QCOMPARE(cell.more, more);
        QCOMPARE(cell.label, label);
        // The five days of the table lie in March and none is the 2nd, so these two hold for every
        // row.
        QVERIFY(cell.inMonth);
        QVERIFY(!cell.today);
    }

    void cellFlags() {
        open();
        // Moves the selection off today; otherwise the two flags would fall on the same cell and
        // could not be told apart.
        _takvim->pick(QStringLiteral("2026-03-10"));
        const auto flags = [this](const QString& day) {
            const TakvimCell cell = _takvim->cellOf(day);
            return QList<bool>{cell.inMonth, cell.today, cell.selected};
        };
        // The outer parentheses keep the commas inside the braces from being read as further
        // arguments of the macro.
        QCOMPARE(flags(QStringLiteral("2026-03-02")), (QList<bool>{true, true, false}));
        QCOMPARE(flags(QStringLiteral("2026-03-10")), (QList<bool>{true, false, true}));
        QCOMPARE(flags(QStringLiteral("2026-02-28")), (QList<bool>{false, false, false}));
        // A day of the neighbouring month still has its cell and its number; only the flag shows
        // that it is outside.
        QCOMPARE(_takvim->cellOf(QStringLiteral("2026-02-28")).number, QStringLiteral("28"));
    }

    void shareQueueWithNothingApproved() {
        // Planned for tomorrow but not approved, so tomorrow's section must look as empty as
        // today's.
        _s->service.put({makeItem("waiting", ItemType::post, "2026-03-03", "12:00")});
        open();
        const RowsModel& queue = *_takvim->queue();
        // Today and tomorrow keep their sections even without items, each with one placeholder
        // row.
        QCOMPARE(queue.rowCount(), 2);
        QCOMPARE(queue.value(0, "section").toString(), QStringLiteral("Bugün, 2 Mart Pazartesi"));
        QCOMPARE(queue.value(1, "section").toString(), QStringLiteral("Yarın, 3 Mart Salı"));
        for (int row : {0, 1}) {
            QCOMPARE(queue.value(row, "kind").toString(), QStringLiteral("empty"));
            QCOMPARE(queue.value(row, "title").toString(), QStringLiteral("Paylaşılacak bir şey yok."));
        }
    }

    void shareQueueSections() {
        // Given out of order, so the queue has to sort by day and then by time. 15 March is the
        // fourteenth day counting today and is still included; the 16th is not.
        _s->service.put({approved("late", ItemType::post, "2026-03-07", "19:00"),
                         approved("early", ItemType::story, "2026-03-07", "12:00"),
                         approved("today", ItemType::post, "2026-03-02", "12:00"),
                         approved("last", ItemType::reel, "2026-03-15", "12:00"),
                         approved("beyond", ItemType::reel, "2026-03-16", "12:00")});
        open();
        const RowsModel& queue = *_takvim->queue();
        QStringList rows;
        for (int row = 0; row < queue.rowCount(); ++row)
            rows << queue.value(row, "section").toString() + QStringLiteral(" | ") +
                        queue.value(row, "time").toString() + QLatin1Char(' ') +
                        queue.value(row, "itemId").toString();
        // The placeholder for tomorrow has neither time nor id, which leaves just the two spaces
        // after the bar. Later days appear only when they hold something, so nothing stands
        // between the 3rd and the 7th.
        QCOMPARE(rows, QStringList({"Bugün, 2 Mart Pazartesi | 12:00 today", "Yarın, 3 Mart Salı |  ",
                                    "7 Mart Cumartesi | 12:00 early", "7 Mart Cumartesi | 19:00 late",
                                    "15 Mart Pazar | 12:00 last"}));
    }

    // The grid and the queue change in place across months and reloads without breaking the model
    // contract.
    void modelsKeepTheirContract() {
        // The testers are attached before anything loads, so they follow each change the models
        // announce, from the first load on. In this mode a broken rule counts as a test failure.
        QAbstractItemModelTester cells(_takvim->cells(),
                                       QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester queue(_takvim->queue(),
                                       QAbstractItemModelTester::FailureReportingMode::QtTest);
        _s->service.put({approved("a", ItemType::post, "2026-03-05", "12:00")});
        open();
        // Created after open(), so the changes caused by loading are not in the count.
        QSignalSpy changedCells(_takvim->cells(), &QAbstractItemModel::dataChanged);
        _takvim->pick(QStringLiteral("2026-03-10"));
        QCOMPARE(changedCells.size(), 2); // the selection left today and reached the 10th
        // Visits April, February 2027, March and April again, whose grids have five, four, six and
        // five rows, so cells are both added and removed under the testers.
        for (int n : {1, 10, -11, 1})
            _takvim->shift(n);
        _s->service.world.plan.items.clear();
        wait(_s->plan.refresh());
        // With the items gone the queue shrinks to the placeholders for today and tomorrow.
        QCOMPARE(_takvim->queue()->rowCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestTakvimViewModel)
#include "test_takvim_view_model.moc"
