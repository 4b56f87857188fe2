/*
 * Feeds account answers as JSON text through the wire layer and checks the records, the error
 * messages and the bytes that come out. Helpers build an answer as text, parse it into a record,
 * and turn a thrown format error into a string, so that good and faulty input can be compared in
 * the same way. Faulty input surfaces as wire::FormatError while reading; a value without a wire
 * word surfaces as wire::StateError while writing. Each test builds its own input, so the tests
 * share no mutable state and need no order.
 */
#include "contract/account_models.h"

#include <QTest>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(WorkspaceSummaryRole)

namespace {

// The trailing comma belongs to the fragment: a replacement must bring its own comma, or leave out
// both key and comma, or the object no longer parses.
constexpr std::string_view named = R"("displayName":"Ayşe Kaya",)";

// A complete `Me` answer with some parts replaced.
std::string meJson(std::string_view displayName = named, std::string_view onboardingStep = "2",
                   std::string_view role = R"("owner")", std::string_view deletionPending = "false") {
    // Replacements go in as raw JSON without escaping, so a text value must carry its own quotes:
    // a bare 3 puts a number at role, "owner" with its quotes a string.
    std::string text = R"({"userId":"u1",)";
    text += displayName;
    text +=
        R"("preferences":{"theme":"dark","charKeys":true,"studioTourSeenAt":null,"contentTourSeenAt":null},)";
    text += R"("workspaces":[{"id":"w1","name":"Kahve Durağı","role":)";
    text += role;
    text += R"(,"onboardingStep":)";
    text += onboardingStep;
    text += R"(,"onboardingCompletedAt":"2026-01-05T10:00:00Z","planStartDate":null,"revision":7,)";
    text += R"("deletionPending":)";
    text += deletionPending;
    text += "}],\"extra\":{\"ignored\":[1,2]}}";
    return text;
}

Me readMe(const std::string& text) {
    // The parsed document is a temporary that ends with this statement, yet the tests use the
    // record afterwards, so the record must own its texts.
    return wire::fromJson<Me>(JsonObject::parse(text));
}

// Only wire::FormatError is turned into text; another exception leaves the function. A read that
// succeeds gives a marker that matches none of the expected messages, so it fails the comparison.
QString formatErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const wire::FormatError& error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("(no error)");
}

QByteArray dump(const OrderedJson& json) {
    return QByteArray::fromStdString(json.dump());
}

} // namespace

class TestAccountModels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsACompleteAnswer() {
        const Me me = readMe(meJson());
        QCOMPARE(me.userId, std::string("u1"));
        QCOMPARE(me.displayName.value(), std::string("Ayşe Kaya"));
        QCOMPARE(me.preferences.theme, std::optional(PreferencesTheme::dark));
        QVERIFY(!me.preferences.studioTourSeenAt);
        QCOMPARE(me.workspaces.size(), size_t(1));
        QCOMPARE(me.workspaces[0].role, WorkspaceSummaryRole::owner);
        QCOMPARE(me.workspaces[0].onboardingStep, 2);
        QCOMPARE(me.workspaces[0].revision, 7);

