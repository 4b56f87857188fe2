/*
 * Checks plan items, item pages, catalogs and request bodies on their way from JSON text to
 * records and back. One table lists the item keys in wire order; itemJson turns it into text and
 * can swap or drop single keys, so an item test states only what differs from a valid item. The
 * results are compared as fields, whole records, written bytes or error text. Catalogs take a
 * shorter path: one test reads and rewrites each through a function pointer. Bodies are only
 * written, never read, and the enumeration table calls fromWire on words without a document.
 */
#include "contract/plan_models.h"
#include "wire_testing.h"

#include <QTest>
#include <map>
#include <optional>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(std::string)

namespace {

using Rewrite = QByteArray (*)(std::string_view);

constexpr std::string_view visualJson =
    R"({"look":"warm","strength":70,"bright":5,"contrast":-3,"highlights":0,"shadows":2,"warmth":12,)"
    R"("saturation":8,"hue":0,"vignette":10,"edge":0,"trend":"film","texture":"grain","texLevel":null})";

// Every key of an item in wire order with a value a service would send.
const std::vector<std::pair<std::string, std::string>>& itemKeys() {
    // A vector of pairs keeps the wire order, which a std::map would replace by sorted keys. The
    // values are raw JSON, with quotes where they are texts. The table is built once and handed
    // out by reference, so callers may combine iterators from separate calls.
    static const std::vector<std::pair<std::string, std::string>> keys{
        {"id", R"("i-101")"},
        {"ideaId", R"("idea-7")"},
        {"origin", R"("generated")"},
        {"sourceKey", R"("takvim-2026-05")"},
        {"designRef", "null"},
        {"templateKey", R"("tpl-soru")"},
        {"variant", R"("question")"},
        {"formatKey", R"("ig-post-45")"},
        {"type", R"("post")"},
        {"platformId", R"("instagram")"},
        {"slotKind", R"("feed")"},
        {"status", R"("ready")"},
        {"baseShelf", R"("vitrin")"},
        {"shelf", R"("library")"},
        {"inLibrary", "true"},
        {"unplanned", "false"},
        {"onPlan", "true"},
        {"done", "false"},
        {"special", "true"},
        {"date", R"("2026-05-19")"},
        {"time", R"("10:30")"},
        {"approvedAt", "null"},
        {"approvedBy", "null"},
        {"removedAt", "null"},
        {"title", R"("19 Mayıs’ı kutluyoruz")"},
        {"kicker", R"("Bayram")"},
        {"sub", "null"},
        {"caption", R"("Gençlik ve Spor Bayramı kutlu olsun! Bugün tüm içeceklerde %19 indirim…")"},
        {"alt", R"("Bayraklı fincanda türk kahvesi")"},
        {"firstComment", "null"},
        {"location", "true"},
        {"trial", "false"},
        {"facebook", "true"},
        {"hideLikes", "false"},
        {"commentsOff", "false"},
        {"shareToFeed", "true"},
        {"specialDayId", "12"},
        {"pageCount", "null"},
        {"samplePages", R"({"cover":"kapak.png","pages":[1,2,{"alt":null}]})"},
        {"photoPath", R"("photos/i-101.jpg")"},
        {"clipPath", "null"},
        {"mediaAssetId", R"("as-9")"},
        {"createdAt", R"("2026-05-01T09:00:00Z")"},
        {"updatedAt", R"("2026-05-02T07:15:00Z")"},
        {"tags", R"(["bayram","kahve"])"},
        {"collaborators", "[]"},
        {"visual", std::string(visualJson)},
    };
    return keys;
}

// The item with some values replaced; a replacement without a value drops the key.
std::string itemJson(const std::map<std::string, std::optional<std::string>>& changes = {}) {
    // For each key of the table there are three cases: no change keeps the default value, a change
    // with a value replaces it, and std::nullopt skips the key. So {"trial", "0"} writes a number
    // at trial, and {"visual", std::nullopt} leaves visual out, which is not the same as the text
    // null. A name in changes that the table lacks has no effect, so a misspelt key yields the
    // unchanged item.
    std::string text = "{";
    for (const auto& [key, value] : itemKeys()) {
        const auto change = changes.find(key);
        if (change != changes.end() && !change->second)
            continue;
        // Only the opening brace is there while the size is 1. Testing the text rather than the
        // loop position keeps the commas right even when the first key, id, is dropped.
        if (text.size() > 1)
            text += ',';
        text += '"' + key + "\":" + (change != changes.end() ? *change->second : value);
    }
    return text + "}";
}

// items holds objects joined by commas without brackets, and nextCursor is raw JSON, so a cursor
// needs its own quotes.
std::string pageJson(std::string_view items, std::string_view nextCursor) {
    return R"({"data":[)" + std::string(items) + R"(],"nextCursor":)" + std::string(nextCursor) + "}";
}

} // namespace

