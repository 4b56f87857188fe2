/*
 * Checks that brand records pass from JSON text to C++ values and back without losing key order,
 * number form or free-form content. Small builders nest inside one another: colours go into an
 * identity, and the identity, kit, voice, website and assets go into a bundle, so a test can put
 * one odd fragment deep inside an otherwise valid answer. Tests read the text into a record and
 * check fields or error messages; the round trips also compare the written bytes. The fixtures
 * therefore have to keep the key order and compact spacing of the writer.
 */
#include "contract/brand_models.h"
#include "wire_testing.h"

#include <QTest>
#include <variant>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(wire::Number)

namespace {

constexpr std::string_view assetJson =
    R"({"id":"as-1","kind":"logo","originalName":"logo-kahve-duragi.svg","mime":"image/svg+xml","bytes":18344,)"
    R"("createdAt":"2026-03-02T08:00:00Z","url":"https://cdn.example.org/as-1.svg"})";

std::string colourJson(std::string_view share, std::string_view chroma = "0.41") {
    // Both numbers go in as raw JSON, so a test can pass 1, 1.0 or a quoted text. The std::string
    // copies give the + operators a type they can join.
    return R"({"hex":"#7A3E1D","share":)" + std::string(share) + R"(,"chroma":)" + std::string(chroma) +
           R"(,"gradientEnd":false})";
}

std::string identityJson(std::string_view colours) {
    return R"({"source":"upload","primary":"#7A3E1D","secondary":"#F2E6D8","paletteVersion":3,)"
           R"("logoLayout":"yatay","logoFont":"poppins","logoSymbol":null,"logoAsset":)" +
           std::string(assetJson) + R"(,"reading":{"kind":"two","background":"#FFFFFF","colours":)" +
           std::string(colours) + "}}";
}

std::string kitJson(std::string_view studioState, std::string_view font = R"("pair-clean")") {
    return R"({"seed":"#7A3E1D","candidate":"given","finish":"matte","radius":"soft","space":"balanced","font":)" +
           std::string(font) + R"(,"cornerPx":12,"studioState":)" + std::string(studioState) +
           R"(,"studioDraft":null,"settledSeed":"#7A3E1D","settledSecondary":"#F2E6D8","settledDark":"#2B1A10",)"
           R"("settledLight":"#FFF8F0","settledMiddle":null,"headingFamily":"Poppins","bodyFamily":"Inter",)"
           R"("engineVersion":"kit-4","accepted":"as-is","settledAt":"2026-03-03T10:00:00Z",)"
           R"("updatedAt":"2026-03-03T10:00:00Z"})";
}

constexpr std::string_view voiceJson =
    R"({"card":"Samimi ve sıcak; mahallenin kahvecisi gibi konuşur.","temperature":4,"distance":2,"energy":3,)"
    R"("humour":2,"confidence":4,"answer":null,"sampleCard":"Günaydın! Demlik hazır ☕","engineVersion":"voice-2",)"
    R"("accepted":"skipped","decidedAt":"2026-03-04T12:00:00Z"})";

constexpr std::string_view websiteJson =
    R"({"primary":"#7A3E1D","secondary":null,"status":"read","readAt":"2026-03-01T09:30:00Z"})";

// Mixes an object, a list, a real, a boolean and null, so a lost order, nesting level or number
// form would show. It has no blanks because it is compared with compact output.
constexpr std::string_view nestedStudio = R"({"step":3,"picked":["a",{"hue":12.5,"on":true}],"notes":null})";

std::string bundleJson(std::string_view voice, std::string_view identity, std::string_view kit,
                       std::string_view website, std::string_view assets) {
    return R"({"workspaceId":"w1","name":"Kahve Durağı","sectorId":"cafe","subSectorId":null,"revision":9,)"
           R"("voice":)" +
           std::string(voice) + R"(,"identity":)" + std::string(identity) + R"(,"kit":)" + std::string(kit) +
           R"(,"website":)" + std::string(website) + R"(,"assets":)" + std::string(assets) + "}";
}

std::string fullBundle() {
    // The first colour holds reals (0.25 and 0.41), the second integers (1 and 0), so both number
    // forms pass through the same fields.
    return bundleJson(voiceJson, identityJson("[" + colourJson("0.25") + "," + colourJson("1", "0") + "]"),
                      kitJson(nestedStudio), websiteJson, "[" + std::string(assetJson) + "]");
}

} // namespace

