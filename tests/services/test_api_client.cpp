/*
 * Checks the HTTP client against a scripted server on the loopback: how addresses, headers and
 * bodies are built, when a call is repeated, and which failure an answer turns into. Qt Test runs
 * init() before each test function and data row, giving it a new server, new token state and a
 * client with short waits. A test queues answers, makes its call through send() or call(), then
 * reads the requests the server recorded. Answers are used up in the order they were queued, so a
 * test that expects three tries queues three. Several tests measure elapsed time, so their bounds
 * depend on the time-out and back-off step passed to the client.
 */
#include "contract/account_models.h"
#include "loopback_server.h"
#include "services/api_client.h"
#include "wait.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTest>
#include <functional>

using namespace std::chrono_literals;

// QFETCH and addColumn carry these types in a QVariant, which needs them known as metatypes. The
// macro specialises a Qt template, so it has to stay at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(ScriptedAnswer)
Q_DECLARE_METATYPE(FailureKind)
Q_DECLARE_METATYPE(PathValues)
Q_DECLARE_METATYPE(QueryValues)

namespace {

// Session tokens under the test's control.
class ScriptedTokens final : public SessionTokens {
public:
    QString token = QStringLiteral("token-1");
    // Becomes the current token on a successful refresh. It differs from the first one so that a
    // test can tell from the authorization header whether a request went out before or after the
    // refresh.
    QString refreshedToken = QStringLiteral("token-2");
    bool refreshSucceeds = true;
    // Makes accessToken() fail as if the refresh behind it had been turned down, before any
    // request is sent.
    bool failToken = false;
    int refusals = 0;
    int inviteOnlyCalls = 0;

    // As this is a coroutine, the exception is kept in the task and surfaces where the task is
    // awaited, not at the call itself.
    QCoro::Task<std::optional<QString>> accessToken() override {
        if (failToken)
            throw ApiFailure(QStringLiteral("rate_limited"), FailureKind::api, QStringLiteral("auth.refresh"),
                             429);
        co_return token;
    }
    // Answers whether the request is worth sending again. The new token is in place before the
    // answer, so a client that then asks accessToken() gets "token-2".
    QCoro::Task<bool> tokenRefused() override {
        ++refusals;
        if (refreshSucceeds)
            token = refreshedToken;
        co_return refreshSucceeds;
    }
    void inviteOnlyAnswered() override { ++inviteOnlyCalls; }
};

// What one call came to, held as a value so that tests can compare it without a try block. After
// send() exactly one of the three is set.
struct Outcome {
    std::optional<QByteArray> json; // the answer object as text, when the call succeeded
    std::optional<ApiFailure> failure;
    bool none = false; // succeeded without content
};

constexpr ApiRoute itemsList = routes::itemsList;

} // namespace

// The members are destroyed in reverse order, so the client goes before the tokens, the server and
// the network manager it was built with. Keep _client last.
class TestApiClient : public QObject {
    Q_OBJECT

    QNetworkAccessManager _http;
    std::unique_ptr<LoopbackServer> _server;
    ScriptedTokens _tokens;
    std::unique_ptr<ApiClient> _client;

    // Waits for the call to finish and sorts its result into an Outcome. Only ApiFailure is
    // caught; another exception type leaves this method and fails the test. The answer is
    // minified, so expected texts are written without spaces between tokens.
    Outcome send(const ApiRoute& route, ApiRequest request = {}) {
        Outcome outcome;
        try {
            const auto answer = wait(_client->send(route, std::move(request)));
            if (answer)
                outcome.json = QByteArray::fromStdString(simdjson::minify(answer->value));
            else
                outcome.none = true;
        } catch (const ApiFailure& failure) {
            outcome.failure = failure;
        }
        return outcome;
    }

