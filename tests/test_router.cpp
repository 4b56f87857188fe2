/*
 * Drives a real Router over a real AuthRepository, with the browser and the secure store replaced
 * by fakes. A test first brings the session to a status through the repository's own calls, then
 * navigates and compares the location, page and tab stacks that result. The router follows the
 * session by itself, so many expectations depend on the status reached beforehand. Store,
 * repository and router are rebuilt before each run, and what the router tells the showcase is
 * gathered in a list that starts empty.
 */
#include "fake_browser.h"
#include "memory_secure_store.h"
#include "router.h"
#include "wait.h"

#include <QNetworkAccessManager>
#include <QTest>

using Opened = std::tuple<std::optional<QString>, std::optional<QString>, std::optional<QString>>;

// The status is a column type of the redirect table, and test data columns need a type known to
// Qt's meta-type system.
Q_DECLARE_METATYPE(AuthStatus)

class TestRouter : public QObject {
    Q_OBJECT

    QNetworkAccessManager _http;
    MemorySecureStore _store;
    FakeBrowser _browser;
    // Declared after the store and the browser it works on and before the router built on it, so
    // that members are destroyed in the reverse order: router, repository, then the fakes.
    std::unique_ptr<AuthRepository> _auth;
    std::unique_ptr<Router> _router;
    std::vector<Opened> _vitrinOpened;