class TestPlanModels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void itemReadsAndWritesEveryFieldInOrder() {
        const std::string text = itemJson();
        const Item item = readRecord<Item>(text);
        QCOMPARE(item.title, std::string("19 Mayıs’ı kutluyoruz"));
        QCOMPARE(item.shelf, ItemShelf::libraryValue);
        QCOMPARE(item.specialDayId, std::optional<std::int64_t>(12));
        QVERIFY(!item.designRef);
        QCOMPARE(item.visual->trend, VisualTrend::film);
        QVERIFY(!item.visual->texLevel);

        const OrderedJson written = wire::toJson(item);
        // The count must follow the key table: a field added to Item needs an entry there, in its
        // wire position, and a new number here.
        QCOMPARE(written.size(), size_t(47));
        QCOMPARE(dump(written), QByteArray::fromStdString(text));

        // Keys in any order read to the same item.
        std::string reversed = "{";
        // rbegin and rend come from two calls, which works because itemKeys returns the same
        // static vector. The size test leaves out the comma before the first pair, so the text
        // starts with visual and ends with id.
        for (auto it = itemKeys().rbegin(); it != itemKeys().rend(); ++it)
            reversed += (reversed.size() > 1 ? ",\"" : "\"") + it->first + "\":" + it->second;
        QCOMPARE(readRecord<Item>(reversed + "}"), item);
    }

    // An integer field and a free-form field treat numbers differently: specialDayId turns 12.0
    // into 12, whereas samplePages gives 4.0 back as 4.0. These rows change one key and look only
    // at that key in the output.
    void itemFieldsWrittenBack_data() {
        QTest::addColumn<std::string>("key");
        QTest::addColumn<std::string>("received");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("integer as whole real")
            << std::string("specialDayId") << std::string("12.0") << QByteArray("12");
        QTest::newRow("negative integer")
            << std::string("pageCount") << std::string("-2") << QByteArray("-2");
        QTest::newRow("null record") << std::string("visual") << std::string("null") << QByteArray("null");
        QTest::newRow("any: null") << std::string("samplePages") << std::string("null") << QByteArray("null");
        QTest::newRow("any: array") << std::string("samplePages") << std::string(R"([3,"iki",[],{}])")
                                    << QByteArray(R"([3,"iki",[],{}])");
        QTest::newRow("any: string") << std::string("samplePages") << std::string(R"("1-3, 5")")
                                     << QByteArray(R"("1-3, 5")");
        QTest::newRow("any: integer") << std::string("samplePages") << std::string("4") << QByteArray("4");
        QTest::newRow("any: real keeps its form")
            << std::string("samplePages") << std::string("4.0") << QByteArray("4.0");
        // A free-form value keeps 2^64 - 1 digit by digit, although it exceeds the signed 64-bit
        // range.
        QTest::newRow("any: large unsigned")
            << std::string("samplePages") << std::string("18446744073709551615")
            << QByteArray("18446744073709551615");
        QTest::newRow("any: boolean")
            << std::string("samplePages") << std::string("false") << QByteArray("false");
        // z stands before a on purpose: writing through a container that sorts its keys would swap
        // them.
        QTest::newRow("any: keys keep their order")
            << std::string("samplePages") << std::string(R"({"z":1,"a":{"y":null,"b":"ç"}})")
            << QByteArray(R"({"z":1,"a":{"y":null,"b":"ç"}})");
    }
    void itemFieldsWrittenBack() {
        QFETCH(std::string, key);
        QFETCH(std::string, received);
        QFETCH(QByteArray, written);
        const Item item = readRecord<Item>(itemJson({{key, received}}));
        QCOMPARE(dump(wire::toJson(item)[key]), written);
    }

    void nullGivesNothing() {
        // For the free-form field null means an empty optional, just as for the nested record; no
        // JSON null is held.
        const Item item = readRecord<Item>(itemJson({{"samplePages", "null"}, {"visual", "null"}}));
        QVERIFY(!item.samplePages);
        QVERIFY(!item.visual);
    }

    void itemFormatErrors_data() {
        QTest::addColumn<std::string>("json");
        QTest::addColumn<QString>("message");
        // An optional value may be null, but its key must be present; std::nullopt drops the key
        // to show this.
        QTest::newRow("missing optional record")
            << itemJson({{"visual", std::nullopt}}) << "Item.visual is missing";
        QTest::newRow("missing any value")
            << itemJson({{"samplePages", std::nullopt}}) << "Item.samplePages is missing";
        QTest::newRow("integer as text") << itemJson({{"specialDayId", R"("12")"}}) << "expected an integer";
        QTest::newRow("integer with a fraction")
            << itemJson({{"specialDayId", "12.5"}}) << "expected an integer";
        QTest::newRow("boolean as number") << itemJson({{"trial", "0"}}) << "expected a boolean";
        QTest::newRow("required text null") << itemJson({{"caption", "null"}}) << "expected a string";
        // The first element is valid, so this fails only if each element is checked and not just
        // the first.
        QTest::newRow("text list holding a number")
            << itemJson({{"tags", R"(["a",1])"}}) << "expected a string";
        QTest::newRow("list as text") << itemJson({{"collaborators", R"("ayse")"}}) << "expected a list";
        QTest::newRow("record as list") << itemJson({{"visual", "[]"}}) << "expected an object";
        QTest::newRow("nested record missing a key")
            << itemJson({{"visual", R"({"look":"warm","strength":70})"}}) << "Visual.bright is missing";
        // Both keys are gone, and the error names id because fields are read in order and the
        // first exception ends the reading.
        QTest::newRow("first failure wins")
            << itemJson({{"id", std::nullopt}, {"visual", std::nullopt}}) << "Item.id is missing";
    }
    void itemFormatErrors() {
        QFETCH(std::string, json);
        QFETCH(QString, message);
        QCOMPARE(formatErrorOf([&] { readRecord<Item>(json); }), message);
    }

    void unknownWordsReadButCannotBeSent() {
        const Item item = readRecord<Item>(itemJson({{"status", R"("archived")"}}));
        QCOMPARE(item.status, ItemStatus::unknown);
        // The other enumerations in the item hold known words, so status alone stops the writing.
        // The message names the enumeration type and not the item field.
        QCOMPARE(stateErrorOf([&] { (void)wire::toJson(item); }),
                 QStringLiteral("ItemStatus.unknown cannot be sent"));
    }

    void enumerationWords_data() {
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("expected");
        // Casting to int lets one table hold many enumeration types, but it also lets a row pair
        // two different ones, so both sides must name the same type.
        const auto row = [](const char* name, auto read, auto expected) {
            QTest::newRow(name) << int(read) << int(expected);
        };
        using wire::fromWire;
        // A C++ name cannot start with a digit or hold a slash, so 4 / 5 becomes v45. The blanks
        // around the slash are part of the word, and 4/5 is unknown.
        row("aspect 4 / 5", fromWire<ContentFormatAspect>("4 / 5"), ContentFormatAspect::v45);
        row("aspect 16 / 9", fromWire<ContentFormatAspect>("16 / 9"), ContentFormatAspect::v169);
        row("aspect without blanks", fromWire<ContentFormatAspect>("4/5"), ContentFormatAspect::unknown);
        row("aspect as ratio", fromWire<ContentFormatAspect>("0.8"), ContentFormatAspect::unknown);
        row("confidence düşük", fromWire<SectorTimesConfidence>("düşük"), SectorTimesConfidence::dusuk);
        row("confidence as its name", fromWire<SectorTimesConfidence>("dusuk"),
            SectorTimesConfidence::unknown);
        // This prints like düşük but spells ü and ş as a letter followed by a combining mark. The
        // words are compared without Unicode normalisation, so it is unknown.
        row("confidence decomposed letters", fromWire<SectorTimesConfidence>("du\u0308s\u0327u\u0308k"),
            SectorTimesConfidence::unknown);
        row("confidence upper case", fromWire<SectorTimesConfidence>("DÜŞÜK"),
            SectorTimesConfidence::unknown);
        row("shelf library", fromWire<ItemShelf>("library"), ItemShelf::libraryValue);
        // Names that exist only in C++, such as libraryValue or respectfulNoSales, must not be
        // taken as words from the wire.
        row("shelf as its name", fromWire<ItemBaseShelf>("libraryValue"), ItemBaseShelf::unknown);
        row("tone with hyphens", fromWire<SpecialDayTone>("respectful-no-sales"),
            SpecialDayTone::respectfulNoSales);
        row("tone as its name", fromWire<SpecialDayTone>("respectfulNoSales"), SpecialDayTone::unknown);
        row("publish mode part", fromWire<ContentFormatPublishMode>("part"),
            ContentFormatPublishMode::partValue);
        row("status other case", fromWire<ItemStatus>("Ready"), ItemStatus::unknown);
        row("best any", fromWire<TimeWindowBest>("any"), TimeWindowBest::any);
    }
    void enumerationWords() {
        QFETCH(int, read);
        QFETCH(int, expected);
        QCOMPARE(read, expected);
    }

    void itemPages() {
        const std::string item = itemJson();
        const auto last = readRecord<ItemPage>(pageJson(item + "," + item, "null"));
        QCOMPARE(last.data.size(), size_t(2));
        QVERIFY(!last.nextCursor);

        // Each item of a page is its own: nulls, empty lists and other words in the next one keep
        // nothing of the item before, and the other way round.
        const std::string sparse = itemJson({{"kicker", "null"},
                                             {"samplePages", "null"},
                                             {"visual", "null"},
                                             {"tags", "[]"},
                                             {"status", R"("draft")"},
                                             {"pageCount", "3"}});
        const auto mixed = readRecord<ItemPage>(pageJson(item + "," + sparse + "," + item, "null"));
        QCOMPARE(mixed.data.size(), size_t(3));
        // Comparing with items read on their own shows any value carried over between neighbours.
        QCOMPARE(mixed.data[0], readRecord<Item>(item));
        QCOMPARE(mixed.data[1], readRecord<Item>(sparse));
        QCOMPARE(mixed.data[2], mixed.data[0]);
        QVERIFY(!mixed.data[1].visual && !mixed.data[1].kicker && mixed.data[1].tags.empty());

        // An empty list and a cursor can come together, so emptiness alone does not tell that no
        // page follows.
        const auto emptyWithCursor = readRecord<ItemPage>(pageJson("", R"("c-2")"));
        QVERIFY(emptyWithCursor.data.empty());
        QCOMPARE(emptyWithCursor.nextCursor, std::optional<std::string>("c-2"));

        // nextCursor may be null on a page, as above, but its key may not be left out.
        QCOMPARE(formatErrorOf([] { readRecord<ItemPage>(R"({"data":[]})"); }),
                 QStringLiteral("ItemPage.nextCursor is missing"));
        // One faulty item fails the whole page.
        QCOMPARE(formatErrorOf([&] {
                     readRecord<ItemPage>(pageJson(item + "," + itemJson({{"done", "null"}}), "null"));
                 }),
                 QStringLiteral("expected a boolean"));
    }

    void recordsCarryingAnItem() {
        const std::string item = itemJson();
        const auto event = readRecord<EventResult>(R"({"eventId":41.0,"item":)" + item + "}");
        QCOMPARE(event.eventId, 41);
        QCOMPARE(event.item.id, std::string("i-101"));
        QCOMPARE(formatErrorOf([] { readRecord<EventResult>(R"({"eventId":41})"); }),
                 QStringLiteral("EventResult.item is missing"));
        QCOMPARE(readRecord<ItemResult>(R"({"item":)" + item + "}").item, event.item);

        const std::string versions =
            R"([{"itemId":"i-102","ideaId":"idea-7","type":"reel","formatKey":"ig-reel"},)"
            R"({"itemId":"i-103","ideaId":"idea-7","type":"carousel","formatKey":"x"}])";
        const auto detail = readRecord<ItemDetail>(R"({"item":)" + item + R"(,"versions":)" + versions + "}");
        QCOMPARE(detail.versions.size(), size_t(2));
        QCOMPARE(detail.versions[0].type, IdeaVersionType::reel);
        // carousel is no word of IdeaVersionType, so that entry reads as unknown while the rest of
        // the detail is still read.
        QCOMPARE(detail.versions[1].type, IdeaVersionType::unknown);
    }

    void catalogsRoundTrip_data() {
        // A pointer to rewritten<T> hides the record type, so rows with different types share one
        // column and one test body. Each text is both input and expected output, so it must be
        // written compactly, in the record's key order, with null for empty fields.
        QTest::addColumn<Rewrite>("rewrite");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("locked days")
            << &rewritten<LockedDayList> << QByteArray(R"({"data":["2026-05-19","2026-05-20"]})");
        QTest::newRow("special days")
            << &rewritten<SpecialDayList>
            << QByteArray(R"({"data":[{"id":12,"startDate":"2026-05-19","endDate":"2026-05-19",)"
                          R"("name":"Atatürk’ü Anma, Gençlik ve Spor Bayramı","short":"19 Mayıs","kind":"national",)"
                          R"("tone":"celebrate","holiday":true,"halfFirst":false,"allSectors":true,)"
                          R"("idea":"Gençlere özel bir menü","sourceUrl":"https://example.org/19-mayis",)"
                          R"("sectorIds":[]},{"id":30,"startDate":"2026-05-26","endDate":"2026-05-30",)"
                          R"("name":"Kurban Bayramı","short":"Bayram","kind":"religious",)"
                          R"("tone":"respectful-no-sales","holiday":true,"halfFirst":true,"allSectors":false,)"
                          R"("idea":"Bayram tebriği","sourceUrl":"https://example.org/kurban",)"
                          R"("sectorIds":["cafe","restoran"]}]})");
        QTest::newRow("sector times")
            << &rewritten<SectorTimes>
            << QByteArray(R"({"sectorId":"cafe","basis":"Sektör ortalaması","confidence":"düşük","windows":[)"
                          R"({"dayKind":"weekday","from":"08:00","to":"10:00","best":"story"},)"
                          R"({"dayKind":"weekend","from":"11:30","to":"14:00","best":"any"}]})");
        QTest::newRow("platforms")
            << &rewritten<PlatformList>
            << QByteArray(R"({"data":[{"id":"instagram","name":"Instagram","live":true,"formats":[)"
                          R"({"key":"ig-post-45","platformId":"instagram","label":"Gönderi","contentType":"post",)"
                          R"("aspect":"4 / 5","publishMode":"auto","unit":null,"convertsTo":["ig-story"]},)"
                          R"({"key":"ig-story","platformId":"instagram","label":"Hikâye","contentType":"story",)"
                          R"("aspect":"9 / 16","publishMode":"part","unit":"kare","convertsTo":[]}]}]})");
    }
    void catalogsRoundTrip() {
        QFETCH(Rewrite, rewrite);
        QFETCH(QByteArray, json);
        // The temporary string from toStdString lives until the call has returned, which is long
        // enough for the string_view that the function takes.
        QCOMPARE(rewrite(json.toStdString()), json);
    }

    void catalogReading() {
        const auto days = readRecord<SpecialDayList>(
            R"({"data":[{"id":1,"startDate":"2026-01-01","endDate":"2026-01-01","name":"Yılbaşı","short":"Yılbaşı",)"
            R"("kind":"commercial","tone":"promo-friendly","holiday":true,"halfFirst":false,"allSectors":true,)"
            R"("idea":"","sourceUrl":"","sectorIds":[]}]})");
        // short is a C++ keyword, hence the underscore in the field name; the wire key and the
        // error message below keep short.
        QCOMPARE(days.data[0].short_, std::string("Yılbaşı"));
        QCOMPARE(days.data[0].tone, SpecialDayTone::promoFriendly);
        QCOMPARE(formatErrorOf([] {
                     readRecord<SpecialDayList>(
                         R"({"data":[{"id":1,"startDate":"a","endDate":"b","name":"c"}]})");
                 }),
                 QStringLiteral("SpecialDay.short is missing"));
        QCOMPARE(formatErrorOf([] {
                     readRecord<SectorTimes>(
                         R"({"sectorId":"cafe","basis":"b","confidence":"orta","windows":{}})");
                 }),
                 QStringLiteral("expected a list"));
    }

    void bodies_data() {
        // The bodies have different types, so each is already written to bytes here and the test
        // only compares two columns.
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("expected");
        // The braces fill date, time, via and until by position, and {} leaves a field empty.
        // Empty fields are left out of a body, where a received record would write null.
        QTest::newRow("approve from detail")
            << dump(wire::toJson(ApproveBody{{}, {}, ApproveBodyVia::detail, {}}))
            << QByteArray(R"({"via":"detail"})");
        QTest::newRow("approve with every field")
            << dump(wire::toJson(
                   ApproveBody{"2026-05-19", "10:30", ApproveBodyVia::todayCard, "2026-05-19T07:30:15Z"}))
            << QByteArray(
                   R"({"date":"2026-05-19","time":"10:30","via":"today_card","until":"2026-05-19T07:30:15Z"})");
        QTest::newRow("approve with a time only")
            << dump(wire::toJson(ApproveBody{{}, "18:00", ApproveBodyVia::daylist, {}}))
            << QByteArray(R"({"time":"18:00","via":"daylist"})");
        QTest::newRow("undo of an event")
            << dump(wire::toJson(UndoBody{41})) << QByteArray(R"({"undoOf":41})");
        QTest::newRow("empty undo") << dump(wire::toJson(UndoBody{})) << QByteArray("{}");
    }
    void bodies() {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, expected);
        QCOMPARE(written, expected);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here for the program to link.
QTEST_GUILESS_MAIN(TestPlanModels)
#include "test_plan_models.moc"