    // The path value shared by the workspace routes. It is one constant object, so a test that
    // needs more, such as an item id, copies it first and adds to the copy.
    static const ApiRequest& workspace() {
        static const ApiRequest request{.path = {{QStringLiteral("ws"), QStringLiteral("w1")}}};
        return request;
    }

private Q_SLOTS:
    // Also called by hand in the test that runs two passes. The client is built after the server
    // because it needs the origin. The last two arguments are the header time-out (150 ms) and the
    // back-off step (100 ms): pauses between tries last one step, then two.
    void init() {
        _server = std::make_unique<LoopbackServer>();
        _tokens = ScriptedTokens();
        _client = std::make_unique<ApiClient>(_http, _tokens, _server->origin(), 150ms, 100ms);
        // The network manager outlives the single test, so its open connections are dropped here.
        // Otherwise a test could begin on a connection kept from the one before.
        _http.clearConnectionCache();
    }

    void urls_data() {
        QTest::addColumn<PathValues>("path");
        QTest::addColumn<QueryValues>("query");
        QTest::addColumn<QString>("url");
        const QString base = QStringLiteral("https://svc.example/api/v1/workspaces/");
        // A query whose values are all absent must not leave a bare question mark behind.
        QTest::newRow("no query values") << PathValues{{"ws", "w1"}, {"id", "i9"}}
                                         << QueryValues{{"a", std::nullopt}} << base + "w1/items/i9";
        QTest::newRow("slash stays in its segment")
            << PathValues{{"ws", "a/b"}, {"id", "x y"}} << QueryValues{} << base + "a%2Fb/items/x%20y";
        // A placeholder without a value stays in the address, with its braces percent-encoded,
        // instead of vanishing and moving the later segments up.
        QTest::newRow("missing placeholder")
            << PathValues{{"ws", "w1"}} << QueryValues{} << base + "w1/items/%7Bid%7D";
        // A segment of ".." would be resolved away and make the address point at a different
        // resource, so the result is an empty URL. Percent-encoding would not help, as dots are
        // unreserved characters.
        QTest::newRow("a dot value makes no address")
            << PathValues{{"ws", "w"}, {"id", ".."}} << QueryValues{} << QString();
        QTest::newRow("dots inside a value stay")
            << PathValues{{"ws", "..."}, {"id", "a..b"}} << QueryValues{} << base + ".../items/a..b";
        // A space becomes a plus sign, so a real plus has to become %2B, or the two could not be
        // told apart. The ampersand and equals sign are encoded because they would otherwise split
        // the value.
        QTest::newRow("query in order, nones left out")
            << PathValues{{"ws", "w"}, {"id", "i"}}
            << QueryValues{{"status", "ready"}, {"skip", std::nullopt}, {"q", "a b&c+d=ç"}}
            << base + "w/items/i?status=ready&q=a+b%26c%2Bd%3D%C3%A7";
    }
    // Compared fully encoded, since the other QUrl formats may decode parts and hide a wrong
    // escape.
    void urls() {
        QFETCH(PathValues, path);
        QFETCH(QueryValues, query);
        QFETCH(QString, url);
        QCOMPARE(urlFor(QStringLiteral("https://svc.example"), routes::itemsGet, path, query)
                     .toString(QUrl::FullyEncoded),
                 url);
    }

