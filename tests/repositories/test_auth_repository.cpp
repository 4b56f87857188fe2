/*
 * Drives the auth repository, and an API client that takes its tokens from it, against a loopback
 * server with scripted answers, a secure store in memory and a fake browser. A test either seeds
 * stored tokens and restores them, or walks the sign-in path: restore, open the browser page, then
 * hand in the return link. The outcome is read from four places: the repository's status and error
 * text, the store's values, the store's log of operations, and the requests the server recorded. A
 * fixed clock decides whether a token counts as close to expiry, so no test depends on the real
 * date.
 */
#include "repositories/auth_repository.h"
#include "services/pkce.h"
#include "fake_browser.h"
#include "loopback_server.h"
#include "memory_secure_store.h"
#include "wait.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

// Lets the two types travel as columns of the refreshAnswers table, through addColumn and QFETCH.
Q_DECLARE_METATYPE(ScriptedAnswer)
Q_DECLARE_METATYPE(AuthStatus)

namespace {

// Serves both as the application id given to the repository and as the scheme of the links the
// tests hand back, so the two must stay equal for a link to be recognised.
const QString scheme = QStringLiteral("com.quorvanel.social");
// The repository's clock in these tests. Expiry times are chosen relative to it: 60 seconds or 4
// minutes ahead makes the next token request refresh first, while the following day does not.
const QDateTime now = QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC);

// Builds the answer to both a code exchange and a refresh. The expiry is fixed at 10:00, one hour
// after the test clock, so a token issued here is used as it is and does not start another
// refresh.
QByteArray tokensJson(const QByteArray& access, const QByteArray& refresh) {
    return R"({"accessToken":")" + access + R"(","refreshToken":")" + refresh +
           R"(","expiresAt":"2026-12-16T10:00:00Z","userId":"u1"})";
}

// Compares the path alone. The handlers use it to pick an answer, and the counts use it to tell
// refreshes from the other recorded requests.
bool isRefresh(const RecordedRequest& request) {
    return request.path == "/api/v1/auth/refresh";
}

} // namespace

class TestAuthRepository : public QObject {
    Q_OBJECT

    QNetworkAccessManager _http;
    // Held by pointer so that init can replace it: each test starts with no recorded requests, no
    // queued answers and no handler.
    std::unique_ptr<LoopbackServer> _server;
    MemorySecureStore _store;
    FakeBrowser _browser;
    std::unique_ptr<AuthRepository> _auth;
    // Declared after the repository it refers to, so it is destroyed before it.
    std::unique_ptr<ApiClient> _api; // the shared client, authenticated through the repository

    // Puts a session into the store and restores it. The log is cleared at the end, so a test that
    // compares it sees only what happened after the restore. The theme entry belongs to no
    // session: it is there to show that clearing a session leaves other settings alone.
    void signedInUntil(const QString& expires) {
        _store.values = {{"auth.access", "old"},
                         {"auth.refresh", "r1"},
                         {"auth.expires", expires},
                         {"pref.theme", "dark"}};
        wait(_auth->restore());
        QCOMPARE(_auth->status(), AuthStatus::signedIn);
        _store.log.clear();
    }

    // Counts over everything the server has received in the current test, including requests made
    // during its setup.
    int refreshRequests() const {
        return static_cast<int>(
            std::count_if(_server->requests().begin(), _server->requests().end(), isRefresh));
    }

    // What follows the scheme begins with the host part: "login-callback?code=c" gives a link
    // whose host is login-callback and whose query holds the code.
    QUrl link(const QString& rest) const { return QUrl(scheme + QStringLiteral("://") + rest); }

private Q_SLOTS:
    void init() {
        // The server comes first because the repository and the client are both built with its
        // origin. Their timeout of 500 ms bounds what a test may script: the longest delay used
        // here is 300 ms, so a slow answer still arrives as an answer and not as a timeout.
        _server = std::make_unique<LoopbackServer>();
        _store = MemorySecureStore();
        _browser = FakeBrowser();
        _auth =
            std::make_unique<AuthRepository>(_browser, _http, _store,
                                             AuthRepository::Config{.origin = _server->origin(),
                                                                    .applicationId = scheme,
                                                                    .clientKind = QStringLiteral("desktop"),
                                                                    .timeout = 500ms,
                                                                    .retryStep = 50ms,
                                                                    .now = [] { return now; }});
        _api = std::make_unique<ApiClient>(_http, *_auth, _server->origin(), 500ms, 50ms);
    }

