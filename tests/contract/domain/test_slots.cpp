/*
 * Checks how upcomingSlots turns a sector's daily time windows into dated proposals for the 14
 * days from today, and how primeLabel words a time. Windows, today's date, the time and the
 * holiday test are all passed in, so no result depends on the real clock. The expected rules:
 * windows come by day and then by start, a window already begun proposes the next quarter hour,
 * and one with under 30 minutes left is dropped. Several tests flatten the slots to text lines, so
 * a mismatch shows day, window, kind and time together.
 */
#include "contract/domain/slots.h"

#include <QSet>
#include <QTest>

namespace {

TimeWindow window(TimeWindowDayKind dayKind, std::string from, std::string to, TimeWindowBest best) {
    return TimeWindow{dayKind, std::move(from), std::move(to), best};
}

// Only the windows differ between tests; no check here reads the other fields.
SectorTimes sectorTimes(std::vector<TimeWindow> windows) {
    return SectorTimes{"kafe", "", SectorTimesConfidence::orta, std::move(windows)};
}

const HolidayTest noHolidays = [](const QString&) { return false; };

// "2026-05-05 09:00-11:00 post @10:15"
QStringList described(const std::vector<Slot>& proposed) {
    QStringList lines;
    for (const Slot& slot : proposed)
        lines << slot.date + u' ' + slot.from + u'-' + slot.until + u' ' + slot.kind + QStringLiteral(" @") +
                     slot.time;
    return lines;
}

QStringList onDay(const std::vector<Slot>& proposed, const QString& day) {
    QStringList lines = described(proposed);
    lines.removeIf([&](const QString& line) { return !line.startsWith(day); });
    return lines;
}

} // namespace

