/*
 * Checks that TurkeyClock gives Turkey's date and minute whatever the desktop's zone is. A clock
 * is built either from a function returning the current instant, so the tests choose the time, or
 * from a fixed start that then runs on. The zone set in initTestCase holds for the whole run, so a
 * reading in local time would not match the expected values.
 */
#include "contract/domain/turkey_clock.h"

#include <QTest>
#include <ctime>

class TestTurkeyClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A desktop far from Turkey (UTC+14): reading its zone would give the wrong day.
        qputenv("TZ", "LINT-14");
        // POSIX counts zones west of UTC as positive, so -14 is UTC+14; tzset makes the C library
        // take up the new value.
        tzset();
    }

    void readsTheTurkeyWallClock_data() {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("nowTime");
        const auto utc = [](int y, int mo, int d, int h, int mi, int s = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
        };
        // Turkey is at UTC+3: 20:59 becomes 23:59 on the same day, and one minute later the date
        // and year change.
        QTest::newRow("20:59 UTC on 31 December") << utc(2025, 12, 31, 20, 59) << "2025-12-31"
                                                  << "23:59";
        QTest::newRow("21:00 UTC on 31 December") << utc(2025, 12, 31, 21, 0) << "2026-01-01"
                                                  << "00:00";
        QTest::newRow("21:30 UTC on 31 December") << utc(2025, 12, 31, 21, 30) << "2026-01-01"
                                                  << "00:30";
        QTest::newRow("leap day begins") << utc(2024, 2, 28, 21, 5) << "2024-02-29"
                                         << "00:05";
        QTest::newRow("seconds are dropped") << utc(2026, 5, 6, 7, 5, 59) << "2026-05-06"
                                             << "10:05";
        // 02:30 at +05:30 (19800 seconds) is 21:00 UTC on 31 December, thus midnight in Turkey.
        QTest::newRow("instant in another offset")
            << QDateTime(QDate(2026, 1, 1), QTime(2, 30), Qt::OffsetFromUTC, 5 * 3600 + 1800) << "2026-01-01"
            << "00:00";
    }
    void readsTheTurkeyWallClock() {
        QFETCH(QDateTime, instant);
        QFETCH(QString, today);
        QFETCH(QString, nowTime);
        const TurkeyClock clock([instant] { return instant; });
        QCOMPARE(clock.today(), today);
        QCOMPARE(clock.nowTime(), nowTime);
    }

    void asksTheSourceAtEveryRead() {
        QDateTime now(QDate(2026, 3, 9), QTime(20, 59), Qt::UTC);
        // The lambda captures by reference, so moving now by 60 seconds, to 21:00 UTC, must show
        // at the next read; a value kept by the clock would still give the 9th.
        const TurkeyClock clock([&now] { return now; });
        QCOMPARE(clock.today(), QStringLiteral("2026-03-09"));
        now = now.addSecs(60);
        QCOMPARE(clock.today(), QStringLiteral("2026-03-10"));
        QCOMPARE(clock.nowTime(), QStringLiteral("00:00"));
    }

    void readsAFixedStartAsTheTurkeyWallClock_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("nowTime");
        QTest::newRow("early morning") << "2026-12-14T06:30"
                                       << "2026-12-14"
                                       << "06:30";
        QTest::newRow("just before midnight") << "2026-12-31T23:58:30"
                                              << "2026-12-31"
                                              << "23:58";
        QTest::newRow("midnight") << "2027-01-01T00:00"
                                  << "2027-01-01"
                                  << "00:00";
        // An empty today marks text that instantOf must refuse: a missing time, an impossible date
        // or hour, or an explicit offset.
        QTest::newRow("no time") << "2026-12-14"
                                 << ""
                                 << "";
        QTest::newRow("no such day") << "2026-02-30T10:00"
                                     << ""
                                     << "";
        QTest::newRow("no such hour") << "2026-12-14T24:10"
                                      << ""
                                      << "";
        QTest::newRow("offset given") << "2026-12-14T10:00+03:00"
                                      << ""
                                      << "";
    }
    // The desktop's zone is far from Turkey here, and plays no part.
    void readsAFixedStartAsTheTurkeyWallClock() {
        QFETCH(QString, text);
        QFETCH(QString, today);
        QFETCH(QString, nowTime);
        const std::optional<QDateTime> start = TurkeyClock::instantOf(text);
        QCOMPARE(start.has_value(), !today.isEmpty());
        if (!start)
            return;
        const TurkeyClock clock = TurkeyClock::startingAt(*start);
        QCOMPARE(clock.today(), today);
        QCOMPARE(clock.nowTime(), nowTime);
    }

    void aFixedStartRunsOnAtTheRealPace() {
        // One second before midnight, so the date turns soon; the check below polls for up to 3
        // seconds rather than sleeping a fixed time.
        const QDateTime start = *TurkeyClock::instantOf(QStringLiteral("2026-12-14T23:59:59"));
        const TurkeyClock clock = TurkeyClock::startingAt(start);
        QCOMPARE(clock.today(), QStringLiteral("2026-12-14"));
        QTRY_COMPARE_WITH_TIMEOUT(clock.today(), QStringLiteral("2026-12-15"), 3000);
        // Has until 00:01 to be read, nearly a minute after the date turned.
        QCOMPARE(clock.nowTime(), QStringLiteral("00:00"));
    }
};

QTEST_GUILESS_MAIN(TestTurkeyClock)
#include "test_turkey_clock.moc"