class TestBrandModels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bundleReadsAndWritesEveryFieldInOrder() {
        const std::string text = fullBundle();
        const BrandBundle bundle = readRecord<BrandBundle>(text);
        QCOMPARE(bundle.kit->font, BrandKitFont::pairClean);
        QCOMPARE(bundle.kit->accepted, BrandKitAccepted::asIs);
        QCOMPARE(bundle.identity->logoAsset->mime, AssetMime::imageSvgXml);
        QCOMPARE(bundle.identity->reading->colours[0].share, wire::Number(0.25));
        // The explicit std::int64_t picks the integer form of wire::Number; a real 1.0 is held and
        // written differently, as the number table below shows.
        QCOMPARE(bundle.identity->reading->colours[1].share, wire::Number(std::int64_t(1)));
        QCOMPARE(bundle.voice->accepted, BrandVoiceAccepted::skipped);
        QCOMPARE(bundle.website->status, WebsiteReadingStatus::read);
        QCOMPARE(dump(wire::toJson(bundle)), QByteArray::fromStdString(text));
    }

    void emptyPartsRead() {
        // An absent part travels as null in both directions, whereas having no assets travels as
        // an empty list.
        const auto bundle = readRecord<BrandBundle>(bundleJson("null", "null", "null", "null", "[]"));
        QVERIFY(!bundle.voice && !bundle.identity && !bundle.kit && !bundle.website);
        QVERIFY(bundle.assets.empty());
        QCOMPARE(dump(wire::toJson(bundle)),
                 QByteArray(
                     R"({"workspaceId":"w1","name":"Kahve Durağı","sectorId":"cafe","subSectorId":null,)"
                     R"("revision":9,"voice":null,"identity":null,"kit":null,"website":null,"assets":[]})"));

        // A JSON null in a free-form field counts as no value rather than as a held null.
        const auto kit = readRecord<BrandKit>(kitJson("null"));
        QVERIFY(!kit.studioState);
        QVERIFY(!kit.studioDraft);
    }

    void studioStateComesBackUnchanged() {
        const auto kit = readRecord<BrandKit>(kitJson(nestedStudio));
        QVERIFY(kit.studioState);
        // The indexed value lives inside the temporary that toJson returns, so it has to be dumped
        // within the same expression.
        QCOMPARE(dump(wire::toJson(kit)["studioState"]),
                 QByteArray(nestedStudio.data(), nestedStudio.size()));
    }

    // Each row gives the received text, the value held for it and the text written. The form is
    // kept, not the spelling: 1 stays an integer, 1.0 stays a real with its .0, but 2.5e-1 comes
    // back as 0.25.
    void numbersKeepTheirForm_data() {
        QTest::addColumn<std::string>("received");
        QTest::addColumn<wire::Number>("held");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("real") << std::string("0.25") << wire::Number(0.25) << QByteArray("0.25");
        QTest::newRow("integer") << std::string("1") << wire::Number(std::int64_t(1)) << QByteArray("1");
        QTest::newRow("whole real") << std::string("1.0") << wire::Number(1.0) << QByteArray("1.0");
        QTest::newRow("negative integer")
            << std::string("-7") << wire::Number(std::int64_t(-7)) << QByteArray("-7");
        QTest::newRow("exponent") << std::string("2.5e-1") << wire::Number(0.25) << QByteArray("0.25");
        // 2^64 - 1 does not fit a signed 64-bit integer and is held as a double. The nearest
        // double is 2^64, so the exact digits are lost and the short form 1.8446744073709552e+19
        // is written.
        QTest::newRow("beyond signed range")
            << std::string("18446744073709551615") << wire::Number(18446744073709551615.0)
            << QByteArray("1.8446744073709552e+19");
    }
    void numbersKeepTheirForm() {
        QFETCH(std::string, received);
        QFETCH(wire::Number, held);
        QFETCH(QByteArray, written);
        const auto colour = readRecord<LogoColour>(colourJson(received));
        QCOMPARE(colour.share, held);
        QCOMPARE(dump(wire::toJson(colour)["share"]), written);
    }

    void formatErrors_data() {
        QTest::addColumn<std::string>("json");
        QTest::addColumn<QString>("message");
        // Puts the value inside a colour, within a reading, an identity and a bundle, so the error
        // has to come up unchanged through each level.
        const auto withShare = [](std::string_view share) {
            return bundleJson("null", identityJson("[" + colourJson(share) + "]"), "null", "null", "[]");
        };
        QTest::newRow("missing kit")
            << std::string(R"({"workspaceId":"w1","name":"n","sectorId":"cafe",)"
                           R"("subSectorId":null,"revision":1,"voice":null,"identity":null})")
            << "BrandBundle.kit is missing";
        QTest::newRow("share as text") << withShare(R"("0.25")") << "expected a number";
        QTest::newRow("share null") << withShare("null") << "expected a number";
        QTest::newRow("share boolean") << withShare("true") << "expected a number";
        QTest::newRow("chroma as list")
            << bundleJson("null", identityJson("[" + colourJson("1", "[]") + "]"), "null", "null", "[]")
            << "expected a number";
        // Free-form fields accept null, but the key must be there. The keys up to cornerPx are
        // filled in so that reading gets as far as studioState.
        QTest::newRow("missing any value")
            << bundleJson("null", "null",
                          R"({"seed":"#000000","candidate":"style","finish":"vivid","radius":"round",)"
                          R"("space":"airy","font":"plain","cornerPx":0,"studioDraft":null})",
                          "null", "[]")
            << "BrandKit.studioState is missing";
        QTest::newRow("byte count as real") << bundleJson("null", "null", "null", "null",
                                                          R"([{"id":"a","kind":"image","originalName":null,)"
                                                          R"("mime":"image/png","bytes":10.5}])")
                                            << "expected an integer";
    }
    void formatErrors() {
        QFETCH(std::string, json);
        QFETCH(QString, message);
        QCOMPARE(formatErrorOf([&] { readRecord<BrandBundle>(json); }), message);
    }

    void enumerationWords_data() {
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("expected");
        // The rows mix several enumeration types, while a column has one type, so both sides
        // become int. The cast drops the type, so a row must compare values of the same
        // enumeration; a mismatch is printed as two numbers.
        const auto row = [](const char* name, auto read, auto expected) {
            QTest::newRow(name) << int(read) << int(expected);
        };
        using wire::fromWire;
        row("mime svg", fromWire<AssetMime>("image/svg+xml"), AssetMime::imageSvgXml);
        // Words are matched exactly: no case folding, no stripping of parameters, and the C++ name
        // pairClean is not accepted in place of pair-clean.
        row("mime upper case", fromWire<AssetMime>("IMAGE/PNG"), AssetMime::unknown);
        row("mime with a parameter", fromWire<AssetMime>("image/svg+xml; charset=utf-8"), AssetMime::unknown);
        row("mime pdf", fromWire<AssetMime>("application/pdf"), AssetMime::applicationPdf);
        row("font with a hyphen", fromWire<BrandKitFont>("pair-clean"), BrandKitFont::pairClean);
        row("font as its name", fromWire<BrandKitFont>("pairClean"), BrandKitFont::unknown);
        row("font pair-bold", fromWire<BrandKitFont>("pair-bold"), BrandKitFont::pairBold);
        row("accepted as-is", fromWire<BrandVoiceAccepted>("as-is"), BrandVoiceAccepted::asIs);
        row("accepted as its name", fromWire<BrandKitAccepted>("asIs"), BrandKitAccepted::unknown);
        row("asset kind post_media", fromWire<AssetKind>("post_media"), AssetKind::postMedia);
        row("logo font source", fromWire<BrandIdentityLogoFont>("source"), BrandIdentityLogoFont::source);
    }
    void enumerationWords() {
        QFETCH(int, read);
        QFETCH(int, expected);
        QCOMPARE(read, expected);
    }

    void unknownMimeCannotBeSent() {
        std::string text(assetJson);
        // 13 is the length of image/svg+xml. If the fixture no longer held that text, find would
        // return npos and replace would throw std::out_of_range.
        text.replace(text.find("image/svg+xml"), 13, "image/svg+xml; charset=utf-8");
        const auto asset = readRecord<Asset>(text);
        QCOMPARE(asset.mime, AssetMime::unknown);
        QCOMPARE(stateErrorOf([&] { (void)wire::toJson(asset); }),
                 QStringLiteral("AssetMime.unknown cannot be sent"));
    }
};

QTEST_GUILESS_MAIN(TestBrandModels)
#include "test_brand_models.moc"