        // A key that is present with null reads as nothing.
        QVERIFY(!readMe(meJson(R"("displayName":null,)")).displayName);
    }

    // A key that is absent and a key with the wrong type fail differently: the first is reported
    // with record and key name, the second only with the expected type. Qt Test runs formatErrors
    // once for each row added here.
    void formatErrors_data() {
        QTest::addColumn<std::string>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing key") << meJson("") << "Me.displayName is missing";
        QTest::newRow("real with a fraction") << meJson(named, "2.5") << "expected an integer";
        QTest::newRow("integer as text") << meJson(named, R"("2")") << "expected an integer";
        QTest::newRow("null integer") << meJson(named, "null") << "expected an integer";
        QTest::newRow("boolean as number") << meJson(named, "2", R"("owner")", "0") << "expected a boolean";
        QTest::newRow("boolean as text")
            << meJson(named, "2", R"("owner")", R"("false")") << "expected a boolean";
        QTest::newRow("enumeration not text") << meJson(named, "2", "3") << "expected a string";
        QTest::newRow("required text null") << std::string(R"({"userId":null})") << "expected a string";
        QTest::newRow("list as object")
            << std::string(R"({"userId":"u","displayName":null,"preferences":{"theme":null,"charKeys":false,)"
                           R"("studioTourSeenAt":null,"contentTourSeenAt":null},"workspaces":{}})")
            << "expected a list";
        QTest::newRow("record list holding a number")
            << std::string(R"({"userId":"u","displayName":null,"preferences":{"theme":null,"charKeys":false,)"
                           R"("studioTourSeenAt":null,"contentTourSeenAt":null},"workspaces":[1]})")
            << "expected an object";
        // workspaces is missing too, but the nested record fails first, and its message names
        // Preferences rather than a path from Me.
        QTest::newRow("nested record missing a key")
            << std::string(R"({"userId":"u","displayName":null,"preferences":{"theme":null}})")
            << "Preferences.charKeys is missing";
        QTest::newRow("empty answer") << std::string("{}") << "Me.userId is missing";
    }
    void formatErrors() {
        QFETCH(std::string, json);
        QFETCH(QString, message);
        QCOMPARE(formatErrorOf([&] { readMe(json); }), message);
    }

    void workspaceListsAndNumbers() {
        const auto workspace = [](std::string_view audiences, std::string_view step) {
            std::string text =
                R"({"id":"w","name":"n","sectorId":"cafe","subSectorId":null,"businessRole":"agency",)"
                R"("websiteUrl":null,"planStartDate":"2026-03-02","onboardingStep":)";
            text += step;
            text += R"(,"onboardingCompletedAt":null,"revision":1,"updatedAt":"t","audiences":)";
            text += audiences;
            text += R"(,"values":["sıcak"],"deletionPending":false})";
            return wire::fromJson<Workspace>(JsonObject::parse(text));
        };
        // A real without a fraction counts as an integer, so 2.0 reads as 2, while 2.5 fails in
        // the table above.
        QCOMPARE(workspace(R"(["öğrenciler","aileler"])", "2.0").onboardingStep, 2);
        QCOMPARE(workspace(R"([])", "-3").onboardingStep, -3);
        QCOMPARE(workspace(R"(["a"])", "2").businessRole, WorkspaceBusinessRole::agency);
        QCOMPARE(formatErrorOf([&] { workspace("[1]", "2"); }), QStringLiteral("expected a string"));
        // This is 2^64 - 1, above the signed 64-bit maximum; it must be refused rather than wrap
        // to -1.
        QCOMPARE(formatErrorOf([&] { workspace("[]", "18446744073709551615"); }),
                 QStringLiteral("expected an integer"));
    }

    void enumerations_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<WorkspaceSummaryRole>("role");
        QTest::newRow("owner") << "owner" << WorkspaceSummaryRole::owner;
        QTest::newRow("member") << "member" << WorkspaceSummaryRole::member;
        QTest::newRow("unknown word") << "admin" << WorkspaceSummaryRole::unknown;
        QTest::newRow("other case") << "Owner" << WorkspaceSummaryRole::unknown;
        QTest::newRow("padded") << " owner" << WorkspaceSummaryRole::unknown;
        QTest::newRow("empty") << "" << WorkspaceSummaryRole::unknown;
    }
    void enumerations() {
        QFETCH(QString, word);
        QFETCH(WorkspaceSummaryRole, role);
        QCOMPARE(wire::fromWire<WorkspaceSummaryRole>(word.toStdString()), role);
    }

    // Reading takes a new word as unknown, and the enumeration value no longer holds the original
    // text, so there is nothing right to write back. Writing throws instead of sending a guess.
    void unknownCannotBeWrittenBack() {
        const Me me = readMe(meJson(named, "2", R"("admin")"));
        QCOMPARE(me.workspaces[0].role, WorkspaceSummaryRole::unknown);
        try {
            (void)wire::toJson(me);
            QFAIL("an unknown word was written");
        } catch (const wire::StateError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("WorkspaceSummaryRole.unknown cannot be sent"));
        }
    }

    void receivedRecordsWriteEveryFieldInOrder() {
        // The keys arrive shuffled and leave in the record's fixed order, beginning with provider;
        // empty fields are written as null, not dropped.
        const auto card = wire::fromJson<ConnectionCard>(JsonObject::parse(
            R"({"connectedAt":null,"status":null,"account":"@kahve","connectionId":"c1","availability":"available",)"
            R"("provider":"instagram"})"));
        QVERIFY(!card.status);
        QCOMPARE(dump(wire::toJson(card)),
                 QByteArray(R"({"provider":"instagram","availability":"available","connectionId":"c1",)"
                            R"("account":"@kahve","status":null,"connectedAt":null})"));
        const auto reauth = wire::fromJson<ConnectionCard>(JsonObject::parse(
            R"({"provider":"canva","availability":"soon","connectionId":null,"account":null,"status":"needs_reauth",)"
            R"("connectedAt":null})"));
        QCOMPARE(reauth.status, std::optional(ConnectionCardStatus::needsReauth));

        // Reading what was written gives the same record back.
        const Me me = readMe(meJson());
        QCOMPARE(readMe(wire::toJson(me).dump()), me);
    }

    void bodies() {
        // A body without values becomes {}, whereas a received record writes its empty fields as
        // null.
        QCOMPARE(dump(wire::toJson(HandoffBody{})), QByteArray("{}"));
        QCOMPARE(dump(wire::toJson(AcceptLegalBody{{3, 7}})), QByteArray(R"({"documents":[3,7]})"));
        QCOMPARE(dump(wire::toJson(AuthTokenBody{"code", "verifier"})),
                 QByteArray(R"({"authCode":"code","codeVerifier":"verifier"})"));
        // The default body carries the client kind from the build settings, so the expected text
        // takes it from the same constant. Building a QByteArray from data() alone needs a
        // null-terminated text.
        QCOMPARE(dump(wire::toJson(AuthorizeBody{})),
                 QByteArray(R"({"client":")") + QByteArray(buildsettings::clientKind.data()) + "\"}");
        QCOMPARE(dump(wire::toJson(ConnectBody{"page-1"})), QByteArray(R"({"optionId":"page-1"})"));
    }
};

QTEST_GUILESS_MAIN(TestAccountModels)
#include "test_account_models.moc"
