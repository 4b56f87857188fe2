/*
 * Takes the embedded screen's model from hand-off to sign-out, over a fake engine and a loopback
 * service that issues the hand-off codes. A case opens a model with screen() or shownPage(), then
 * plays the browser's part by calling the hooks the model gave its page. What follows shows in the
 * model's state, the recorded pops and places, and the engine's count of clearings. A page can
 * outlive its screen while its sign-out runs, so the closing cases watch the page, the engine and
 * the SigningOutPages they share. init() rebuilds that shared state before each case.
 */
#include "fake_web_engine.h"
#include "service_stack.h"
#include "ui/web/embedded_web_screen_model.h"
#include "ui/web/embedded_web_session.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

// The embedded page screen over a fake engine and a loopback service.
class TestEmbeddedWebScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;
    std::unique_ptr<FakeWebEngine> _engineHolder;
    FakeWebEngine& engine() { return *_engineHolder; }
    std::unique_ptr<SigningOutPages> _signingOut;
    // Counts the model's requests to be taken away. The callback destroys nothing, so a case can
    // go on using the model after a pop.
    int _pops = 0;
    QStringList _shown; // places of the app shown after the screen went

    // Starts the hand-off without waiting for it: the state reaches "page" or "failed" later, from
    // the event loop, so callers poll for it.
    std::unique_ptr<EmbeddedWebScreenModel> screen(const QString& next) {
        auto model = std::make_unique<EmbeddedWebScreenModel>(
            next, EmbeddedWebScreenModel::Services{.auth = _s->auth,
                                                   .engine = engine(),
                                                   .signingOut = *_signingOut,
                                                   .browser = _s->browser,
                                                   .serviceOrigin = _s->server.origin(),
                                                   .pop = [this] { ++_pops; },
                                                   .show = [this](const QString& path) { _shown << path; }});
        model->open();
        return model;
    }

    // Joins the address as text so that a query in the argument stays a query; QUrl::setPath would
    // encode its question mark.
    QUrl at(const QString& pathAndQuery) const { return QUrl(_s->server.origin() + pathAndQuery); }

    // Opens a screen and lets its page exist.
    std::unique_ptr<EmbeddedWebScreenModel> shownPage(const QString& next) {
        auto model = screen(next);
        // On failure QTRY_COMPARE leaves its function with a bare return, which does not compile
        // where a pointer is returned; the lambda gives it a void function.
        [&] { QTRY_COMPARE(model->state(), QStringLiteral("page")); }();
        engine().last()->create();
        return model;
    }