    void restoreNeedsBothTokens() {
        // An access token without a refresh token is not a session. The log holds three reads and
        // no delete, so the lone token stays where it was.
        _store.values = {{"auth.access", "a"}};
        wait(_auth->restore());
        QCOMPARE(_auth->status(), AuthStatus::signedOut);
        QVERIFY2(_store.values.contains("auth.access"), "restoring clears nothing");
        QCOMPARE(_store.log, QStringList({"read auth.access", "read auth.refresh", "read auth.expires"}));
    }

    void tenCallersShareOneRefresh() {
        // Four minutes before expiry already counts as too close, so the first caller starts a
        // refresh instead of returning "old".
        signedInUntil(now.addSecs(4 * 60).toString(Qt::ISODate));
        // The delay keeps the refresh open while the other nine callers arrive. Only one answer is
        // queued, for the one request they are meant to share.
        _server->enqueue(ScriptedAnswer::json(200, tokensJson("new", "r2")).after(100ms));

        // The tasks are all started before the first is awaited; awaiting each in turn would let
        // the first refresh finish and prove nothing about sharing.
        std::vector<QCoro::Task<std::optional<QString>>> callers;
        for (int i = 0; i < 10; ++i)
            callers.push_back(_auth->accessToken());
        for (auto& caller : callers)
            QCOMPARE(wait(std::move(caller)).value_or(QStringLiteral("(none)")), QStringLiteral("new"));

        QCOMPARE(refreshRequests(), 1);
        QCOMPARE(_server->requests().at(0).body, QByteArray(R"({"refreshToken":"r1"})"));
        // The refresh identifies itself by the refresh token in its body and must not carry the
        // expiring access token.
        QVERIFY(!_server->requests().at(0).hasHeader("authorization"));
        // The order is checked as well as the set: the new refresh token is written before the
        // access token and its expiry.
        QCOMPARE(_store.log, QStringList({"write auth.refresh", "write auth.access", "write auth.expires"}));
        QCOMPARE(_store.values["auth.access"], QStringLiteral("new"));
    }

    void refusedRequestsJoinOneRefreshAndRepeatOnce() {
        // With an unreadable expiry the repository cannot refresh ahead of time, which leaves the
        // 401 answers as the only trigger for the refresh below.
        signedInUntil(QStringLiteral("not a date"));
        // Answers by token: "old" is refused and "new" accepted, so a call succeeds only if it is
        // repeated with the refreshed token. The 150 ms delay gives all five refusals time to
        // arrive during the one refresh.
        _server->setHandler([](const RecordedRequest& request) {
            if (isRefresh(request))
                return ScriptedAnswer::json(200, tokensJson("new", "r2")).after(150ms);
            return request.header("authorization") == "Bearer new"
                       ? ScriptedAnswer::json(200, R"({"userId":"u1"})")
                       : ScriptedAnswer::error(401, "not_authenticated");
        });
        // An unparseable expiry never refreshes ahead of time.
        QCOMPARE(wait(_auth->accessToken()), std::optional(QStringLiteral("old")));

        std::vector<QCoro::Task<std::optional<JsonObject>>> calls;
        for (int i = 0; i < 5; ++i)
            calls.push_back(_api->send(routes::meGet));
        for (auto& call : calls)
            QVERIFY(wait(std::move(call)));
        QCOMPARE(refreshRequests(), 1);
        // Five refused calls, one refresh and five repeats make 11. A second refresh, or a second
        // repeat of any call, would raise the number.
        QCOMPARE(_server->requests().size(), size_t(11));
        QCOMPARE(_auth->status(), AuthStatus::signedIn);
    }

