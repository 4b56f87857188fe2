/*
 * Exports the calendar from the view model to a real file and lets a separate Python reader parse
 * it, so the checks rest on what another program understands and not on the raw text. Each test
 * starts from the same items and special days in a fake service, opens the plan, exports into a
 * temporary directory and compares the events as single lines. What such a reader hides, the
 * escaping and the exact place of the folds, is checked by calling the text functions directly.
 */
#include "cafe_workspace.h"
#include "service_stack.h"
#include "state/calendar_export.h"
#include "ui/takvim/takvim_view_model.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Long enough to fold several times, with every character that needs escaping.
const std::string caption = "Çiğ köfte değil; ılık, çıtır börek!\nŞubat’ın soğuğunda içinizi ısıtacak "
                            "menümüz: ıspanaklı, peynirli ve kıymalı çeşitlerle her gün taze. "
                            "Yol üstü uğrayın \\ kahvenizi de unutmayın.";

// Setting done is what marks the item as approved and so lets it into the export. Without a text
// the caption is empty, and the event is then expected to have no description.
Item approved(std::string id, std::string date, std::string time, std::string title, std::string text = {}) {
    Item item = makeItem(std::move(id), ItemType::post, std::move(date), std::move(time));
    item.done = true;
    item.title = std::move(title);
    item.caption = std::move(text);
    return item;
}

// A day with no sectors given applies to every sector; one with sectors is limited to them.
SpecialDay special(std::int64_t id, std::string first, std::string last, std::string name,
                   std::vector<std::string> sectors = {}) {
    SpecialDay day{};
    day.id = id;
    day.startDate = std::move(first);
    day.endDate = std::move(last);
    day.name = std::move(name);
    // Has to be read before the next line moves the vector away, after which it no longer tells
    // whether sectors were given.
    day.allSectors = sectors.empty();
    day.sectorIds = std::move(sectors);
    return day;
}

// The file as an independent reader sees it (see read_calendar.py).
bool readBack(const QString& path, QJsonObject& out) {
    // PYTHON and READ_CALENDAR are macros that the build has to define as string literals.
    QProcess python;
    python.start(QStringLiteral(PYTHON), {QStringLiteral(READ_CALENDAR), path});
    // A reader that cannot start, takes longer than 30 seconds or exits with an error ends here,
    // and its error output goes into the test log.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning("%s", python.readAllStandardError().constData());
        return false;
    }
    // Output that is not a JSON object turns into an empty one, which the next line reports as a
    // failure.
    out = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    return !out.isEmpty();
}

// One event in one line: its UID, start, end, summary, description and transparency.
QStringList eventLines(const QJsonObject& file) {
    // Keeps the order of the events in the file, so comparing the lines also checks that order. A
    // property the event lacks becomes "-", which keeps the six positions fixed.
    QStringList lines;
    for (const QJsonValue& value : file.value(QStringLiteral("events")).toArray()) {
        const QJsonObject event = value.toObject();
        QStringList fields;
        for (const char* name : {"uid", "dtstart", "dtend", "summary", "description", "transp"})
            fields << event.value(QLatin1String(name)).toString(QStringLiteral("-"));
        lines << fields.join(QStringLiteral(" | "));
    }
    return lines;
}

} // namespace

class TestCalendarExport : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;
    std::unique_ptr<TakvimViewModel> _takvim;
    // One directory serves all tests of the class and is deleted with the object, so exports under
    // the same name overwrite each other.
    QTemporaryDir _dir;

    void open() {
        wait(_s->plan.open(cafe()));
        QCOMPARE(_s->plan.phase(), LoadPhase::ready);
    }
    // Returns the path whether or not the export worked; callers find that out from the toast or
    // by reading the file back.
    QString exported(const QString& name) {
        const QString path = _dir.filePath(name);
        _takvim->exportCalendar(QUrl::fromLocalFile(path));
        return path;
    }
    // No toast reads as an empty string, so a comparison fails cleanly instead of following a null
    // value.
    QString toast() const { return _s->plan.toast().value() ? _s->plan.toast().value()->message : QString(); }

