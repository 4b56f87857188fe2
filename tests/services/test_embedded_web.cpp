/*
 * Checks the text that passes from an embedded page to the app by two routes. One is the page's
 * title, which renderAnswerFromTitle turns into a JSON answer; the other is a script channel,
 * where channelShim gives the page an object with postMessage and channelMessageText reads the
 * arguments that arrive on the app's side. The first slots compare strings in C++. The last one
 * runs the shim in node against a simulated page and reads the outcome back as JSON, because
 * order, waiting and repeated loading show only when the script runs.
 */
#include "services/embedded_web.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <stdexcept>

namespace {

// A JavaScript literal of `text`.
QString scriptString(const QString& text) {
    // QJsonDocument takes an array or an object but no bare string, so the text goes in as the one
    // element of an array and the two brackets are cut off. For a"b the array is ["a\"b"] and the
    // result is "a\"b", quotes included.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Each page is a fresh global scope in node's vm, with a window-like event target and a bridge
// object that the test puts in place, as the engine's bootstrap would.
const char* const bridgeScenarios = R"JS(
const vm = require("vm");
function newPage() {
  const listeners = [];
  const received = [];
  const context = vm.createContext({ addEventListener: (type, listener) => listeners.push({ type, listener }) });
  return {
    received,
    readyListeners: () => listeners.filter((l) => l.type === READY).length,
    load: () => vm.runInContext(SHIM, context),
    channel: () => vm.runInContext("globalThis[" + JSON.stringify(CHANNEL) + "]", context),
    bridge: (call) => { context[BRIDGE] = call ? { call } : {}; },
    bridgeReady: () => { context[BRIDGE] = { call: (...args) => received.push(args) }; },
    fireReady: () => listeners.filter((l) => l.type === READY).forEach((l) => l.listener({ type: READY })),
  };
}

// Loaded twice; two messages before the bridge exists, one while it lacks its call function; the
// ready event; one more after it; a second ready event.
const a = newPage();
a.load();
const first = a.channel();
a.load();
a.channel().postMessage("bir");
const later = { step: 2 };
a.channel().postMessage(later);
later.step = 5;
a.bridge(null);
a.channel().postMessage("üç");
const beforeReady = a.received.length;
a.bridgeReady();
a.fireReady();
const afterReady = a.received.length;
a.channel().postMessage("dört");
const afterFourth = a.received.length;
a.fireReady();

// The bridge becomes usable before its event: a new message still goes behind the waiting one.
const b = newPage();
b.load();
b.channel().postMessage("bir");
b.bridgeReady();
b.channel().postMessage("iki");
b.fireReady();

// A host call that throws loses its own message only, and the page's code never sees the error.
const c = newPage();
c.load();
c.bridge((name, text) => { if (text === "bozuk") throw new Error("host"); c.received.push([name, text]); });
c.channel().postMessage("bozuk");
c.channel().postMessage("iki");

process.stdout.write(JSON.stringify({
  a: { sameObject: first === a.channel(), readyListeners: a.readyListeners(), beforeReady, afterReady,
       afterFourth, received: a.received },
  b: b.received,
  c: c.received }));
)JS";

} // namespace