    // The rows fall into two groups. A 400, a 401 or an invite_only answer ends the session
    // without an exception: the caller just gets no token. A 429 or a server error says nothing
    // about the session, so it is kept and the failure reaches the caller. The HTML row shows that
    // a body without an error code still yields upstream_error for a 502.
    void refreshAnswers_data() {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<AuthStatus>("status");
        QTest::addColumn<QString>("propagated"); // the failure the caller sees, if any
        QTest::newRow("400 invalid") << ScriptedAnswer::error(400, "invalid_input") << AuthStatus::signedOut
                                     << "";
        QTest::newRow("401 refused") << ScriptedAnswer::error(401, "not_authenticated")
                                     << AuthStatus::signedOut << "";
        QTest::newRow("invite only") << ScriptedAnswer::error(403, "invite_only") << AuthStatus::inviteOnly
                                     << "";
        QTest::newRow("rate limited") << ScriptedAnswer::error(429, "rate_limited") << AuthStatus::signedIn
                                      << "ApiFailure(rate_limited, auth.refresh, 429)";
        QTest::newRow("503") << ScriptedAnswer::error(503, "upstream_error") << AuthStatus::signedIn
                             << "ApiFailure(upstream_error, auth.refresh, 503)";
        QTest::newRow("html 502") << ScriptedAnswer::html(502) << AuthStatus::signedIn
                                  << "ApiFailure(upstream_error, auth.refresh, 502)";
    }
    void refreshAnswers() {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(AuthStatus, status);
        QFETCH(QString, propagated);
        signedInUntil(now.addSecs(60).toString(Qt::ISODate));
        // Stands for a sign-in still waiting for its link, so that the rows that clear the session
        // can show that the verifier goes with it.
        _store.values["auth.verifier"] = "v";
        _server->enqueue(answer);

        QString failure;
        std::optional<QString> token;
        try {
            token = wait(_auth->accessToken());
        } catch (const ApiFailure& error) {
            failure = error.toString();
        }
        QCOMPARE(failure, propagated);
        QCOMPARE(_auth->status(), status);
        const bool cleared = status != AuthStatus::signedIn;
        // False in all six rows: either the session was cleared, or the failure was thrown. A
        // refresh that failed never falls back to the old token, although that has 60 seconds
        // left.
        QCOMPARE(token.has_value(), !cleared && propagated.isEmpty());
        // The four session entries stand or fall together; a partly cleared session would fail
        // here.
        for (const char* key : {"auth.access", "auth.refresh", "auth.expires", "auth.verifier"})
            QCOMPARE(_store.values.contains(QString::fromLatin1(key)), !cleared);
        QCOMPARE(_store.values["pref.theme"], QStringLiteral("dark"));
        if (cleared)
            QCOMPARE(_store.log, QStringList({"delete auth.access", "delete auth.refresh",
                                              "delete auth.expires", "delete auth.verifier"}));
    }

    void signInCompletesWithTheReturnLink() {
        wait(_auth->restore());
        wait(_auth->signIn());
        QCOMPARE(_auth->status(), AuthStatus::signingIn);
        // The verifier has to be in the store by the time the browser page is open, because the
        // exchange after the return link reads it from there. The page itself gets only the
        // challenge derived from it.
        const QString verifier = _store.values.at("auth.verifier");
        QCOMPARE(_browser.opened.size(), size_t(1));
        const QUrl opened = _browser.opened.front();
        QCOMPARE(opened.path(), QStringLiteral("/api/v1/auth/google/start"));
        QCOMPARE(QUrlQuery(opened).queryItemValue("client"), QStringLiteral("desktop"));
        QCOMPARE(QUrlQuery(opened).queryItemValue("codeChallenge"), Pkce(verifier).challenge);

        _server->enqueue(ScriptedAnswer::json(200, tokensJson("a1", "r1")));
        // The code is percent-encoded in the link and must be decoded once: "c%2B1" is sent as
        // "c+1", neither left encoded nor turned into "c 1".
        QVERIFY(wait(_auth->handleLink(link("login-callback?code=c%2B1"))));
        QCOMPARE(_auth->status(), AuthStatus::signedIn);
        QVERIFY(!_auth->errorText());
        QCOMPARE(_server->requests().at(0).body,
                 QByteArray(R"({"authCode":"c+1","codeVerifier":")") + verifier.toLatin1() + "\"}");
        QVERIFY(!_store.values.contains("auth.verifier"));
        // Comes from the new session without a further request, since the token is good for
        // another hour by the test clock.
        QCOMPARE(wait(_auth->accessToken()), std::optional(QStringLiteral("a1")));

        // The same link again finds no verifier: handled, nothing sent.
        QVERIFY(wait(_auth->handleLink(link("login-callback?code=c%2B1"))));
        QCOMPARE(_server->requests().size(), size_t(1));
        QCOMPARE(_auth->status(), AuthStatus::signedIn);
    }