    // Puts the session in `status` the way the application gets there.
    void reach(AuthStatus status) {
        // A fresh repository already has this status; restoring would leave it.
        if (status == AuthStatus::unknown)
            return;
        // Both statuses start from a restored session, which needs the two tokens in the store
        // before restore() reads them. With an empty store restore() ends signed out, which is
        // where signing in begins.
        if (status == AuthStatus::signedIn || status == AuthStatus::inviteOnly) {
            _store.values = {{"auth.access", "a"}, {"auth.refresh", "r"}};
        }
        wait(_auth->restore());
        if (status == AuthStatus::signingIn)
            wait(_auth->signIn());
        // The invite-only answer is applied on top of the restored session, so it has to come
        // after restore().
        if (status == AuthStatus::inviteOnly)
            _auth->inviteOnlyAnswered();
        QCOMPARE(_auth->status(), status);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row
    // inherits the session or the stacks of the one before.
    void init() {
        // Assigned in place, which drops the tokens an earlier run left behind.
        _store = MemorySecureStore();
        _auth =
            std::make_unique<AuthRepository>(_browser, _http, _store,
                                             AuthRepository::Config{.origin = "http://127.0.0.1:1",
                                                                    .applicationId = "com.quorvanel.social",
                                                                    .clientKind = "desktop"});
        _vitrinOpened.clear();
        _router = std::make_unique<Router>(*_auth);
        connect(_router.get(), &Router::vitrinShown, this,
                [this](std::optional<QString> tarih, std::optional<QString> saat,
                       std::optional<QString> tur) { _vitrinOpened.emplace_back(tarih, saat, tur); });
    }

    // Four statuses without a usable session times four targets give 16 rows, and 8 more cover the
    // signed-in session.
    void redirects_data() {
        QTest::addColumn<AuthStatus>("status");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("landed");
        const QString web = QStringLiteral("/web?next=%2Frehber");
        for (const auto& [status, name] :
             {std::pair{AuthStatus::unknown, "unknown"}, std::pair{AuthStatus::signedOut, "signed out"},
              std::pair{AuthStatus::signingIn, "signing in"},
              std::pair{AuthStatus::inviteOnly, "invite only"}}) {
            // While the session is unknown each target lands on the loading page; once it is known
            // to be missing, even the loading page itself leads to sign-in.
            const QString expected = status == AuthStatus::unknown ? "/yukleniyor" : "/giris";
            for (const QString& target :
                 {QStringLiteral("/takvim"), QStringLiteral("/giris"), QStringLiteral("/yukleniyor"), web})
                QTest::addRow("%s %s", name, qPrintable(target)) << status << target << expected;
        }
        const auto in = AuthStatus::signedIn;
        QTest::newRow("in: sign-in page") << in << "/giris"
                                          << "/";
        QTest::newRow("in: loading page") << in << "/yukleniyor"
                                          << "/";
        QTest::newRow("in: tab") << in << "/takvim"
                                 << "/takvim";
        QTest::newRow("in: guide") << in << web << web;
        // The value decodes to a text that begins with two slashes. It starts like a path but
        // names another host, so a check for one leading slash would let it through.
        QTest::newRow("in: web, two slashes") << in << "/web?next=%2F%2Fevil.example%2Fx"
                                              << "/";
        QTest::newRow("in: web, absolute") << in << "/web?next=https%3A%2F%2Fevil.example"
                                           << "/";
        QTest::newRow("in: web, no next") << in << "/web"
                                          << "/";
        // The inner question mark and equals sign stay encoded, otherwise film=1 would no longer
        // be part of the next value.
        QTest::newRow("in: web, film") << in << "/web?next=%2Fsosyal%3Ffilm%3D1"
                                       << "/web?next=%2Fsosyal%3Ffilm%3D1";
    }
    void redirects() {
        QFETCH(AuthStatus, status);
        QFETCH(QString, target);
        QFETCH(QString, landed);
        reach(status);
        _router->go(target);
        QCOMPARE(_router->location(), landed);
        // push() has to obey the same redirects as go(), so the same target must land on the same
        // address by either way.
        _router->push(target);
        QCOMPARE(_router->location(), landed);
    }

    void startsAtLoadingAndFollowsTheSession() {
        QCOMPARE(_router->location(), QStringLiteral("/yukleniyor"));
        QCOMPARE(_router->page(), RoutePage::loading);
        reach(AuthStatus::signedOut);
        QCOMPARE(_router->location(), QStringLiteral("/giris"));
        QCOMPARE(_router->page(), RoutePage::signIn);
        _store.values = {{"auth.access", "a"}, {"auth.refresh", "r"}};
        // A second restore, now with tokens, signs in. No navigation is asked for here: the change
        // of status alone moves the router off the sign-in page.
        wait(_auth->restore());
        QCOMPARE(_router->location(), QStringLiteral("/"));
        QCOMPARE(_router->page(), RoutePage::shell);
        wait(_auth->signOut());
        QCOMPARE(_router->location(), QStringLiteral("/giris"));
    }

    void unknownPathsShowNotFound() {
        // Without a session the redirect would answer first, and the unknown path would show the
        // sign-in page.
        reach(AuthStatus::signedIn);
        _router->go(QStringLiteral("/nereye"));
        QCOMPARE(_router->page(), RoutePage::notFound);
    }

    void tabsKeepTheirStacks() {
        reach(AuthStatus::signedIn);
        _router->go(QStringLiteral("/takvim"));
        QCOMPARE(_router->branch(), 1);
        _router->goBranch(3);
        QCOMPARE(_router->location(), QStringLiteral("/vitrin"));
        _router->go(QStringLiteral("/vitrin?tarih=2026-03-02&saat=19%3A00&tur=reel"));
        // Leaving for the first tab and coming back must bring the showcase back with its query,
        // percent-encoding included.
        _router->goBranch(0);
        _router->goBranch(3);
        QCOMPARE(_router->location(), QStringLiteral("/vitrin?tarih=2026-03-02&saat=19%3A00&tur=reel"));
        // The current tab tapped again goes back to its first page, without the query.
        _router->goBranch(3);
        QCOMPARE(_router->location(), QStringLiteral("/vitrin"));
        QCOMPARE(_router->branchStack(3).size(), 1);

        QCOMPARE(_vitrinOpened.front(), Opened(std::nullopt, std::nullopt, std::nullopt));
        // The location keeps "19%3A00" as it was given, while the signal carries the decoded
        // "19:00". Only the first, second and last signals are checked, so the test does not fix
        // whether returning to the tab emits one as well.
        QCOMPARE(_vitrinOpened.at(1), Opened("2026-03-02", "19:00", "reel"));
        QCOMPARE(_vitrinOpened.back(), Opened(std::nullopt, std::nullopt, std::nullopt));
    }

    void pushedPagesCoverTheShell() {
        reach(AuthStatus::signedIn);
        _router->go(QStringLiteral("/sosyal"));
        bool done = false;
        // The lambda captures nothing on purpose: the closure is a temporary that is gone after
        // this statement, while the coroutine is still suspended. Router and flag come in as
        // reference parameters, whose targets outlive it.
        auto waiting = [](Router& router, bool& flag) -> QCoro::Task<> {
            co_await router.pushAndWait(QStringLiteral("/web?next=%2Fsosyal%3Ffilm%3D1"));
            flag = true;
        }(*_router, done);
        QCOMPARE(_router->page(), RoutePage::web);
        QCOMPARE(queryValueOf(_router->location(), QStringLiteral("next")), QStringLiteral("/sosyal?film=1"));
        _router->push(QStringLiteral("/hesaplar"));
        QCOMPARE(_router->page(), RoutePage::accounts);
        _router->pop();
        // The first pop only takes away the accounts page on top; the web page below is still
        // open, so its waiter must not resume yet.
        QVERIFY(!done);
        _router->pop();
        QTRY_VERIFY(done);
        QCOMPARE(_router->location(), QStringLiteral("/sosyal"));
    }

    // A page left for one of the application's places (the page pops, then the place is shown) never
    // takes the shell's place: a tab is shown, the accounts page comes over the shell, anything else
    // only closes; back works after each.
    void leavingAPageForTheAppKeepsTheShell_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterBack");
        QTest::newRow("home") << "/"
                              << "/"
                              << "/";
        QTest::newRow("calendar") << "/takvim"
                                  << "/takvim"
                                  << "/takvim";
        // The accounts page is pushed over the shell, so back returns to the tab below. A tab
        // instead replaces the location, and back has nothing to undo.
        QTest::newRow("accounts") << "/hesaplar"
                                  << "/hesaplar"
                                  << "/sosyal";
        QTest::newRow("sign-in page") << "/login"
                                      << "/sosyal"
                                      << "/sosyal";
        QTest::newRow("no such place") << "/nereye"
                                       << "/sosyal"
                                       << "/sosyal";
    }
    void leavingAPageForTheAppKeepsTheShell() {
        QFETCH(QString, place);
        QFETCH(QString, shown);
        QFETCH(QString, afterBack);
        reach(AuthStatus::signedIn);
        _router->go(QStringLiteral("/sosyal"));
        _router->push(QStringLiteral("/web?next=%2Frehber"));
        // The page is popped before the place is shown, the order in which the application leaves
        // a page.
        _router->pop();
        _router->showNative(place);
        QVERIFY(_router->shellAlive());
        QCOMPARE(_router->location(), shown);
        QVERIFY(_router->page() != RoutePage::notFound);
        // For the rows that ended on a tab, this pop finds only the shell and must leave it
        // standing.
        _router->pop();
        QVERIFY(_router->shellAlive());
        QCOMPARE(_router->page(), RoutePage::shell);
        QCOMPARE(_router->location(), afterBack);
    }

    void aLinkDuringStartWaitsOnTheLoadingPage() {
        _router->go(QStringLiteral("/takvim"));
        QCOMPARE(_router->location(), QStringLiteral("/yukleniyor"));
    }
};

QTEST_GUILESS_MAIN(TestRouter)
#include "test_router.moc"