    void actionKeysAreVersion4Uuids() {
        // The third group must start with the version digit 4 and the fourth with 8, 9, a or b,
        // the variant bits of a random UUID.
        const QRegularExpression uuid(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> keys;
        for (int i = 0; i < 200; ++i) {
            const QString key = newActionKey();
            QVERIFY2(uuid.match(key).hasMatch(), qPrintable(key));
            keys.insert(key);
        }
        // A repeated key would have been swallowed by the set and made it smaller than 200.
        QCOMPARE(keys.size(), 200);
    }

    void requestHeadersAndBody() {
        _server->enqueue(ScriptedAnswer::json(200, R"({"ok":true})"));
        ApiRequest request = workspace();
        request.path.push_back({"id", "i1"});
        // The names are deliberately not in alphabetical order: the body has to go out in the
        // order it was written, with the non-ASCII letter as plain UTF-8.
        request.body = OrderedJson{{"b", 1}, {"a", "ş"}};
        request.key = QStringLiteral("ignored-key");
        // The given Accept value replaces the default application/json that the next test sees.
        request.headers = {{"X-Connection-Pending", "p1"}, {"Accept", "application/json, text/plain"}};
        const Outcome outcome = send(routes::itemsApprove, request);
        QCOMPARE(outcome.json.value(), QByteArray(R"({"ok":true})"));

        const RecordedRequest& sent = _server->requests().at(0);
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.path, QByteArray("/api/v1/workspaces/w1/items/i1/approve"));
        QVERIFY(!sent.hasQuery);
        QCOMPARE(sent.header("authorization"), QByteArray("Bearer token-1"));
        QCOMPARE(sent.header("accept"), QByteArray("application/json, text/plain"));
        QCOMPARE(sent.header("x-connection-pending"), QByteArray("p1"));
        QCOMPARE(sent.header("content-type"), QByteArray("application/json; charset=utf-8"));
        QVERIFY2(!sent.hasHeader("idempotency-key"), "only key routes carry a key");
        QCOMPARE(sent.body, QByteArray(R"({"b":1,"a":"ş"})"));
    }

    void publicRoutesCarryNoTokenAndNoContentTypeWithoutBody() {
        _server->enqueue(ScriptedAnswer::json(200, R"({"data":[]})"));
        QVERIFY(send(routes::legalDocuments).json);
        const RecordedRequest& sent = _server->requests().at(0);
        QCOMPARE(sent.method, QByteArray("GET"));
        QCOMPARE(sent.header("accept"), QByteArray("application/json"));
        QVERIFY(!sent.hasHeader("authorization"));
        QVERIFY(!sent.hasHeader("content-type"));
    }

    // The first call takes three requests, two stalled and one answered, and the second call takes
    // the fourth. The first three must share a key so that the service can recognise a repeat,
    // while a new call needs a key of its own.
    void keyIsFixedBeforeTheFirstAttempt() {
        _server->enqueue(ScriptedAnswer::stall());
        _server->enqueue(ScriptedAnswer::stall());
        _server->enqueue(ScriptedAnswer::json(201, R"({"id":"new"})"));
        _server->enqueue(ScriptedAnswer::json(201, R"({"id":"new2"})"));
        QVERIFY(send(routes::itemsAdd, workspace()).json);
        QVERIFY(send(routes::itemsAdd, workspace()).json);

        const auto& sent = _server->requests();
        QCOMPARE(sent.size(), size_t(4));
        const QByteArray first = sent[0].header("idempotency-key");
        // The text length of a UUID: 32 hex digits and 4 hyphens.
        QCOMPARE(first.size(), 36);
        QCOMPARE(sent[1].header("idempotency-key"), first);
        QCOMPARE(sent[2].header("idempotency-key"), first);
        QVERIFY(sent[3].header("idempotency-key") != first);

        ApiRequest given = workspace();
        given.key = QStringLiteral("given-key");
        _server->enqueue(ScriptedAnswer::json(201, R"({})"));
        QVERIFY(send(routes::itemsAdd, given).json);
        // The list is held by reference, so the request just made is its last entry. A key
        // supplied by the caller is sent as it is.
        QCOMPARE(sent.back().header("idempotency-key"), QByteArray("given-key"));
    }