    // Four ways a sign-in can fail, one after another on the same repository, so each attempt also
    // shows that the one before left nothing behind that blocks it.
    void signInFailures() {
        wait(_auth->restore());
        _browser.refuse = true;
        wait(_auth->signIn());
        QCOMPARE(_auth->status(), AuthStatus::signedOut);
        QCOMPARE(_auth->errorText(),
                 std::optional(QStringLiteral("Bağlı hizmet yanıt vermedi. Biraz sonra yeniden deneyin.")));
        // With no page open no link can return, so the verifier is dropped.
        QVERIFY(!_store.values.contains("auth.verifier"));

        _browser.refuse = false;
        wait(_auth->signIn());
        // Starting again clears the message of the previous attempt.
        QVERIFY(!_auth->errorText());
        // A link to the right host but without a code is still claimed, hence the true result; it
        // ends the sign-in with its own message and asks nothing of the server.
        QVERIFY(wait(_auth->handleLink(link("login-callback?state=x"))));
        QCOMPARE(_auth->status(), AuthStatus::signedOut);
        QCOMPARE(_auth->errorText(),
                 std::optional(QStringLiteral("Giriş tamamlanamadı. Lütfen tekrar deneyin.")));

        wait(_auth->signIn());
        _server->enqueue(ScriptedAnswer::error(400, "invalid_input"));
        QVERIFY(wait(_auth->handleLink(link("login-callback?code=expired"))));
        QCOMPARE(_auth->status(), AuthStatus::signedOut);
        QCOMPARE(_auth->errorText(), std::optional(errorMessageTr(u"invalid_input")));

        wait(_auth->signIn());
        _server->enqueue(ScriptedAnswer::error(403, "invite_only"));
        QVERIFY(wait(_auth->handleLink(link("login-callback?code=c"))));
        QCOMPARE(_auth->status(), AuthStatus::inviteOnly);
        // Unlike a 403 on an ordinary request in a running session, a refusal at the exchange
        // never issued any tokens, so there are none to store.
        QVERIFY(!_store.values.contains("auth.access"));
    }

    void linksOfOthersAreNotClaimed() {
        wait(_auth->restore());
        wait(_auth->signIn());
        // Each link differs from a sign-in link in one respect: the host in the first, the scheme
        // in the other two. A false result leaves the link to other handlers.
        QVERIFY(!wait(_auth->handleLink(link("connection-callback?baglanti=instagram&durum=ok"))));
        QVERIFY(!wait(_auth->handleLink(QUrl("https://login-callback/?code=c"))));
        QVERIFY(!wait(_auth->handleLink(QUrl("other.app://login-callback?code=c"))));
        QVERIFY2(_store.values.contains("auth.verifier"),
                 "a link of another kind leaves the sign-in waiting");
        QCOMPARE(_server->requests().size(), size_t(0));
    }

