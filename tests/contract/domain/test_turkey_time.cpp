/*
 * Checks the Turkish date and time wording and the day arithmetic behind it. Days travel mostly as
 * ISO text, which isoOf and fromIso convert to and from QDate. Today's date is an argument where
 * it matters, so no test reads the real clock. A desktop zone with daylight saving is set before
 * the first test, so day counts based on local hours could go wrong at the changes. Fixed texts
 * cover the grammar, while Qt's Turkish locale serves as the reference for a whole year of dates.
 */
#include "contract/domain/turkey_time.h"

#include <QLocale>
#include <QTest>
#include <ctime>

class TestTurkeyTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A desktop zone with daylight saving (last Sundays of March and October).
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }

    void stepsAndCountsDays_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("later");
        QTest::newRow("into a leap day") << "2024-02-28" << 1 << "2024-02-29";
        QTest::newRow("back into a leap day") << "2024-03-01" << -1 << "2024-02-29";
        QTest::newRow("no leap day in 2023") << "2023-02-28" << 1 << "2023-03-01";
        // 2000 divides by 400 and has a leap day; 2100 divides by 100 but not by 400 and has none.
        QTest::newRow("leap day of a century year") << "2000-02-28" << 1 << "2000-02-29";
        QTest::newRow("no leap day in 2100") << "2100-02-28" << 1 << "2100-03-01";
        QTest::newRow("year boundary") << "2023-12-31" << 1 << "2024-01-01";
        QTest::newRow("back over the year boundary") << "2026-01-01" << -1 << "2025-12-31";
        // 31 March 2024 is a day of 23 hours in the zone set above, and 27 October has 25;
        // counting in blocks of 24 hours could land on the wrong date.
        QTest::newRow("desktop springs forward") << "2024-03-30" << 1 << "2024-03-31";
        QTest::newRow("desktop falls back") << "2024-10-26" << 2 << "2024-10-28";
        QTest::newRow("whole leap year") << "2024-01-01" << 366 << "2025-01-01";
        QTest::newRow("two weeks") << "2026-05-25" << 13 << "2026-06-07";
        QTest::newRow("same day") << "2026-05-06" << 0 << "2026-05-06";
    }
    void stepsAndCountsDays() {
        QFETCH(QString, day);
        QFETCH(int, n);
        QFETCH(QString, later);
        QCOMPARE(addDays(day, n), later);
        // diffDays is its first day minus its second, so swapping them flips the sign: 2024-02-29
        // against 2024-02-28 gives 1, the reverse -1.
        QCOMPARE(diffDays(later, day), n);
        QCOMPARE(diffDays(day, later), -n);
    }

    void isoFillsEveryPart() {
        // A year below 1000 is padded to four digits, and the text must read back to the same
        // date.
        QCOMPARE(isoOf(QDate(987, 3, 4)), QStringLiteral("0987-03-04"));
        QCOMPARE(fromIso(u"0987-03-04"), QDate(987, 3, 4));
    }

    // The rows walk over the limits: 0 and 1 day ahead have words of their own, 2 to 6 days give
    // the weekday, and from 7 on, or in the past, the day and short month.
    void relativeNames_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("name");
        // Today is Thursday 1 January 2026.
        QTest::newRow("yesterday") << "2025-12-31"
                                   << "31 Ara";
        QTest::newRow("today") << "2026-01-01"
                               << "Bugün";
        QTest::newRow("tomorrow") << "2026-01-02"
                                  << "Yarın";
        QTest::newRow("in 2 days") << "2026-01-03"
                                   << "Cumartesi";
        QTest::newRow("in 4 days") << "2026-01-05"
                                   << "Pazartesi";
        QTest::newRow("in 6 days") << "2026-01-07"
                                   << "Çarşamba";
        // 8 January is a Thursday like today, so a weekday name would be ambiguous here.
        QTest::newRow("in 7 days") << "2026-01-08"
                                   << "8 Oca";
        QTest::newRow("far ahead") << "2026-02-12"
                                   << "12 Şub";
        QTest::newRow("far back") << "2025-11-01"
                                  << "1 Kas";
    }
    void relativeNames() {
        QFETCH(QString, day);
        QFETCH(QString, name);
        QCOMPARE(relDay(day, u"2026-01-01"), name);
    }

    void namesMatchTurkishLocale() {
        QCOMPARE(fmtMedium(u"2026-01-05"), QStringLiteral("5 Oca"));
        QCOMPARE(fmtLong(u"2026-01-05"), QStringLiteral("5 Ocak Pazartesi"));
        QCOMPARE(fmtMonth(QDate(2026, 1, 5)), QStringLiteral("Ocak 2026"));
        QCOMPARE(fmtDayNum(u"2026-01-05"), QStringLiteral("5"));
        QCOMPARE(fmtDayShort(u"2026-01-05"), QStringLiteral("Pzt"));

        // Every day of a year passes every month and weekday name through each pattern.
        const QLocale tr(QLocale::Turkish);
        // The loop ends when the year turns, after 365 days.
        for (QDate date(2026, 1, 1); date.year() == 2026; date = date.addDays(1)) {
            const QString day = isoOf(date);
            QCOMPARE(fmtMedium(day), tr.toString(date, u"d MMM"));
            QCOMPARE(fmtLong(day), tr.toString(date, u"d MMMM dddd"));
            QCOMPARE(fmtDayShort(day), tr.standaloneDayName(date.dayOfWeek(), QLocale::ShortFormat));
            QCOMPARE(fmtDayNum(day), tr.toString(date, u"d"));
            // The month stands without a day, so the stand-alone name is the reference.
            QCOMPARE(fmtMonth(date),
                     tr.standaloneMonthName(date.month()) + u' ' + tr.toString(date, u"yyyy"));
        }
    }

    // The suffix follows the spoken number: its last vowel chooses e or a, and a hard final
    // consonant turns d into t. So 3, üç, takes te, 6, altı, takes da, and 40, kırk, takes ta. The
    // apostrophe is the curly one, not the ASCII sign.
    void suffixes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("worded");
        // Locative of a time with minutes, by the last digit of the minutes.
        QTest::newRow("minute 1") << "09:01"
                                  << "09:01’de";
        QTest::newRow("minute 2") << "09:02"
                                  << "09:02’de";
        QTest::newRow("minute 3") << "09:03"
                                  << "09:03’te";
        QTest::newRow("minute 4") << "09:04"
                                  << "09:04’te";
        QTest::newRow("minute 5") << "09:05"
                                  << "09:05’te";
        QTest::newRow("minute 6") << "09:06"
                                  << "09:06’da";
        QTest::newRow("minute 7") << "09:07"
                                  << "09:07’de";
        QTest::newRow("minute 8") << "09:08"
                                  << "09:08’de";
        QTest::newRow("minute 9") << "09:09"
                                  << "09:09’da";
        // 45 is read kırk beş, so beş decides: te.
        QTest::newRow("minute 45") << "10:45"
                                   << "10:45’te";
        // Round minutes, by their tens.
        QTest::newRow("minute 10") << "08:10"
                                   << "08:10’da";
        QTest::newRow("minute 20") << "08:20"
                                   << "08:20’de";
        QTest::newRow("minute 30") << "14:30"
                                   << "14:30’da";
        QTest::newRow("minute 40") << "17:40"
                                   << "17:40’ta";
        QTest::newRow("minute 50") << "08:50"
                                   << "08:50’de";
        // A full hour is read by its hour.
        QTest::newRow("midnight") << "00:00"
                                  << "00:00’da";
        // With no minutes to read, 09:00 goes by dokuz and takes da.
        QTest::newRow("hour 9") << "09:00"
                                << "09:00’da";
        QTest::newRow("hour 10") << "10:00"
                                 << "10:00’da";
        // Two-digit hours go by their last word: on iki gives de, on üç te, on altı da.
        QTest::newRow("hour 12") << "12:00"
                                 << "12:00’de";
        QTest::newRow("hour 13") << "13:00"
                                 << "13:00’te";
        QTest::newRow("hour 14") << "14:00"
                                 << "14:00’te";
        QTest::newRow("hour 16") << "16:00"
                                 << "16:00’da";
        QTest::newRow("hour 20") << "20:00"
                                 << "20:00’de";
        // Dative of every month.
        QTest::newRow("Ocak") << "2026-01-05"
                              << "5 Ocak’a";
        QTest::newRow("Şubat") << "2026-02-14"
                               << "14 Şubat’a";
        QTest::newRow("Mart") << "2026-03-08"
                              << "8 Mart’a";
        QTest::newRow("Nisan") << "2026-04-23"
                               << "23 Nisan’a";
        QTest::newRow("Mayıs") << "2026-05-01"
                               << "1 Mayıs’a";
        QTest::newRow("Haziran") << "2026-06-30"
                                 << "30 Haziran’a";
        QTest::newRow("Temmuz") << "2026-07-15"
                                << "15 Temmuz’a";
        QTest::newRow("Ağustos") << "2026-08-30"
                                 << "30 Ağustos’a";
        // The last vowel of Eylül and Ekim is a front one, hence e; the other ten months take a.
        QTest::newRow("Eylül") << "2026-09-09"
                               << "9 Eylül’e";
        QTest::newRow("Ekim") << "2025-10-03"
                              << "3 Ekim’e";
        QTest::newRow("Kasım") << "2026-11-10"
                               << "10 Kasım’a";
        QTest::newRow("Aralık") << "2026-12-31"
                                << "31 Aralık’a";
    }
    void suffixes() {
        QFETCH(QString, text);
        QFETCH(QString, worded);
        // One table serves two functions: a colon marks a time for atTime, and text without one is
        // a date for toDay.
        QCOMPARE(text.contains(u':') ? atTime(text) : toDay(text), worded);
    }

    // Turkish has two separate pairs, i with İ and ı with I. Case mapping without the Turkish rule
    // pairs i with I, so istanbul would come out as Istanbul.
    void turkishCase_data() {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cased");
        QTest::newRow("capital dotted i") << true << "istanbul"
                                          << "İstanbul";
        QTest::newRow("capital dotless ı") << true << "ısparta"
                                           << "Isparta";
        QTest::newRow("capital other letter") << true << "çarşamba"
                                              << "Çarşamba";
        // Only the first letter changes; the mixed case after it stays.
        QTest::newRow("capital keeps the rest") << true << "ankara iLİ"
                                                << "Ankara iLİ";
        QTest::newRow("capital of capital") << true << "İzmir"
                                            << "İzmir";
        QTest::newRow("capital of empty") << true << ""
                                          << "";
        QTest::newRow("lower dotless I") << false << "IŞIK"
                                         << "ışık";
        QTest::newRow("lower dotted İ") << false << "İZMİR"
                                        << "izmir";
        QTest::newRow("lower mixed") << false << "Iğdır İLİ"
                                     << "ığdır ili";
        QTest::newRow("lower of lower") << false << "çağrı"
                                        << "çağrı";
    }
    void turkishCase() {
        QFETCH(bool, upper);
        QFETCH(QString, text);
        QFETCH(QString, cased);
        QCOMPARE(upper ? capital(text) : lower(text), cased);
    }

    // Parts with a count of zero are left out, and none at all gives empty text. The last two
    // parts are joined by ve, an earlier one by a comma, as the row with 3, 1 and 2 shows.
    void countWords_data() {
        QTest::addColumn<int>("posts");
        QTest::addColumn<int>("reels");
        QTest::addColumn<int>("stories");
        QTest::addColumn<QString>("words");
        QTest::newRow("nothing") << 0 << 0 << 0 << "";
        QTest::newRow("reels only") << 0 << 2 << 0 << "2 Reels";
        QTest::newRow("one post") << 1 << 0 << 0 << "1 post";
        QTest::newRow("two parts") << 1 << 0 << 3 << "1 post ve 3 story";
        QTest::newRow("three parts") << 3 << 1 << 2 << "3 post, 1 Reels ve 2 story";
    }
    void countWords() {
        QFETCH(int, posts);
        QFETCH(int, reels);
        QFETCH(int, stories);
        QFETCH(QString, words);
        // The :: is needed because the test slot of the same name hides the free function inside
        // the class.
        QCOMPARE(::countWords(posts, reels, stories), words);
    }
};

QTEST_GUILESS_MAIN(TestTurkeyTime)
#include "test_turkey_time.moc"
