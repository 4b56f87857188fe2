/*
 * Checks that TurkeyClock turns the instant its source function returns into date and hour-minute
 * texts at UTC+3, whatever zone the machine is in. The source is a lambda, so no result depends on
 * when the tests run. One test reads a table of instants, the other moves the source under a
 * living clock.
 */
#include "domain/turkey_clock.h"

#include <QTest>
#include <ctime>

class TestTurkeyClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // POSIX TZ offsets count westward, so the -14 means 14 hours ahead of UTC.
    void initTestCase() {
        // A desktop far from Turkey (UTC+14): reading its zone would give the wrong day.
        qputenv("TZ", "LINT-14");
        // Makes the C library take up the changed TZ.
        tzset();
    }

    void readsTheTurkeyWallClock_data() {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("nowTime");
        const auto utc = [](int y, int mo, int d, int h, int mi, int s = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
        };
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
        // 02:30 at +05:30 is 21:00 UTC the day before; ignoring the offset would give 05:30.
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
        // Captured by reference, so moving `now` reaches the clock: 23:59 in Turkey plus 60
        // seconds starts the next day.
        const TurkeyClock clock([&now] { return now; });
        QCOMPARE(clock.today(), QStringLiteral("2026-03-09"));
        now = now.addSecs(60);
        QCOMPARE(clock.today(), QStringLiteral("2026-03-10"));
        QCOMPARE(clock.nowTime(), QStringLiteral("00:00"));
    }
};

QTEST_GUILESS_MAIN(TestTurkeyClock)
#include "test_turkey_clock.moc"