    void abandonedSignInCanStillComplete() {
        wait(_auth->restore());
        wait(_auth->signIn());
        // Giving up changes the status but keeps the verifier, which is why a link that comes late
        // can still be exchanged.
        _auth->signInAbandoned();
        QCOMPARE(_auth->status(), AuthStatus::signedOut);
        _server->enqueue(ScriptedAnswer::json(200, tokensJson("a1", "r1")));
        QVERIFY(wait(_auth->handleLink(link("login-callback?code=late"))));
        QCOMPARE(_auth->status(), AuthStatus::signedIn);
    }

    void handoff() {
        // Building the address needs no session. The target is encoded as one value, with "?" as
        // %3F and "=" as %3D, so its own query cannot run into the outer one.
        const QUrl url = _auth->handoffUrl(QStringLiteral("h1"), QStringLiteral("/sosyal?film=1"));
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 _server->origin() +
                     QStringLiteral("/api/v1/auth/handoff?code=h1&next=%2Fsosyal%3Ffilm%3D1"));

        // Nothing was stored, so this restore leaves no session. The failure is made locally: the
        // count of three requests further down leaves no room for one sent here.
        wait(_auth->restore());
        try {
            wait(_auth->createHandoff());
            QFAIL("a hand-off without a session");
        } catch (const ApiFailure& failure) {
            QCOMPARE(failure.toString(),
                     QStringLiteral("ApiFailure(not_authenticated, auth.handoffCreate, 401)"));
        }