    void unrepeatableRouteFailsAtOnce() {
        _server->enqueue(ScriptedAnswer::stall());
        ApiRequest request = workspace();
        request.path.push_back({"id", "i1"});
        const Outcome outcome = send(routes::itemsUnapprove, request);
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->toString(),
                 QStringLiteral("ApiFailure(upstream_error, items.unapprove, 0)"));
        QCOMPARE(outcome.failure->kind(), FailureKind::network);
        // Twice the first back-off step of 100 ms, so a repeat that was wrongly scheduled would
        // have reached the server before the count is read.
        QTest::qWait(200);
        QCOMPARE(_server->requests().size(), size_t(1));
    }

    void threeTimeOutsBackOffOneAndTwoSteps() {
        for (int i = 0; i < 3; ++i)
            _server->enqueue(ScriptedAnswer::stall());
        // Steps much longer than the time-out keep the spacing clear of a busy machine's jitter.
        _client = std::make_unique<ApiClient>(_http, _tokens, _server->origin(), 50ms, 300ms);
        // With a 50 ms time-out and 300 ms steps, the second request is due 50 + 300 = 350 ms
        // after the first, and the third 50 + 600 = 650 ms after the second.
        const Outcome outcome = send(itemsList, workspace());
        QCOMPARE(outcome.failure->toString(), QStringLiteral("ApiFailure(upstream_error, items.list, 0)"));
        QCOMPARE(outcome.failure->kind(), FailureKind::network);

        const auto& sent = _server->requests();
        QCOMPARE(sent.size(), size_t(3));
        // time-out + 1 step, then time-out + 2 steps (timers may fire a few per cent early)
        const qint64 firstGap = sent[1].receivedAtMs - sent[0].receivedAtMs;
        const qint64 secondGap = sent[2].receivedAtMs - sent[1].receivedAtMs;
        const QString gaps = QStringLiteral("%1 ms, %2 ms").arg(firstGap).arg(secondGap);
        QVERIFY2(firstGap >= 320 && firstGap < 650, qPrintable(gaps));    // 350 ms, up to 5 % early
        QVERIFY2(secondGap >= 600 && secondGap < 1000, qPrintable(gaps)); // 650 ms, up to 5 % early
        // The gaps should differ by one step, 300 ms. This catches a constant pause even if both
        // gaps happen to fall within their own limits.
        QVERIFY2(secondGap - firstGap >= 200, qPrintable(gaps));
    }

    void connectionDroppedMidBodyIsRetried() {
        // The HTTP stack may itself resend once the connection drops, so only the first request fails.
        _server->setHandler([this](const RecordedRequest&) {
            // The request being answered is already in the list when the handler runs, so a size
            // of 1 means the first one. A handler is used instead of the queue because the number
            // of requests is not fixed.
            return _server->requests().size() == 1
                       ? ScriptedAnswer::dropMidBody(
                             R"({"id":"new","padding":"xxxxxxxxxxxxxxxxxxxxxxxxxxx"})")
                       : ScriptedAnswer::json(201, R"({"id":"new"})");
        });
        const Outcome dropped = send(routes::itemsAdd, workspace());
        QVERIFY2(dropped.json, dropped.failure ? qPrintable(dropped.failure->toString()) : "none");
        QCOMPARE(dropped.json.value(), QByteArray(R"({"id":"new"})"));
        const auto& sent = _server->requests();
        // Two or more, as a resend by the HTTP stack adds to the client's own tries. Whoever
        // resent it, the key must be the same.
        QVERIFY(sent.size() >= 2);
        for (const auto& request : sent)
            QCOMPARE(request.header("idempotency-key"), sent.front().header("idempotency-key"));
    }

    void refusedConnections() {
        // Nothing listens on the port of a server that is gone.
        const QString origin = _server->origin();
        _server.reset();
        ApiClient client(_http, _tokens, origin, 150ms, 100ms);
        QElapsedTimer clock;
        clock.start();
        QVERIFY_THROWS_EXCEPTION(ApiFailure, wait(client.send(routes::lockedDaysList, workspace())));
        // The pauses add up to 100 + 200 = 300 ms; 280 leaves room for timers that fire a little
        // early. Refusals themselves take next to no time.
        QVERIFY2(clock.elapsed() >= 280, "two back-offs of one and two steps");

        clock.restart();
        try {
            wait(client.send(routes::authRefresh, {.body = wire::toJson(AuthRefreshBody{"r"})}));
            QFAIL("a refused connection succeeded");
        } catch (const ApiFailure& failure) {
            QCOMPARE(failure.toString(), QStringLiteral("ApiFailure(upstream_error, auth.refresh, 0)"));
            QCOMPARE(failure.kind(), FailureKind::network);
        }
        // Below one back-off step of 100 ms, so even a single pause would show.
        QVERIFY2(clock.elapsed() < 90, "no back-off for a route that must not be repeated");
    }

    // A client that goes while its request pauses between tries (a test's fixture torn down, say)
    // leaves the request where it is: resumed, it would go on with what went with the client.
    void aRequestOutlivedByItsClientEndsWhereItIs() {
        const QString origin = _server->origin();
        _server.reset(); // each try is refused at once, then pauses before the next
        auto client = std::make_unique<ApiClient>(_http, _tokens, origin, 150ms, 100ms);
        bool ended = false;
        // The task is taken by value and so lives in the coroutine's own frame for as long as it
        // is awaited. The flag is set on success and on ApiFailure alike, so it stays false only
        // if the request never came to an end.
        const auto noteEnd = [](QCoro::Task<std::optional<JsonObject>> request, bool& flag) -> QCoro::Task<> {
            try {
                co_await std::move(request);
            } catch (const ApiFailure&) {
            }
            flag = true;
        };
        // The returned task has to be kept in a variable until the test ends, and is declared
        // after the flag it writes to, so it is destroyed first.
        const QCoro::Task<> watched = noteEnd(client->send(routes::lockedDaysList, workspace()), ended);
        // Long enough for the first try to be refused, and well short of the 100 ms pause that
        // follows, so the client is destroyed in the middle of that pause.
        QTest::qWait(30);
        client.reset();
        QTest::qWait(600); // past both pauses (100 and 200 ms) and a third refusal
        QVERIFY(!ended);
    }

    void bodyHasItsOwnDeadline() {
        // Slower than the header time-out (150 ms) but within the body's deadline (3 × 150 ms).
        _server->enqueue(ScriptedAnswer::trickle(R"({"data":["a","b","c","d"]})", 250ms));
        QCOMPARE(send(itemsList, workspace()).json.value(), QByteArray(R"({"data":["a","b","c","d"]})"));
        QCOMPARE(_server->requests().size(), size_t(1));

        // A body that trickles past the deadline is a network failure, not a wait without end.
        _server->enqueue(ScriptedAnswer::trickle(R"({"accessToken":"a","refreshToken":"r"})", 2s));
        QElapsedTimer clock;
        clock.start();
        const Outcome slow = send(routes::authRefresh, {.body = wire::toJson(AuthRefreshBody{"r"})});
        QCOMPARE(slow.failure.value().toString(),
                 QStringLiteral("ApiFailure(upstream_error, auth.refresh, 0)"));
        QCOMPARE(slow.failure->kind(), FailureKind::network);
        QVERIFY2(clock.elapsed() < 1500, "ended by the deadline");
    }

    void bodyOverTheCapIsANetworkFailure() {
        // The wrapping adds 11 bytes to a text that already fills the cap, so the answer is too
        // long whatever the cap is set to.
        QByteArray huge = "{\"data\":\"" + QByteArray(ApiClient::maxAnswerBytes, 'x') + "\"}";
        _server->enqueue(ScriptedAnswer::json(200, huge));
        ApiRequest request = workspace();
        request.path.push_back({"id", "i1"});
        const Outcome outcome = send(routes::itemsUnapprove, request);
        QCOMPARE(outcome.failure.value().kind(), FailureKind::network);
        // The route is one that is not repeated, so the oversized answer is fetched just once.
        QCOMPARE(_server->requests().size(), size_t(1));
    }

    void noCookiesAreKept() {
        ScriptedAnswer withCookie = ScriptedAnswer::json(200, R"({"data":[]})");
        withCookie.extraHeaders = "Set-Cookie: session=s1; Path=/\r\n";
        _server->enqueue(withCookie);
        _server->enqueue(ScriptedAnswer::json(200, R"({"data":[]})"));
        QVERIFY(send(itemsList, workspace()).json);
        // Both calls go through the same network manager to the same host, and the cookie's path
        // covers every address there, so a cookie that had been stored would be sent here.
        QVERIFY(send(routes::lockedDaysList, workspace()).json);
        QCOMPARE(_server->requests().size(), size_t(2));
        QVERIFY(!_server->requests().at(1).hasHeader("cookie"));
    }

    // The HTTP layer resends by itself when a connection closes before the answer; a call that
    // must not be repeated reaches the service once, on a new connection and on a reused one.
    void unrepeatableRouteIsSentOnceWhenTheConnectionCloses() {
        for (const bool reused : {false, true}) {
            // Each pass needs its own server and empty connection cache, or the second would start
            // with the first one's connections and recorded requests.
            init();
            if (reused) {
                _server->enqueue(ScriptedAnswer::json(200, R"({"data":[]})"));
                // Completes a call first so that its connection can be used again by the one under
                // test.
                QVERIFY(send(itemsList, workspace()).json);
            }
            _server->enqueue(ScriptedAnswer::cut());
            // Bait for a resend: if the request went out twice, the second would be answered with
            // success and the check for a failure would not hold.
            _server->enqueue(ScriptedAnswer::json(200, R"({"accessToken":"a","refreshToken":"r"})"));
            const Outcome outcome = send(routes::authRefresh, {.body = wire::toJson(AuthRefreshBody{"r1"})});
            QCOMPARE(outcome.failure.value().kind(), FailureKind::network);
            QTest::qWait(100);
            // Counted by path, because the reused pass has also recorded the call to the items
            // list.
            const auto refreshes =
                std::count_if(_server->requests().begin(), _server->requests().end(),
                              [](const RecordedRequest& r) { return r.path == "/api/v1/auth/refresh"; });
            QCOMPARE(refreshes, 1);
            QCOMPARE(_server->requests().back().body, QByteArray(R"({"refreshToken":"r1"})"));
        }
    }

    // Three kinds are told apart: api for an error envelope with a readable code, platform for an
    // answer that is not usable JSON or has no such code, and contract for valid JSON of the wrong
    // shape. Without a code, the status picks one: 413 gives payload_too_large, 429 rate_limited,
    // and the others here upstream_error.
    void answers_data() {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("failure"); // empty: success
        QTest::addColumn<FailureKind>("kind");
        QTest::newRow("html 502") << ScriptedAnswer::html(502)
                                  << "ApiFailure(upstream_error, items.list, 502)" << FailureKind::platform;
        QTest::newRow("html 413") << ScriptedAnswer::html(413)
                                  << "ApiFailure(payload_too_large, items.list, 413)"
                                  << FailureKind::platform;
        QTest::newRow("html 429") << ScriptedAnswer::html(429) << "ApiFailure(rate_limited, items.list, 429)"
                                  << FailureKind::platform;
        // A success status is not enough: a page in place of JSON is still a failure, and it keeps
        // the 200 it came with.
        QTest::newRow("html 200") << ScriptedAnswer::html(200)
                                  << "ApiFailure(upstream_error, items.list, 200)" << FailureKind::platform;
        QTest::newRow("json without content type") <<
            [] {
                auto a = ScriptedAnswer::json(200, "{}");
                a.contentType.clear();
                return a;
            }() << "ApiFailure(upstream_error, items.list, 200)"
                                                   << FailureKind::platform;
        // Media types are compared without regard to case. The kind given here is a filler, as a
        // success row never looks at it.
        QTest::newRow("content type in capitals") << [] {
            auto a = ScriptedAnswer::json(200, "{}");
            a.contentType = "Application/JSON; charset=UTF-8";
            return a;
        }() << "" << FailureKind::api;
        QTest::newRow("broken json") << ScriptedAnswer::json(200, R"({"data":)")
                                     << "ApiFailure(upstream_error, items.list, 200)"
                                     << FailureKind::platform;
        // The byte C3 opens a two-byte sequence and must be followed by one in the range 80 to BF;
        // 28 is an opening bracket.
        QTest::newRow("malformed utf-8")
            << ScriptedAnswer::json(200, "{\"a\":\"\xC3\x28\"}")
            << "ApiFailure(upstream_error, items.list, 200)" << FailureKind::platform;
        QTest::newRow("array") << ScriptedAnswer::json(200, "[1,2]")
                               << "ApiFailure(upstream_error, items.list, 200)" << FailureKind::contract;
        QTest::newRow("envelope with code") << ScriptedAnswer::error(409, "day_locked")
                                            << "ApiFailure(day_locked, items.list, 409)" << FailureKind::api;
        QTest::newRow("envelope without code")
            << ScriptedAnswer::json(400, R"({"error":{"requestId":"r"}})")
            << "ApiFailure(upstream_error, items.list, 400)" << FailureKind::platform;
        QTest::newRow("code not text")
            << ScriptedAnswer::json(429, R"({"error":{"code":7}})")
            << "ApiFailure(rate_limited, items.list, 429)" << FailureKind::platform;
        QTest::newRow("error not an object")
            << ScriptedAnswer::json(500, R"({"error":"boom"})")
            << "ApiFailure(upstream_error, items.list, 500)" << FailureKind::platform;
        // The client must not follow it, so the 302 itself is reported.
        QTest::newRow("redirect is an answer")
            << ScriptedAnswer::html(302) << "ApiFailure(upstream_error, items.list, 302)"
            << FailureKind::platform;
    }
    void answers() {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, failure);
        QFETCH(FailureKind, kind);
        _server->enqueue(answer);
        const Outcome outcome = send(itemsList, workspace());
        if (failure.isEmpty()) {
            QVERIFY(outcome.json);
        } else {
            QVERIFY(outcome.failure);
            QCOMPARE(outcome.failure->toString(), failure);
            QCOMPARE(outcome.failure->kind(), kind);
        }
        // Once an answer has arrived the call is over: even a 500 or 502 is not tried again,
        // although this route is repeated after a time-out.
        QCOMPARE(_server->requests().size(), size_t(1));
    }

    // An empty answer is fine for a caller that expects nothing, but call() has to build a record
    // and reports a contract failure instead.
    void noContentIsNothingAndFailsARecord() {
        _server->enqueue(ScriptedAnswer::noContent());
        QVERIFY(send(routes::authSignOut).none);

        _server->enqueue(ScriptedAnswer::noContent());
        try {
            wait(_client->call<AuthTokens>(routes::authRefresh));
            QFAIL("a record was read from no content");
        } catch (const ApiFailure& failure) {
            QCOMPARE(failure.toString(), QStringLiteral("ApiFailure(upstream_error, auth.refresh, 200)"));
            QCOMPARE(failure.kind(), FailureKind::contract);
        }

        // The extra field "x" must be ignored, so that the service can add fields without breaking
        // the client.
        _server->enqueue(
            ScriptedAnswer::json(200, R"({"code":"h1","expiresAt":"2026-12-16T10:00:00Z","x":1})"));
        const auto handoff = wait(_client->call<HandoffResult>(routes::authHandoffCreate));
        QCOMPARE(handoff.code, std::string("h1"));
    }

    // Two requests per call: the refused one and one more with the new token. The first call ends
    // well, the second is refused again and stops there, which makes four requests and one refresh
    // for each call.
    void refusedTokenIsRefreshedOnce() {
        _server->enqueue(ScriptedAnswer::error(401, "not_authenticated"));
        _server->enqueue(ScriptedAnswer::json(200, R"({"id":"w1"})"));
        QVERIFY(send(routes::workspaceGet, workspace()).json);
        QCOMPARE(_tokens.refusals, 1);
        QCOMPARE(_server->requests().at(0).header("authorization"), QByteArray("Bearer token-1"));
        QCOMPARE(_server->requests().at(1).header("authorization"), QByteArray("Bearer token-2"));

        // A second refusal after the refresh is a failure.
        _server->enqueue(ScriptedAnswer::error(401, "not_authenticated"));
        _server->enqueue(ScriptedAnswer::error(401, "not_authenticated"));
        const Outcome outcome = send(routes::workspaceGet, workspace());
        QCOMPARE(outcome.failure->toString(),
                 QStringLiteral("ApiFailure(not_authenticated, workspace.get, 401)"));
        QCOMPARE(outcome.failure->kind(), FailureKind::api);
        QCOMPARE(_tokens.refusals, 2);
        QCOMPARE(_server->requests().size(), size_t(4));
    }

    // When the refresh does not succeed there is no new token to try, so the first 401 is handed
    // to the caller and nothing is sent again.
    void refusedTokenWithoutRefresh() {
        _tokens.refreshSucceeds = false;
        _server->enqueue(ScriptedAnswer::error(401, "not_authenticated"));
        QCOMPARE(send(routes::meGet).failure->code(), QStringLiteral("not_authenticated"));
        QCOMPARE(_tokens.refusals, 1);
        QCOMPARE(_server->requests().size(), size_t(1));
    }

    // The route carries no token, so its 401 says nothing about the session and must not set off a
    // refresh.
    void publicRouteNeverRefreshes() {
        _server->enqueue(ScriptedAnswer::error(401, "not_authenticated"));
        const Outcome outcome = send(routes::authToken, {.body = wire::toJson(AuthTokenBody{"c", "v"})});
        QCOMPARE(outcome.failure->toString(),
                 QStringLiteral("ApiFailure(not_authenticated, auth.token, 401)"));
        QCOMPARE(_tokens.refusals, 0);
        QCOMPARE(_server->requests().size(), size_t(1));
    }

    // The caller still gets the failure; the session is told in addition, and once.
    void inviteOnlyIsReported() {
        _server->enqueue(ScriptedAnswer::error(403, "invite_only"));
        QCOMPARE(send(routes::meGet).failure->toString(),
                 QStringLiteral("ApiFailure(invite_only, me.get, 403)"));
        QCOMPARE(_tokens.inviteOnlyCalls, 1);
    }

    // The failure names auth.refresh, not the route that was called, which shows that it was
    // passed on and not wrapped. No request goes out without a token.
    void tokenFailurePassesUnchanged() {
        _tokens.failToken = true;
        const Outcome outcome = send(routes::meGet);
        QCOMPARE(outcome.failure->toString(), QStringLiteral("ApiFailure(rate_limited, auth.refresh, 429)"));
        QCOMPARE(_server->requests().size(), size_t(0));
    }

    void decodeErrorsOtherThanFormatPassThrough() {
        _server->enqueue(ScriptedAnswer::json(200, "{}"));
        // The empty object is valid, so the decoder does run. Its logic_error must reach the
        // caller as it is, because turning it into an ApiFailure would make a programming fault
        // look like a bad answer.
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 wait(_client->call<int>(routes::meGet, [](const JsonObject&) -> int {
                                     throw std::logic_error("programming fault");
                                 })));
    }
};

// Creates a QCoreApplication without a GUI, which gives the network and the timers their event
// loop. The include after it is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestApiClient)
#include "test_api_client.moc"