class TestEmbeddedWeb : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A null QString in the answer column stands for no answer. The answer is compared as text, so
    // the order type, ok, code is part of what is expected.
    void titles_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("answer"); // null: no answer
        QTest::newRow("ok") << "render:ok"
                            << R"({"type":"quorvanel:render","ok":true})";
        QTest::newRow("error with a code")
            << "render:error:quota_reached"
            << R"({"type":"quorvanel:render","ok":false,"code":"quota_reached"})";
        // The shortest code that counts; with nothing after the last colon there is no answer, as
        // a later row shows.
        QTest::newRow("one-character code") << "render:error:x"
                                            << R"({"type":"quorvanel:render","ok":false,"code":"x"})";
        // A quote and a backslash in the code have to be escaped in the answer, or it would no
        // longer be valid JSON.
        QTest::newRow("code needing escapes")
            << "render:error:a\"b\\c"
            << "{\"type\":\"quorvanel:render\",\"ok\":false,\"code\":\"a\\\"b\\\\c\"}";
        QTest::newRow("non-ASCII code") << "render:error:kota_aşıldı"
                                        << R"({"type":"quorvanel:render","ok":false,"code":"kota_aşıldı"})";
        // From here on the titles only resemble an answer. The ok form must match as a whole and
        // with its case, so a page with an ordinary title is not mistaken for a finished render.
        QTest::newRow("error without a code") << "render:error:" << QString();
        QTest::newRow("prefix cut short") << "render:error" << QString();
        QTest::newRow("ok with a trailing space") << "render:ok " << QString();
        QTest::newRow("ok, other case") << "Render:OK" << QString();
        QTest::newRow("ok as a prefix") << "render:okay" << QString();
        QTest::newRow("ordinary title") << "Kahve Durağı" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("no title") << QString() << QString();
    }
    void titles() {
        QFETCH(QString, title);
        QFETCH(QString, answer);
        const std::optional<QString> result = renderAnswerFromTitle(title);
        // Checked before the text, so that an unexpected answer fails as well as a missing one.
        QCOMPARE(result.has_value(), !answer.isNull());
        if (result)
            QCOMPARE(*result, answer);
    }

    void messages_data() {
        QTest::addColumn<QJsonArray>("arguments");
        QTest::addColumn<QString>("text"); // null: ignored
        QTest::newRow("no arguments") << QJsonArray() << QString();
        QTest::newRow("text") << QJsonArray{"merhaba"} << "merhaba";
        QTest::newRow("text holding JSON, unchanged")
            << QJsonArray{R"({ "ok" : true })"} << R"({ "ok" : true })";
        // An empty message is still a message. The literal becomes an empty QString that is not
        // null, which keeps this row apart from the first one.
        QTest::newRow("empty text") << QJsonArray{""} << "";
        // A value that is not a string arrives as compact JSON, while a string is handed on as it
        // is, even when it holds JSON with spaces as in the row above.
        QTest::newRow("object") << QJsonArray{QJsonObject{{"ok", true}}} << R"({"ok":true})";
        QTest::newRow("array") << QJsonArray{QJsonArray{"a", 1}} << R"(["a",1])";
        QTest::newRow("number, later arguments ignored") << QJsonArray{42, "sonra"} << "42";
        QTest::newRow("boolean") << QJsonArray{false} << "false";
        // A JSON null is a value the page did send, so it gives the text null; no message at all
        // needs an empty argument list.
        QTest::newRow("null") << QJsonArray{QJsonValue()} << "null";
    }
    void messages() {
        QFETCH(QJsonArray, arguments);
        QFETCH(QString, text);
        const std::optional<QString> result = channelMessageText(arguments);
        QCOMPARE(result.has_value(), !text.isNull());
        if (result)
            QCOMPARE(*result, text);
    }

    void shimNamesItsChannel() {
        const QString shim = channelShim();
        QVERIFY(shim.contains(QStringLiteral("var name = \"QuorvanelRender\";")));
        // The names are looked for with their quotes, so they must stand in the script as string
        // literals.
        QVERIFY(shim.contains(u'"' + bridgeObject + u'"'));
        QVERIFY(shim.contains(u'"' + bridgeReadyEvent + u'"'));
        QVERIFY(!shim.contains(u'@')); // every placeholder filled

        // A second name shows that the channel is not fixed anywhere in the shim: the default name
        // must be gone completely. It also shows that a digit and an underscore are accepted.
        const QString other = channelShim(u"Diger_2");
        QVERIFY(other.contains(QStringLiteral("var name = \"Diger_2\";")));
        QVERIFY(!other.contains(renderChannel));
    }

    // The name is pasted between quotes in the script. A quote or line break would end that
    // literal early and let the rest run as code, so such names throw and are not escaped.
    void shimRefusesNamesThatAreNotIdentifiers_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("quote") << "a\"b";
        QTest::newRow("script") << "x\";alert(1);//";
        QTest::newRow("hyphen") << "kanal-1";
        QTest::newRow("space") << "kanal 1";
        QTest::newRow("non-ASCII") << "kanalş";
        QTest::newRow("line break") << "a\nb";
    }
    void shimRefusesNamesThatAreNotIdentifiers() {
        QFETCH(QString, name);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, channelShim(name));
    }

    // The shim itself, run by a JavaScript engine.
    void shimDeliversOnceInOrder() {
        // Node is optional on the machine that runs the tests; without it the slot is skipped and
        // does not fail.
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty())
            QSKIP("node is not installed");
        // The shim goes in last: its own text is not searched for the other marks.
        const QString script = QString::fromUtf8(bridgeScenarios)
                                   .replace(QStringLiteral("CHANNEL"), scriptString(renderChannel))
                                   .replace(QStringLiteral("BRIDGE"), scriptString(bridgeObject))
                                   .replace(QStringLiteral("READY"), scriptString(bridgeReadyEvent))
                                   .replace(QStringLiteral("SHIM"), scriptString(channelShim()));
        QProcess run;
        run.start(node, {QStringLiteral("-e"), script});
        // A limit of 30 seconds keeps a script that never ends from blocking the whole run.
        QVERIFY(run.waitForFinished(30000));
        // An error that escapes the page's code ends node with a nonzero code, so this also checks
        // that the throwing host call in scenario c stayed hidden from the page.
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());

        const QJsonObject outcome = QJsonDocument::fromJson(run.readAllStandardOutput()).object();
        const QJsonObject loadedTwice = outcome.value("a").toObject();
        // Loading the shim a second time must keep the first channel object and add no second
        // listener. A fresh object would lose the messages already waiting in the old one.
        QCOMPARE(loadedTwice.value("sameObject"), QJsonValue(true));
        QCOMPARE(loadedTwice.value("readyListeners"), QJsonValue(1));
        // The counts follow the queue: 0 while the bridge is absent or has no call function, 3
        // once the ready event empties the queue, 4 after a message that goes straight through.
        QCOMPARE(loadedTwice.value("beforeReady"), QJsonValue(0));
        QCOMPARE(loadedTwice.value("afterReady"), QJsonValue(3));
        QCOMPARE(loadedTwice.value("afterFourth"), QJsonValue(4));
        const auto message = [](const char* text) {
            return QJsonArray{renderChannel, QString::fromUtf8(text)};
        };
        // The object reads step 2 although the page set it to 5 later, so it is turned into text
        // when posted and not when delivered. Four entries also mean that the second ready event
        // repeated nothing. The extra parentheses keep the macro from splitting its argument at
        // the commas.
        QCOMPARE(loadedTwice.value("received").toArray(),
                 (QJsonArray{message("bir"), message(R"({"step":2})"), message("üç"), message("dört")}));
        // The bridge was usable when iki was posted, but bir was still waiting. Sending iki at
        // once would have turned the order round.
        QCOMPARE(outcome.value("b").toArray(), (QJsonArray{message("bir"), message("iki")}));
        QCOMPARE(outcome.value("c").toArray(), QJsonArray{message("iki")});
    }
};

QTEST_GUILESS_MAIN(TestEmbeddedWeb)
#include "test_embedded_web.moc"