        // A full day before expiry, so no refresh runs ahead and the first request goes out with
        // "old". The three queued answers are then used in order: refusal, refresh, repeated
        // request.
        signedInUntil(QStringLiteral("2026-12-17T09:00:00Z"));
        _server->enqueue(ScriptedAnswer::error(401, "not_authenticated"));
        _server->enqueue(ScriptedAnswer::json(200, tokensJson("new", "r2")));
        _server->enqueue(ScriptedAnswer::json(200, R"({"code":"h2","expiresAt":"2026-12-16T09:01:00Z"})"));
        QCOMPARE(wait(_auth->createHandoff()).code, std::string("h2"));
        const auto& sent = _server->requests();
        QCOMPARE(sent.size(), size_t(3));
        QCOMPARE(sent[0].header("authorization"), QByteArray("Bearer old"));
        QCOMPARE(sent[0].body, QByteArray("{}"));
        QVERIFY(isRefresh(sent[1]));
        QCOMPARE(sent[2].header("authorization"), QByteArray("Bearer new"));
    }

    // The session ends before the service is told; the service still hears of it with the old token.
    void signOutClearsWhateverTheServiceSays() {
        signedInUntil(QStringLiteral("2026-12-17T09:00:00Z"));
        _server->enqueue(ScriptedAnswer::error(500, "internal").after(300ms));
        wait(_auth->signOut());
        QCOMPARE(_auth->status(), AuthStatus::signedOut);
        // The sign-out call may return before its request has reached the server, so the count is
        // polled, not read once.
        QTRY_COMPARE(_server->requests().size(), size_t(1));
        // Longer than the 300 ms answer plus one retry step of 50 ms, so a repeat after the 500
        // would show up in the next count.
        QTest::qWait(400); // the answer, ignored
        QCOMPARE(_server->requests().size(), size_t(1));
        QCOMPARE(_server->requests().at(0).path, QByteArray("/api/v1/auth/sign-out"));
        QCOMPARE(_server->requests().at(0).header("authorization"), QByteArray("Bearer old"));
        QCOMPARE(_store.values, (std::map<QString, QString>{{"pref.theme", "dark"}}));
        QCOMPARE(wait(_auth->accessToken()), std::nullopt);
    }

    // After the session is cleared, a late 401 on the shared client finds no refresh token: the
    // refresh ends at once, and every caller fails cleanly.
    void refusalsAfterSignOutFailCleanly() {
        signedInUntil(QStringLiteral("2026-12-17T09:00:00Z"));
        _server->setHandler([](const RecordedRequest& request) {
            return request.path == "/api/v1/auth/sign-out" ? ScriptedAnswer::noContent()
                                                           : ScriptedAnswer::error(401, "not_authenticated");
        });
        wait(_auth->signOut());
        // One caller checks the plain path, ten check that callers waiting on the same refusal are
        // all released. Each gets the failure of its own request, me.get, and not one about a
        // refresh.
        for (const int callers : {1, 10}) {
            std::vector<QCoro::Task<std::optional<JsonObject>>> calls;
            for (int i = 0; i < callers; ++i)
                calls.push_back(_api->send(routes::meGet));
            for (auto& call : calls) {
                try {
                    wait(std::move(call));
                    QFAIL("a refused request succeeded");
                } catch (const ApiFailure& failure) {
                    QCOMPARE(failure.toString(),
                             QStringLiteral("ApiFailure(not_authenticated, me.get, 401)"));
                }
            }
        }
        QCOMPARE(refreshRequests(), 0);
        QCOMPARE(_auth->status(), AuthStatus::signedOut);
    }

    // A keyring that cannot be opened is no session, with a line on the sign-in page; one that
    // cannot be written leaves the sign-in button working.
    void unusableStore() {
        // Both tokens are present but cannot be read, which must look different from an empty
        // store: the status is the same, the message is not.
        _store.failReads = true;
        _store.values = {{"auth.access", "a"}, {"auth.refresh", "r"}};
        wait(_auth->restore());
        QCOMPARE(_auth->status(), AuthStatus::signedOut);
        QCOMPARE(_auth->errorText(), std::optional(AuthRepository::storeUnreadableText));

        _store.failWrites = true;
        for (int press = 0; press < 2; ++press) {
            wait(_auth->signIn());
            QCOMPARE(_auth->status(), AuthStatus::signedOut);
            QCOMPARE(_auth->errorText(), std::optional(AuthRepository::signInNeedsStoreText));
            // The verifier is written before the page is opened, so a failing write stops the
            // sign-in early. The second press shows that the first did not leave it marked as
            // running.
            QVERIFY(_browser.opened.empty());
        }
        _store.failReads = _store.failWrites = false;
        wait(_auth->signIn());
        QCOMPARE(_auth->status(), AuthStatus::signingIn);
        QCOMPARE(_browser.opened.size(), size_t(1));
    }

    // Tokens that cannot be stored still make a session, kept in memory and reported once.
    void storeWritesFailingDuringTheSession() {
        wait(_auth->restore());
        wait(_auth->signIn());
        // Set only after the sign-in has started: the verifier still had to be written, while the
        // tokens that follow cannot be.
        _store.failWrites = true;
        QStringList reports;
        connect(_auth.get(), &AuthRepository::sessionNotKept, this,
                [&reports](const QString& message) { reports << message; });
        _server->enqueue(ScriptedAnswer::json(200, tokensJson("a1", "r1")));
        QVERIFY(wait(_auth->handleLink(link("login-callback?code=c1"))));
        QCOMPARE(_auth->status(), AuthStatus::signedIn);

        // A rotation that cannot be stored: the new pair is the one used from now on.
        _server->setHandler([](const RecordedRequest& request) {
            if (isRefresh(request))
                return ScriptedAnswer::json(200, tokensJson("a2", "r2")).after(50ms);
            return request.header("authorization") == "Bearer a2"
                       ? ScriptedAnswer::json(200, R"({"userId":"u1"})")
                       : ScriptedAnswer::error(401, "not_authenticated");
        });
        std::vector<QCoro::Task<std::optional<JsonObject>>> calls;
        for (int i = 0; i < 3; ++i)
            calls.push_back(_api->send(routes::meGet));
        for (auto& call : calls)
            QVERIFY(wait(std::move(call)));
        QCOMPARE(refreshRequests(), 1);
        QCOMPARE(_auth->status(), AuthStatus::signedIn);
        QCOMPARE(wait(_auth->accessToken()), std::optional(QStringLiteral("a2")));

        wait(_auth->signOut());
        QCOMPARE(_auth->status(), AuthStatus::signedOut);
        // One report, although the first pair and the rotated pair both failed to be stored.
        QCOMPARE(reports, QStringList{AuthRepository::sessionNotKeptText});
        QVERIFY(!_server->requests().empty());
        const auto refresh = std::find_if(_server->requests().begin(), _server->requests().end(), isRefresh);
        // The store never took "r1", so the refresh must have used the copy in memory.
        QCOMPARE(refresh->body, QByteArray(R"({"refreshToken":"r1"})"));
    }

    // A sign-in is claimed before its first wait: a double press opens one browser page with one
    // verifier, and two return links at once exchange one code.
    void signInIsSingleUseAndSingleFlight() {
        // Makes store operations wait, which opens the gap where a second call can overtake the
        // first. With an immediate store the first call would pass that point before the second
        // began.
        _store.asynchronous = true;
        wait(_auth->restore());
        auto first = _auth->signIn();
        auto second = _auth->signIn();
        wait(std::move(first));
        wait(std::move(second));
        QCOMPARE(_browser.opened.size(), size_t(1));
        QCOMPARE(_store.log.count(QStringLiteral("write auth.verifier")), 1);
        // The page must belong to the verifier that was kept. Had a second call overwritten it,
        // the exchange for this page could not succeed.
        QCOMPARE(QUrlQuery(_browser.opened.front()).queryItemValue("codeChallenge"),
                 Pkce(_store.values.at("auth.verifier")).challenge);

        _server->enqueue(ScriptedAnswer::json(200, tokensJson("a1", "r1")).after(50ms));
        auto linkA = _auth->handleLink(link("login-callback?code=c1"));
        auto linkB = _auth->handleLink(link("login-callback?code=c1"));
        // Both links count as handled, though only one of them leads to an exchange.
        QVERIFY(wait(std::move(linkA)));
        QVERIFY(wait(std::move(linkB)));
        const auto tokenRequests =
            std::count_if(_server->requests().begin(), _server->requests().end(),
                          [](const RecordedRequest& r) { return r.path == "/api/v1/auth/token"; });
        QCOMPARE(tokenRequests, 1);
        QCOMPARE(_auth->status(), AuthStatus::signedIn);
    }

    // A refresh that answers after a sign-out writes nothing back: the next start is signed out.
    void signOutDuringARefreshStaysSignedOut() {
        signedInUntil(now.addSecs(60).toString(Qt::ISODate));
        _server->setHandler([](const RecordedRequest& request) {
            if (isRefresh(request))
                return ScriptedAnswer::json(200, tokensJson("new", "r2")).after(200ms);
            return ScriptedAnswer::noContent();
        });
        auto token = _auth->accessToken();
        // The refresh must have reached the server before the sign-out begins; otherwise the test
        // could pass without the two ever overlapping.
        QTRY_COMPARE(refreshRequests(), 1);
        wait(_auth->signOut());
        QCOMPARE(wait(std::move(token)), std::nullopt);
        // Leaves time for a late write to the store, which the comparison below would catch.
        QTest::qWait(50);
        QCOMPARE(_auth->status(), AuthStatus::signedOut);
        QCOMPARE(_store.values, (std::map<QString, QString>{{"pref.theme", "dark"}}));
        QCOMPARE(wait(_auth->accessToken()), std::nullopt);
    }

    void inviteOnlyAnswerKeepsTokens() {
        // The same code in answer to a refresh clears the tokens; on an ordinary request it
        // changes only the status. The listener is connected after the restore, so the count of
        // one covers this change alone.
        signedInUntil(QStringLiteral("2026-12-17T09:00:00Z"));
        int notified = 0;
        connect(_auth.get(), &AuthRepository::changed, this, [&notified] { ++notified; });
        _server->enqueue(ScriptedAnswer::error(403, "invite_only"));
        QVERIFY_THROWS_EXCEPTION(ApiFailure, wait(_api->send(routes::meGet)));
        QCOMPARE(_auth->status(), AuthStatus::inviteOnly);
        QCOMPARE(notified, 1);
        QVERIFY(_store.values.contains("auth.access"));
    }
};

// A core application is enough: no window is opened, but the network and the coroutines need its
// event loop.
QTEST_GUILESS_MAIN(TestAuthRepository)
#include "test_auth_repository.moc"