private Q_SLOTS:
    void init() {
        QVERIFY(_dir.isValid());
        _s = std::make_unique<ServiceStack>(mondayMorning());
        _s->signIn();
        _takvim = std::make_unique<TakvimViewModel>(_s->plan);
        // The items sit on the edges of the two weeks. Counting today, 2 March, as the first day,
        // 15 March is the fourteenth and still goes in, while 16 March and yesterday stay out. The
        // last one has a fitting date but is not approved.
        _s->service.put({approved("today", "2026-03-02", "12:00", "Bahar menüsü; yeni, taze", caption),
                         approved("last", "2026-03-15", "19:30", "Haftanın son Reels’i"),
                         approved("beyond", "2026-03-16", "12:00", "Çok ileride"),
                         approved("past", "2026-03-01", "12:00", "Dün"),
                         makeItem("waiting", ItemType::post, "2026-03-03", "12:00")});
        // Two days fall in March and apply to everyone, one is limited to pharmacies and must not
        // reach a cafe, and one belongs to April, for the row that moves the view.
        _s->service.world.catalog.specialDays = {
            special(8, "2026-03-08", "2026-03-08", "Dünya Kadınlar Günü"),
            special(20, "2026-03-20", "2026-03-22", "Ramazan Bayramı"),
            special(14, "2026-03-14", "2026-03-14", "Eczacılık Günü", {"pharmacy"}),
            special(23, "2026-04-23", "2026-04-23", "Ulusal Egemenlik ve Çocuk Bayramı")};
    }
    void cleanup() {
        _takvim.reset();
        _s.reset();
    }

    // The next two weeks' approved items and the special days of the month on view, as a calendar
    // program reads them back.
    void exportsQueueAndSpecialDays_data() {
        QTest::addColumn<int>("shift");
        QTest::addColumn<QStringList>("events");
        // Times are planned in local time and read back in UTC, three hours earlier: 12:00 becomes
        // 09:00. An event lasts 15 minutes, so it ends at 09:15.
        const QString today = QStringLiteral("item-today.w1@quorvanel | 2026-03-02T09:00:00+00:00 | "
                                             "2026-03-02T09:15:00+00:00 | Bahar menüsü; yeni, taze | ") +
                              QString::fromStdString(caption) + QStringLiteral(" | -");
        const QString last = QStringLiteral("item-last.w1@quorvanel | 2026-03-15T16:30:00+00:00 | "
                                            "2026-03-15T16:45:00+00:00 | Haftanın son Reels’i | - | -");
        // Special days are whole days, and their end is the first day after them: 20 to 22 March
        // ends on the 23rd, and a single day on the 8th ends on the 9th. TRANSPARENT means they do
        // not mark the time as busy.
        QTest::newRow("this month")
            << 0
            << QStringList{
                   today, last,
                   "special-8.w1@quorvanel | date 2026-03-08 | date 2026-03-09 | Dünya Kadınlar Günü | - | "
                   "TRANSPARENT",
                   "special-20.w1@quorvanel | date 2026-03-20 | date 2026-03-23 | Ramazan Bayramı | - | "
                   "TRANSPARENT"};
        // Moving the view swaps the special days but leaves the items alone, since the two weeks
        // are counted from today and not from the month on view.
        QTest::newRow("next month") << 1
                                    << QStringList{
                                           today, last,
                                           "special-23.w1@quorvanel | date 2026-04-23 | date 2026-04-24 | "
                                           "Ulusal Egemenlik ve Çocuk Bayramı | - | TRANSPARENT"};
    }
    void exportsQueueAndSpecialDays() {
        QFETCH(int, shift);
        QFETCH(QStringList, events);
        open();
        _takvim->shift(shift);
        const QString path = exported(QStringLiteral("plan.ics"));
        QCOMPARE(toast(), QStringLiteral("Takvim dosyası kaydedildi: ") + QDir::toNativeSeparators(path));

        QJsonObject file;
        QVERIFY(readBack(path, file));
        const QJsonObject calendar = file.value(QStringLiteral("calendar")).toObject();
        QCOMPARE(calendar.value(QStringLiteral("version")).toString(), QStringLiteral("2.0"));
        QCOMPARE(calendar.value(QStringLiteral("calscale")).toString(), QStringLiteral("GREGORIAN"));
        QVERIFY(!calendar.value(QStringLiteral("prodid")).toString().isEmpty());
        QCOMPARE(eventLines(file), events);
        // The clock is fixed, so the time of writing can be compared exactly, and it is the same
        // for each event.
        for (const QJsonValue& event : file.value(QStringLiteral("events")).toArray())
            QCOMPARE(event.toObject().value(QStringLiteral("dtstamp")).toString(),
                     QStringLiteral("2026-03-02T07:00:00+00:00"));

        // The caption folds: every line within 75 octets, each whole UTF-8, each ended by CRLF.
        QVERIFY(file.value(QStringLiteral("continuations")).toInt() >= 2);
        QVERIFY(file.value(QStringLiteral("longestLine")).toInt() <= 75);
        QCOMPARE(file.value(QStringLiteral("brokenLines")).toInt(), 0);
        QCOMPARE(file.value(QStringLiteral("bareLineEnds")).toBool(), false);
    }

    // Importing a later file updates the events of an earlier one, even of an item moved meanwhile.
    void uidsStayAcrossExports() {
        open();
        QJsonObject before;
        QVERIFY(readBack(exported(QStringLiteral("first.ics")), before));

        // A reference into the service, so the changes below alter the item that the next refresh
        // delivers.
        Item& moved = _s->service.item("last");
        moved.date = "2026-03-10";
        moved.time = "09:00";
        _s->service.put({approved("new", "2026-03-04", "12:00", "Yeni")});
        wait(_s->plan.refresh());
        QJsonObject after;
        QVERIFY(readBack(exported(QStringLiteral("second.ics")), after));

        // Maps each item's UID to its start and skips the special days, whose UIDs begin
        // differently.
        const auto starts = [](const QJsonObject& file) {
            QMap<QString, QString> byUid;
            for (const QJsonValue& value : file.value(QStringLiteral("events")).toArray()) {
                const QJsonObject event = value.toObject();
                if (event.value(QStringLiteral("uid")).toString().startsWith(QStringLiteral("item-")))
                    byUid.insert(event.value(QStringLiteral("uid")).toString(),
                                 event.value(QStringLiteral("dtstart")).toString());
            }
            return byUid;
        };
        // Starts from the first file's UIDs, so a UID that changed between the exports would show
        // up as a difference. The moved item keeps its key and gets 06:00 UTC for its new 09:00;
        // the added item brings a new key.
        QMap<QString, QString> expected = starts(before);
        expected[QStringLiteral("item-last.w1@quorvanel")] = QStringLiteral("2026-03-10T06:00:00+00:00");
        expected[QStringLiteral("item-new.w1@quorvanel")] = QStringLiteral("2026-03-04T09:00:00+00:00");
        QCOMPARE(starts(after), expected);
    }

    void failedWriteSaysSo() {
        open();
        // Has to be registered before the export. It also makes the test fail if the warning does
        // not come.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("calendar export to .* failed")));
        // The folder "missing" does not exist, so the file cannot be created there.
        const QString path = exported(QStringLiteral("missing/plan.ics"));
        QCOMPARE(toast(), QStringLiteral("Takvim dosyası kaydedilemedi: ") + QDir::toNativeSeparators(path));
        QVERIFY(!QFile::exists(path));
    }

    // What a reader cannot tell apart: an unescaped comma or semicolon reads back the same.
    void escaping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("comma, semicolon, backslash") << "a,b;c\\d"
                                                     << "a\\,b\\;c\\\\d";
        // The pair \r\n counts as one break, so three breaks in the input give three escapes and
        // not four.
        QTest::newRow("line breaks of every kind") << "a\nb\r\nc\rd"
                                                   << "a\\nb\\nc\\nd";
        QTest::newRow("control characters dropped, tab kept") << QString("a\x01\tb") << "a\tb";
        QTest::newRow("Turkish letters kept") << "Çığ ŞÖ"
                                              << "Çığ ŞÖ";
    }
    void escaping() {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(calendarText(text), escaped);
    }

    // Where a line folds: what a reader that unfolds everything never shows.
    void folding_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("folded");
        const QByteArray a75(75, 'A');
        const QByteArray a74(74, 'A');
        // The limit of 75 leaves out the closing CRLF, so a line of exactly 75 octets is not
        // folded.
        QTest::newRow("75 octets on one line") << a75 << a75 + "\r\n";
        QTest::newRow("76 octets fold") << a75 + "B" << a75 + "\r\n B\r\n";
        // The leading space counts towards the 75, which leaves 74 for content: 150 octets split
        // into 75, 74 and 1.
        QTest::newRow("continuations hold 74 octets")
            << a75 + a74 + "B" << a75 + "\r\n " + a74 + "\r\n B\r\n";
        // The letter takes two octets and would end at 76, so the first line stops at 74 rather
        // than cut it in half.
        QTest::newRow("two-octet letter at the edge moves whole") << a74 + "ş" + "B" << a74 + "\r\n şB\r\n";
        // The second line holds its space and 73 letters, 74 in all. The sign's three octets would
        // make 77, so it starts a third line.
        QTest::newRow("three-octet sign at a continuation's edge")
            << a75 + QByteArray(73, 'A') + "€" << a75 + "\r\n " + QByteArray(73, 'A') + "\r\n €\r\n";
    }
    void folding() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, folded);
        QCOMPARE(calendarLine(line), folded);
    }
};

QTEST_GUILESS_MAIN(TestCalendarExport)
#include "test_calendar_export.moc"