private Q_SLOTS:
    void init() {
        _signingOut.reset(); // before the engine its pages end with
        _s = std::make_unique<ServiceStack>();
        _s->signIn();
        _engineHolder = std::make_unique<FakeWebEngine>();
        // Has the default limit; cases that let a sign-out run out put in one of 100 ms.
        _signingOut = std::make_unique<SigningOutPages>();
        _pops = 0;
        _shown.clear();
    }

    void opensThroughAHandOffToNext() {
        auto model = screen(QStringLiteral("/sosyal?film=1"));
        QTRY_COMPARE(model->state(), QStringLiteral("page"));
        QCOMPARE(engine().built.size(), size_t(1));
        const WebPageHooks& hooks = engine().last()->hooks;
        QCOMPARE(hooks.start.path(), QStringLiteral("/api/v1/auth/handoff"));
        // The code must be one the service really gave out, and the count of one shows that
        // opening asked for a single hand-off.
        QVERIFY(_s->service.handedOut(QUrlQuery(hooks.start).queryItemValue("code")));
        QCOMPARE(_s->service.handoffs(), 1);
        // The next value has a "?" and "=" of its own. Decoded in full it must still be one value,
        // with film=1 inside it and not loose in the hand-off's query.
        QCOMPARE(QUrlQuery(hooks.start).queryItemValue("next", QUrl::FullyDecoded),
                 QStringLiteral("/sosyal?film=1"));
        QVERIFY(!hooks.channelName);
        QCOMPARE(model->page(), static_cast<QObject*>(engine().last()));
    }

    void aRefusedHandOffFailsAndRetryOpens() {
        // The scripted answer serves one request, so the second open() on the same model gets a
        // real code and reaches "page".
        _s->service.failNext("/auth/handoff", ScriptedAnswer::error(429, "rate_limited"));
        auto model = screen(QStringLiteral("/rehber"));
        QTRY_COMPARE(model->state(), QStringLiteral("failed"));
        QCOMPARE(model->failureCode(), QStringLiteral("rate_limited"));
        QVERIFY(!model->page());
        model->open();
        QTRY_COMPARE(model->state(), QStringLiteral("page"));
    }

    void aFailedPageLoadIsAnUpstreamError() {
        auto model = shownPage(QStringLiteral("/rehber"));
        // The hook carries no reason, so the code comes from the model; the state changes within
        // the call, hence no polling.
        engine().last()->hooks.onLoadFailed();
        QCOMPARE(model->state(), QStringLiteral("failed"));
        QCOMPARE(model->failureCode(), QStringLiteral("upstream_error"));
    }

    // Each row gives the path the screen was opened for, the address its page asks for, then the
    // expected answer, pops, browser openings and place shown.
    void navigation_data() {
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("pops");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("shown");
        const int allow = int(WebNavigation::allow), external = int(WebNavigation::external),
                  close = int(WebNavigation::closeToNative);
        QTest::newRow("hand-off") << "/rehber"
                                  << "/api/v1/auth/handoff?code=x&next=/rehber" << allow << 0 << 0 << "";
        QTest::newRow("deeper") << "/rehber"
                                << "/rehber/baslarken" << allow << 0 << 0 << "";
        QTest::newRow("calendar") << "/rehber"
                                  << "/takvim" << close << 1 << 0 << "/takvim";
        // Differs from the row above by the slash alone: /takvim closes to the app, /takvim/ stays
        // in the page.
        QTest::newRow("calendar, slash") << "/rehber"
                                         << "/takvim/" << allow << 0 << 0 << "";
        // The query does not count: a screen opened for /sosyal?film=1 may go to plain /sosyal.
        QTest::newRow("own path") << "/sosyal?film=1"
                                  << "/sosyal" << allow << 0 << 0 << "";
        QTest::newRow("home from film") << "/sosyal?film=1"
                                        << "/" << close << 1 << 0 << "/";
        QTest::newRow("foreign") << "/rehber"
                                 << "https://example.com/x" << external << 0 << 1 << "";
    }
    void navigation() {
        QFETCH(QString, next);
        QFETCH(QString, target);
        QFETCH(int, answer);
        QFETCH(int, pops);
        QFETCH(int, opened);
        QFETCH(QString, shown);
        auto model = shownPage(next);
        // A target with a leading slash belongs to the loopback service, whose port differs
        // between runs; others are whole addresses.
        const QUrl address = target.startsWith(u'/') ? at(target) : QUrl(target);
        QCOMPARE(int(engine().last()->hooks.navigate(address)), answer);
        // Gives an unwanted pop time to arrive; without the wait, a row expecting 0 could pass too
        // early.
        QTest::qWait(20);
        QCOMPARE(_pops, pops);
        QTRY_COMPARE(int(_s->browser.opened.size()), opened);
        if (opened)
            QCOMPARE(_s->browser.opened.front(), address);
        QCOMPARE(_shown, shown.isEmpty() ? QStringList() : QStringList{shown});
    }

    // A request to leave for the application's screens steps back in the page first; the screen
    // goes once the page has nowhere to go back to, and every later request counts again.
    void leavingForTheAppStepsBackFirst() {
        auto model = shownPage(QStringLiteral("/rehber"));
        FakeWebPage& page = *engine().last();
        page.history = 1;
        // Here the request comes as a changed address, not through navigate. With one step of
        // history it is spent on going back: history 1 becomes 0 and nothing pops.
        page.hooks.urlChanged(at(QStringLiteral("/takvim")));
        QTRY_COMPARE(page.history, 0);
        QCOMPARE(_pops, 0);
        page.hooks.urlChanged(at(QStringLiteral("/takvim")));
        QTRY_COMPARE(_pops, 1);
    }

    void backStepsThroughThePageThenCloses() {
        auto model = shownPage(QStringLiteral("/rehber"));
        engine().last()->history = 1;
        model->back();
        // The first back() uses up the single history entry; the wait would let a late pop show
        // before the second call closes the screen.
        QTest::qWait(10);
        QCOMPARE(_pops, 0);
        model->back();
        QTRY_COMPARE(_pops, 1);
        QCOMPARE(engine().last()->signOuts, 1);
        QTRY_COMPARE(engine().clearings, 1);
    }

    // The close button goes at once, whatever the history; the session ends once, the screen's
    // removal from the tree after its pop included.
    void closingEndsTheSessionOnce() {
        auto model = shownPage(QStringLiteral("/rehber"));
        engine().last()->history = 3;
        model->close();
        model->close();
        QCOMPARE(_pops, 1);
        // A QPointer turns null when the page is deleted, so its end can be checked without
        // touching freed memory.
        const QPointer<FakeWebPage> page = engine().last();
        model.reset();
        QTRY_COMPARE(engine().clearings, 1);
        QTest::qWait(20);
        QCOMPARE(engine().clearings, 1);
        QVERIFY(!page); // went with the screen
    }

    // The close button takes the screen away at once; the page stays, out of sight, until its own
    // sign-out has ended, and goes after it.
    void closingGoesAtOnceAndThePageSignsOutAfter() {
        auto model = shownPage(QStringLiteral("/rehber"));
        const QPointer<FakeWebPage> page = engine().last();
        page->holdSignOut = true;
        model->close();
        QCOMPARE(_pops, 1);
        QCOMPARE(page->signOuts, 1);
        QVERIFY(!model->page());
        model.reset(); // the screen leaves the tree
        QTest::qWait(20);
        QVERIFY(page);
        QCOMPARE(engine().clearings, 0);
        QCOMPARE(_signingOut->pending(), 1);
        // Ends the held sign-out, and the rest follows in turn: the cookies are cleared, the page
        // is deleted and nothing is pending.
        Q_EMIT page->released();
        QTRY_COMPARE(engine().clearings, 1);
        QTRY_VERIFY(!page);
        QCOMPARE(_signingOut->pending(), 0);
    }

    // A page that never answers is let go at the sign-out's limit; a screen opened meanwhile asks for
    // its hand-off only after that, so the end of the old session cannot clear the new one's cookies.
    void aPageThatNeverSignsOutGoesAtTheLimit() {
        // Must be replaced before the first screen opens, since screen() hands each model the
        // current object.
        _signingOut = std::make_unique<SigningOutPages>(100ms);
        auto model = shownPage(QStringLiteral("/rehber"));
        const QPointer<FakeWebPage> page = engine().last();
        page->holdSignOut = true;
        model->close();
        auto next = screen(QStringLiteral("/sosyal?film=1"));
        // 30 ms is well inside the 100 ms limit, so the old page still holds up the new screen and
        // the one hand-off counted is the first screen's.
        QTest::qWait(30);
        QVERIFY(page);
        QCOMPARE(next->state(), QStringLiteral("loading"));
        QCOMPARE(_s->service.handoffs(), 1);
        QTRY_VERIFY(!page);
        QCOMPARE(engine().clearings, 1);
        QTRY_COMPARE(next->state(), QStringLiteral("page"));
        QCOMPARE(_s->service.handoffs(), 2);
    }

    // Quitting: the pages still open sign out first, the wait bounded by the sign-out's limit.
    void quittingSignsTheOpenPagesOut() {
        _signingOut = std::make_unique<SigningOutPages>(100ms);
        auto answering = shownPage(QStringLiteral("/rehber"));
        const QPointer<FakeWebPage> first = engine().last();
        auto hanging = shownPage(QStringLiteral("/sosyal?film=1"));
        const QPointer<FakeWebPage> second = engine().last();
        second->holdSignOut = true;
        QElapsedTimer clock;
        clock.start();
        auto quitting = _signingOut->quit();
        // Both sign-outs have begun when quit() returns, before anything is awaited, so a hanging
        // page does not delay the other.
        QCOMPARE(first->signOuts, 1);
        QCOMPARE(second->signOuts, 1);
        wait(std::move(quitting));
        // The hanging page uses up the whole limit; 90 instead of 100 leaves room for a timer that
        // fires slightly early.
        QVERIFY(clock.elapsed() >= 90);
        QCOMPARE(_pops, 0);
        QTRY_COMPARE(engine().clearings, 2);
        QTRY_COMPARE(_signingOut->pending(), 0);
    }

    // Calls endEmbeddedSession directly, with no screen or holder: the cookies are cleared after
    // 50 ms although the page has not answered.
    void aSignOutThatHangsIsCutOff() {
        FakeWebPage page({});
        page.holdSignOut = true;
        auto ending = endEmbeddedSession(engine(), &page, 50ms);
        QCOMPARE(page.signOuts, 1);
        QCOMPARE(engine().clearings, 0);
        QTRY_COMPARE(engine().clearings, 1);
        // A late answer, after the cut-off. The page is declared before the pending result and so
        // is destroyed after it.
        Q_EMIT page.released();
    }
};

QTEST_GUILESS_MAIN(TestEmbeddedWebScreen)
#include "test_embedded_web_screen.moc"