// Qt Test calls a slot ending in _data first, then runs the slot of the same name once per row;
// QFETCH picks the columns by name, so names and types must match those in addColumn.
class TestSlots : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row moves only the time of day, so its list shows which windows have begun, which are
    // still ahead and which are dropped.
    void windowsOfToday_data() {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QStringList>("today");
        // Tuesday 5 May 2026.
        QTest::newRow("before every window")
            << "07:59"
            << QStringList{"2026-05-05 08:00-10:30 story @08:00", "2026-05-05 09:00-11:00 post @09:00",
                           "2026-05-05 18:00-21:00 any @18:00"};
        // A window starting at 09:00 counts as begun at 09:00, so post moves to 09:15 instead of
        // offering the current minute.
        QTest::newRow("begun at this very minute")
            << "09:00"
            << QStringList{"2026-05-05 08:00-10:30 story @09:15", "2026-05-05 09:00-11:00 post @09:15",
                           "2026-05-05 18:00-21:00 any @18:00"};
        // The next quarter is strictly later than now: 09:15 gives 09:30.
        QTest::newRow("on a quarter hour takes the next")
            << "09:15"
            << QStringList{"2026-05-05 08:00-10:30 story @09:30", "2026-05-05 09:00-11:00 post @09:30",
                           "2026-05-05 18:00-21:00 any @18:00"};
        // At 10:00 the story window ends in exactly 30 minutes and stays; one minute later it has
        // 29 and goes.
        QTest::newRow("30 minutes left")
            << "10:00"
            << QStringList{"2026-05-05 08:00-10:30 story @10:15", "2026-05-05 09:00-11:00 post @10:15",
                           "2026-05-05 18:00-21:00 any @18:00"};
        QTest::newRow("29 minutes left")
            << "10:01"
            << QStringList{"2026-05-05 09:00-11:00 post @10:15", "2026-05-05 18:00-21:00 any @18:00"};
        QTest::newRow("10:05") << "10:05"
                               << QStringList{"2026-05-05 09:00-11:00 post @10:15",
                                              "2026-05-05 18:00-21:00 any @18:00"};
        QTest::newRow("10:30") << "10:30"
                               << QStringList{"2026-05-05 09:00-11:00 post @10:45",
                                              "2026-05-05 18:00-21:00 any @18:00"};
        // The same limit at the post window: 10:30 leaves 30 minutes until 11:00, 10:31 leaves 29.
        QTest::newRow("10:31") << "10:31" << QStringList{"2026-05-05 18:00-21:00 any @18:00"};
        QTest::newRow("last slot of the day") << "20:29" << QStringList{"2026-05-05 18:00-21:00 any @20:30"};
        QTest::newRow("day is over") << "20:31" << QStringList{};
    }
    void windowsOfToday() {
        QFETCH(QString, now);
        QFETCH(QStringList, today);
        using enum TimeWindowDayKind;
        // The 08:00 window stands last here but first in the expected lists, which shows the
        // sorting by start; the weekend window must not appear on a Tuesday.
        const SectorTimes times = sectorTimes({window(weekday, "09:00", "11:00", TimeWindowBest::post),
                                               window(weekend, "10:00", "12:00", TimeWindowBest::reel),
                                               window(weekday, "18:00", "21:00", TimeWindowBest::any),
                                               window(weekday, "08:00", "10:30", TimeWindowBest::story)});
        const std::vector<Slot> proposed =
            upcomingSlots(times, QStringLiteral("2026-05-05"), now, noHolidays);
        QCOMPARE(onDay(proposed, QStringLiteral("2026-05-05")), today);
        // Later days are not touched by the time of day.
        QCOMPARE(onDay(proposed, QStringLiteral("2026-05-06")),
                 (QStringList{"2026-05-06 08:00-10:30 story @08:00", "2026-05-06 09:00-11:00 post @09:00",
                              "2026-05-06 18:00-21:00 any @18:00"}));
    }

    void weekendsAndHolidaysOverTwoWeeks() {
        using enum TimeWindowDayKind;
        const SectorTimes times = sectorTimes({window(weekend, "11:00", "13:00", TimeWindowBest::reel),
                                               window(weekday, "09:00", "10:00", TimeWindowBest::post)});
        QStringList asked;
        // Records every day it is asked about. 16 May is a Saturday, so its true answer would
        // change no slot; only the record can tell whether the question was put.
        const HolidayTest isHoliday = [&asked](const QString& day) {
            asked << day;
            return day == u"2026-05-19" || day == u"2026-05-16";
        };
        // From Monday 11 May 2026; Tuesday 19 May is a holiday.
        const auto proposed =
            upcomingSlots(times, QStringLiteral("2026-05-11"), QStringLiteral("08:00"), isHoliday);
        // Fourteen days, 11 to 24 May, with one window each. Tuesday the 19th takes the weekend
        // window as a holiday, and the last day shows where the range ends.
        QCOMPARE(described(proposed), (QStringList{
                                          "2026-05-11 09:00-10:00 post @09:00",
                                          "2026-05-12 09:00-10:00 post @09:00",
                                          "2026-05-13 09:00-10:00 post @09:00",
                                          "2026-05-14 09:00-10:00 post @09:00",
                                          "2026-05-15 09:00-10:00 post @09:00",
                                          "2026-05-16 11:00-13:00 reel @11:00",
                                          "2026-05-17 11:00-13:00 reel @11:00",
                                          "2026-05-18 09:00-10:00 post @09:00",
                                          "2026-05-19 11:00-13:00 reel @11:00",
                                          "2026-05-20 09:00-10:00 post @09:00",
                                          "2026-05-21 09:00-10:00 post @09:00",
                                          "2026-05-22 09:00-10:00 post @09:00",
                                          "2026-05-23 11:00-13:00 reel @11:00",
                                          "2026-05-24 11:00-13:00 reel @11:00",
                                      }));
        // Saturdays and Sundays are weekend days without asking.
        QCOMPARE(asked, (QStringList{"2026-05-11", "2026-05-12", "2026-05-13", "2026-05-14", "2026-05-15",
                                     "2026-05-18", "2026-05-19", "2026-05-20", "2026-05-21", "2026-05-22"}));
    }

    void secondsAndEqualStarts() {
        using enum TimeWindowDayKind;
        // At 18:35 on the first day the 09:00 window is over and the third has 25 minutes left
        // until 19:00, so two slots remain, both at 18:45. The next day has all four, the three
        // 18:00 ones in the order given here. Seconds in the input are cut from the output.
        const SectorTimes times =
            sectorTimes({window(weekday, "18:00:00", "21:00:00", TimeWindowBest::post),
                         window(weekday, "18:00", "20:00", TimeWindowBest::any),
                         window(weekday, "18:00:00", "19:00:00", TimeWindowBest::post),
                         window(weekday, "09:00:00", "10:00:00", TimeWindowBest::story)});
        const auto proposed =
            upcomingSlots(times, QStringLiteral("2026-05-05"), QStringLiteral("18:35"), noHolidays);
        QCOMPARE(described(proposed).mid(0, 6), (QStringList{
                                                    "2026-05-05 18:00-21:00 post @18:45",
                                                    "2026-05-05 18:00-20:00 any @18:45",
                                                    "2026-05-06 09:00-10:00 story @09:00",
                                                    "2026-05-06 18:00-21:00 post @18:00",
                                                    "2026-05-06 18:00-20:00 any @18:00",
                                                    "2026-05-06 18:00-19:00 post @18:00",
                                                }));
        QCOMPARE(proposed[3].key(), QStringLiteral("2026-05-06 18:00 post"));
        QCOMPARE(proposed[4].key(), QStringLiteral("2026-05-06 18:00 any"));
        // The key is made of date, window start and kind, not the end, so the windows until 21:00
        // and 19:00 share one.
        QCOMPARE(proposed[5].key(), proposed[3].key());
    }

    // As now goes from 09:20 to 10:50 the proposed time moves from 09:30 to 11:00, but the key
    // uses the window's start of 09:00, so a slot can be recognised later in the day.
    void keyKeepsTheWindowWhileTheTimeMoves() {
        const SectorTimes times =
            sectorTimes({window(TimeWindowDayKind::weekday, "09:00", "12:00", TimeWindowBest::post)});
        const QString today = QStringLiteral("2026-05-05");
        const Slot early = upcomingSlots(times, today, QStringLiteral("09:20"), noHolidays).front();
        const Slot late = upcomingSlots(times, today, QStringLiteral("10:50"), noHolidays).front();
        QCOMPARE(early.time, QStringLiteral("09:30"));
        QCOMPARE(late.time, QStringLiteral("11:00"));
        QCOMPARE(early.key(), QStringLiteral("2026-05-05 09:00 post"));
        QCOMPARE(late.key(), early.key());
    }

    void unknownWordsFromTheService() {
        // A kind this client does not know gives no slot; an unknown day kind counts as a weekday.
        const SectorTimes times =
            sectorTimes({window(TimeWindowDayKind::weekday, "09:00", "10:00", TimeWindowBest::unknown),
                         window(TimeWindowDayKind::unknown, "10:00", "11:00", TimeWindowBest::post)});
        // From Saturday 16 May 2026: the weekdays 18 to 22 and 25 to 29 May.
        const auto proposed =
            upcomingSlots(times, QStringLiteral("2026-05-16"), QStringLiteral("08:00"), noHolidays);
        // A set, so that ten slots and ten days together prove one slot per day.
        QSet<QString> days;
        for (const Slot& slot : proposed) {
            QCOMPARE(slot.from, QStringLiteral("10:00"));
            days.insert(slot.date);
        }
        QCOMPARE(proposed.size(), std::size_t{10});
        QCOMPARE(days.size(), 10);
        // The 23rd is a Saturday inside the range; the 29th is its 14th and last day.
        QVERIFY(!days.contains(QStringLiteral("2026-05-23")));
        QVERIFY(days.contains(QStringLiteral("2026-05-29")));
    }

    // Rows stand in pairs on both sides of the limits 11:00, 14:00 and 18:00, with the two ends of
    // the day around them; the time at the limit already has the later label.
    void primeLabels_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("label");
        QTest::newRow("midnight") << "00:00"
                                  << "Sabah prime time";
        QTest::newRow("10:59") << "10:59"
                               << "Sabah prime time";
        QTest::newRow("11:00") << "11:00"
                               << "Öğle prime time";
        QTest::newRow("13:59") << "13:59"
                               << "Öğle prime time";
        QTest::newRow("14:00") << "14:00"
                               << "Akşamüstü prime time";
        QTest::newRow("17:59") << "17:59"
                               << "Akşamüstü prime time";
        QTest::newRow("18:00") << "18:00"
                               << "Akşam prime time";
        QTest::newRow("23:59") << "23:59"
                               << "Akşam prime time";
    }
    void primeLabels() {
        QFETCH(QString, time);
        QFETCH(QString, label);
        QCOMPARE(primeLabel(time), label);
    }
};

// The guiless main starts a QCoreApplication only. The moc file is included because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestSlots)
#include "test_slots.moc"
