// The whole application under a display with a window manager, against the demo service: sign-in
// through the (replaced) system browser, the consent notice, the shell. Screenshots of each step
// go to the folder named by QUORVANEL_SCREENSHOTS.

#include "app_driver.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

using namespace e2e;

namespace {

// Whether the demo service holds a connection of the provider, asked until it matches `connected`.
bool demoConnection(const DemoServiceProcess& service, const QString& provider, bool connected) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        const QJsonArray cards =
            QJsonDocument::fromJson(demoControl(service, QStringLiteral("connections")).toUtf8())
                .object()
                .value(QStringLiteral("data"))
                .toArray();
        for (const QJsonValue& card : cards) {
            if (card[QStringLiteral("provider")].toString() == provider &&
                card[QStringLiteral("connectionId")].isString() == connected)
                return true;
        }
        QTest::qWait(200);
    }
    return false;
}

} // namespace

class TestAppE2e : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(_windowManager.started(), "runs under a display (xvfb-run)"); }

    void signInThroughTheBrowser_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    // Each run has a service of its own, so a session kept from an earlier run is refused and the
    // app starts signed out.
    void signInThroughTheBrowser() {
        QFETCH(QString, theme);
        DemoServiceProcess service;
        QVERIFY(!service.origin().isEmpty());
        QTemporaryDir scratch;
        const QString browserLog = scratch.filePath(QStringLiteral("browser.log"));

        RunningApp app(service.origin(), signInEnvironment(theme, browserLog));
        QVERIFY2(waitForSignInPage(app), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("app-1-sign-in-") + theme);

        press(QStringLiteral("Return")); // "Google ile devam et" has the focus
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: link com.quorvanel.social://login-callback")),
                 qPrintable(app.output()));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: shell consent")), qPrintable(app.output()));
        // The link came through a second start of the program, which handed it over and ended.
        QFile log(browserLog);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(log.readAll()).trimmed(),
                 QStringLiteral("opened com.quorvanel.social://login-callback with the app: exit 0"));
        screenshot(_screenshots, QStringLiteral("app-2-consent-") + theme);

        press(QStringLiteral("space")); // "Okudum, kabul ediyorum" has the focus
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: shell branch")), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("app-3-shell-") + theme);

        app.process().terminate();
        QVERIFY(app.process().waitForFinished(5000));
    }

    void approveAndTakeBackInTheCalendar_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    // On the demo plan the day after tomorrow holds proposals waiting for approval. From the
    // calendar, by keyboard: that day's card, an item's detail, "Onayla" puts it in the share queue,
    // "Geri al" takes it out again and "Onayla" is back.
    void approveAndTakeBackInTheCalendar() {
        QFETCH(QString, theme);
        DemoServiceProcess service;
        QVERIFY(!service.origin().isEmpty());
        QTemporaryDir scratch;
        RunningApp app(service.origin(),
                       signInEnvironment(theme, scratch.filePath(QStringLiteral("browser.log"))));
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));

        const QMap<QString, QString> shots{{QStringLiteral("calendar"), QStringLiteral("app-4-calendar-")},
                                           {QStringLiteral("day-card"), QStringLiteral("app-5-day-card-")}};
        const QString itemId = openDetailTheDayAfterTomorrow(
            app, [&](const QString& step) { screenshot(_screenshots, shots.value(step) + theme); });
        QVERIFY2(!itemId.isNull(), qPrintable(app.output()));
        QVERIFY2(!tabTo(app, QStringLiteral("approve")).isNull(), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("app-6-detail-waiting-") + theme);

        press(QStringLiteral("Return"));
        QVERIFY2(queueHolds(app, itemId, true), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("app-7-detail-approved-") + theme);

        QVERIFY2(!tabTo(app, QStringLiteral("takeBack")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(app.nextLine(QStringLiteral("quorvanel.app: focus ")) == u"confirm",
                 qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(queueHolds(app, itemId, false), qPrintable(app.output()));
        // Waiting again: the same sheet offers "Onayla" once more.
        QVERIFY2(!tabTo(app, QStringLiteral("approve")).isNull(), qPrintable(app.output()));

        app.process().terminate();
        QVERIFY(app.process().waitForFinished(5000));
    }

    void approveAndTakeBackOnTheHomeCard_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    // The home tab's card proposes an item for the next open slot. By keyboard: "Onayla" starts the
    // take-back countdown; "Geri al" holds it while it asks, and confirming puts the item back to
    // waiting. Approved again, the countdown runs out and the card moves on to the next open slot.
    // The app's countdown ticks every 400 ms here instead of every second.
    void approveAndTakeBackOnTheHomeCard() {
        QFETCH(QString, theme);
        DemoServiceProcess service;
        QVERIFY(!service.origin().isEmpty());
        QTemporaryDir scratch;
        QStringList environment = signInEnvironment(theme, scratch.filePath(QStringLiteral("browser.log")));
        environment << QStringLiteral("QUORVANEL_COUNTDOWN_TICK_MS=400");
        RunningApp app(service.origin(), environment);
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));
        // Once drawn, the home takes the keyboard on its first control; a Tab sent before that would
        // pair each press with the focus line of the one before.
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: focus igBanner")), qPrintable(app.output()));

        // "home card <slot> <item> waiting|approved [seconds left]"
        const auto card = [&app](int timeoutMs = 20000) {
            return app.nextLine(QStringLiteral("quorvanel.app: home card "), timeoutMs).split(u' ');
        };
        QStringList shown = card();
        while (shown.value(2) != u"waiting" && !shown.value(0).isEmpty())
            shown = card();
        QVERIFY2(shown.value(2) == u"waiting", qPrintable(app.output()));
        const QString slot = shown.value(0);
        const QString itemId = shown.value(1);
        screenshot(_screenshots, QStringLiteral("home-1-proposal-") + theme);

        QVERIFY2(!tabTo(app, QStringLiteral("approveHere")).isNull(), qPrintable(app.output()));
        app.skipPending();
        press(QStringLiteral("Return"));
        // The plan reloads with the approval before the countdown starts on it: the card may show
        // the next slot for that moment.
        do
            shown = card();
        while (shown.size() != 4 && shown.size() > 1);
        QCOMPARE(shown, (QStringList{slot, itemId, QStringLiteral("approved"), QStringLiteral("15")}));
        QCOMPARE(card(), (QStringList{slot, itemId, QStringLiteral("approved"), QStringLiteral("14")}));
        QCOMPARE(card(), (QStringList{slot, itemId, QStringLiteral("approved"), QStringLiteral("13")}));
        screenshot(_screenshots, QStringLiteral("home-2-countdown-") + theme);

        // Asking holds the countdown; confirming takes the approval back. "Geri al" took the focus
        // when it replaced "Onayla": a step back and forth with the keyboard comes back to it.
        app.skipPending();
        press(QStringLiteral("shift+Tab"));
        QVERIFY2(!app.nextLine(QStringLiteral("quorvanel.app: focus "), 1500).isEmpty(),
                 qPrintable(app.output().right(3000)));
        press(QStringLiteral("Tab"));
        QVERIFY2(app.nextLine(QStringLiteral("quorvanel.app: focus "), 1500) == u"takeBack",
                 qPrintable(app.output().right(3000)));
        press(QStringLiteral("Return"));
        QVERIFY2(app.nextLine(QStringLiteral("quorvanel.app: focus ")) == u"confirm",
                 qPrintable(app.output()));
        app.skipPending();
        QVERIFY2(card(1500).value(0).isEmpty(), "no tick while asking");
        screenshot(_screenshots, QStringLiteral("home-3-asking-") + theme);
        press(QStringLiteral("Return"));
        const QStringList waitingAgain{slot, itemId, QStringLiteral("waiting")};
        do
            shown = card();
        while (shown != waitingAgain && shown.size() > 1);
        QCOMPARE(shown, waitingAgain);

        // Approved again and left alone: 15 steps down, then the next open slot.
        QVERIFY2(!tabTo(app, QStringLiteral("approveHere")).isNull(), qPrintable(app.output()));
        app.skipPending();
        QElapsedTimer clock;
        clock.start();
        press(QStringLiteral("Return"));
        do
            shown = card();
        while (shown.size() != 4 && shown.size() > 1);
        QList<int> seconds;
        for (; shown.value(3).toInt() > 0; shown = card())
            seconds << shown.value(3).toInt();
        QCOMPARE(seconds.first(), 15);
        QCOMPARE(seconds.last(), 1);
        QCOMPARE(seconds.size(), 15);
        QVERIFY2(shown.value(0) != slot, qPrintable(shown.join(u' ')));
        QVERIFY(clock.elapsed() < 12000);
        screenshot(_screenshots, QStringLiteral("home-4-next-slot-") + theme);

        app.process().terminate();
        QVERIFY(app.process().waitForFinished(5000));
    }

    void secondStartHandsOverItsLinkAndEnds() {
        DemoServiceProcess service;
        RunningApp first(service.origin(), {});
        QVERIFY2(first.waitForLine(QStringLiteral("quorvanel.app: page /giris")), qPrintable(first.output()));

        QProcess second;
        QElapsedTimer clock;
        clock.start();
        second.start(runnerPath(), {QStringLiteral("com.quorvanel.social://connection-callback?status=ok")});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY2(first.waitForLine(
                     QStringLiteral("quorvanel.app: link com.quorvanel.social://connection-callback")),
                 qPrintable(first.output()));
        QCOMPARE(first.process().state(), QProcess::Running);
    }

    // The title bar drawn by the app drives the real window: maximise, double-click back, drag.
    void titleBarControlsTheWindow() {
        DemoServiceProcess service;
        RunningApp app(service.origin(), {});
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /giris")), qPrintable(app.output()));
        QTest::qWait(500);
        const QString id = windowId();
        QCOMPARE(geometry(id).value("WIDTH"), 1280);
        QCOMPARE(geometry(id).value("HEIGHT"), 800);

        clickAt(id, 1280 - 66, 22); // "Ekranı kapla"
        QTRY_COMPARE(geometry(id).value("WIDTH"), 1400);
        clickAt(id, 300, 22, 2);
        QTRY_COMPARE(geometry(id).value("WIDTH"), 1280);

        // Each step of the drag is given time to reach the app, so a busy machine cannot fold the press,
        // the moves and the release into one click.
        const int left = geometry(id).value("X");
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), id, "300",
                                        "22", QStringLiteral("mousedown"), QStringLiteral("1")});
        QTest::qWait(150);
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove_relative"), "--", "20", "0"});
        QTest::qWait(150);
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove_relative"), "--", "40", "0"});
        QTest::qWait(150);
        run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
        QTRY_VERIFY(geometry(id).value("X") > left + 30);
    }

    void closingTheWindowEndsWithZero() {
        DemoServiceProcess service;
        RunningApp app(service.origin(), {});
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /giris")), qPrintable(app.output()));
        QTest::qWait(500);
        const QString id = windowId();
        QVERIFY(!id.isEmpty());
        // The close caption button, at the right end of the title bar.
        run(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("1258"),
             QStringLiteral("22"), QStringLiteral("click"), QStringLiteral("1")});
        QVERIFY(app.process().waitForFinished(10000));
        QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.process().exitCode(), 0);
        // A clean exit: nothing but the diagnostics asked for (no binding reads a model that is gone).
        const QStringList lines = app.output().split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("quorvanel.")), qPrintable(line));
    }

    // A start after a quit draws the last plan at once, while the service takes its time to answer;
    // the fresh plan then takes its place.
    void startsOnTheLastPlanWhileTheServiceIsSlow() {
        DemoServiceProcess service;
        QTemporaryDir scratch;
        QStringList environment = signInEnvironment(QStringLiteral("light"), scratch.filePath("browser.log"));
        environment << QStringLiteral("XDG_DATA_HOME=") + scratch.filePath(QStringLiteral("data"));
        {
            RunningApp first(service.origin(), environment);
            QVERIFY2(signInAndConsent(first), qPrintable(first.output()));
            QVERIFY2(!first.nextLine(QStringLiteral("quorvanel.app: home card ")).isNull(),
                     qPrintable(first.output()));
            QTest::qWait(1000);            // the copy is written behind the screen
            clickAt(windowId(), 1258, 22); // the close caption button
            QVERIFY(first.process().waitForFinished(10000));
            QCOMPARE(first.process().exitCode(), 0);
        }
        QCOMPARE(demoControl(service, QStringLiteral("latency"), QStringLiteral("{\"ms\":3000}")), QString());
        RunningApp again(service.origin(), environment);
        QVERIFY2(again.waitForLine(QStringLiteral("quorvanel.app: plan copy")), qPrintable(again.output()));
        screenshot(_screenshots, QStringLiteral("copy-1-at-start"));
        QVERIFY2(again.waitForLine(QStringLiteral("quorvanel.app: plan fresh"), 30000),
                 qPrintable(again.output()));
        screenshot(_screenshots, QStringLiteral("copy-2-fresh"));
        // The home and its card were drawn from the copy before the first plan read was answered.
        const QString& output = again.output();
        const qsizetype fresh = output.indexOf(QStringLiteral("quorvanel.app: plan fresh"));
        const qsizetype card = output.indexOf(QStringLiteral("quorvanel.app: home card"));
        const qsizetype branch = output.indexOf(QStringLiteral("quorvanel.app: shell branch"));
        QVERIFY2(branch >= 0 && branch < fresh, qPrintable(output));
        QVERIFY2(card >= 0 && card < fresh, qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("page /giris")), qPrintable(output));
    }

    // The guide opens inside the app after a refused hand-off and a retry; a link to another site goes
    // to the system browser and the page stays; the calendar link leaves the page for the app; the
    // page's web session ends with it.
    void embeddedPagesStayOnTheService() {
        DemoServiceProcess service(
            {QStringLiteral("--fail"), QStringLiteral("auth.handoffCreate:rate_limited:1")});
        QTemporaryDir scratch;
        const QString browserLog = scratch.filePath(QStringLiteral("browser.log"));
        RunningApp app(service.origin(), {QStringLiteral("BROWSER=") + QStringLiteral(QUORVANEL_E2E_BROWSER),
                                          QStringLiteral("E2E_RUNNER=") + runnerPath(),
                                          QStringLiteral("E2E_BROWSER_LOG=") + browserLog});
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));
        const QString id = windowId();

        const auto openGuide = [&] {
            clickAt(id, 100, 760); // the account button
            QTest::qWait(700);
            clickAt(id, 600, 354); // "Paylaşım rehberi (e-kitap)"
        };
        // The guide opened again, with the web session its hand-off opened on the service.
        const auto openGuideWithItsSession = [&] {
            const qsizetype from = app.output().size();
            openGuide();
            if (!app.waitForLine(QStringLiteral("quorvanel.app: web /rehber allowed"), 20000, from))
                return false;
            QElapsedTimer waited;
            waited.start();
            while (demoControl(service, QStringLiteral("web-sessions")) != u"{\"open\":1}") {
                if (waited.elapsed() > 10000)
                    return false;
                QTest::qWait(100);
            }
            return true;
        };
        openGuide();
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: web failed rate_limited")),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("web-1-refused"));
        clickAt(id, 640, 506); // "Yeniden dene"
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: web /rehber allowed")),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("web-2-guide"));

        qsizetype mark = app.output().size();
        clickAt(id, 595, 636); // "Yardım merkezi", on another host
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: web /yardim to the browser")),
                 qPrintable(app.output()));
        const auto browserLines = [&] {
            QFile log(browserLog);
            return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).trimmed().split(u'\n')
                                                 : QStringList();
        };
        QTRY_COMPARE_WITH_TIMEOUT(browserLines().value(1), QStringLiteral("no sign-in page at /yardim"),
                                  10000);
        QTest::qWait(300);
        QVERIFY2(!app.output().mid(mark).contains(QStringLiteral("quorvanel.app: page")), "the page stayed");

        mark = app.output().size();
        clickAt(id, 475, 636); // "Takvime dön"
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: web /takvim back to the app"), 20000, mark),
                 qPrintable(app.output()));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /takvim"), 20000, mark),
                 qPrintable(app.output()));
        QTRY_COMPARE_WITH_TIMEOUT(demoControl(service, QStringLiteral("web-sessions")),
                                  QStringLiteral("{\"open\":0}"), 10000);
        screenshot(_screenshots, QStringLiteral("web-3-back-to-the-calendar"));

        // Once more, closed with its button while the guide is still on its way: the sign-out has to
        // wait for the page it runs in.
        QCOMPARE(demoControl(service, QStringLiteral("latency"), QStringLiteral("{\"ms\":600}")), QString());
        QVERIFY2(openGuideWithItsSession(), qPrintable(app.output()));
        mark = app.output().size();
        clickAt(id, 1238, 74); // "Kapat"
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /takvim"), 20000, mark),
                 qPrintable(app.output()));
        QTRY_COMPARE_WITH_TIMEOUT(demoControl(service, QStringLiteral("web-sessions")),
                                  QStringLiteral("{\"open\":0}"), 10000);

        // Closing the window with the guide open: the page signs out before the process ends.
        QVERIFY2(openGuideWithItsSession(), qPrintable(app.output()));
        clickAt(id, 1258, 22); // the close caption button
        QVERIFY(app.process().waitForFinished(10000));
        QCOMPARE(app.process().exitCode(), 0);
        QCOMPARE(demoControl(service, QStringLiteral("web-sessions")), QStringLiteral("{\"open\":0}"));
    }

    // Without the web runtime the guide is the panel that says so, and the engine never starts.
    void withoutTheWebRuntimeThePanelStandsIn() {
        DemoServiceProcess service;
        RunningApp app(service.origin(),
                       {QStringLiteral("QTWEBENGINEPROCESS_PATH=/nonexistent/QtWebEngineProcess"),
                        QStringLiteral("QUORVANEL_DARK=1"),
                        QStringLiteral("BROWSER=") + QStringLiteral(QUORVANEL_E2E_BROWSER),
                        QStringLiteral("E2E_RUNNER=") + runnerPath(),
                        QStringLiteral("E2E_BROWSER_LOG=/dev/null")});
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));
        const QString id = windowId();
        clickAt(id, 100, 760);
        QTest::qWait(700);
        clickAt(id, 600, 354);
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /web")), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("web-4-missing-runtime-dark"));
        QVERIFY2(!app.output().contains(QStringLiteral("webenginecontext")), qPrintable(app.output()));
    }

    void bringAnIdeaFromTheShowcase_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    // On the home screen the day after tomorrow holds two proposals. Taken off the plan, the day is
    // free and offers the showcase for it; an idea brought from there is approved on that day: the
    // showcase marks it, and it joins the share queue.
    void bringAnIdeaFromTheShowcase() {
        QFETCH(QString, theme);
        DemoServiceProcess service;
        QVERIFY(!service.origin().isEmpty());
        QTemporaryDir scratch;
        RunningApp app(service.origin(),
                       signInEnvironment(theme, scratch.filePath(QStringLiteral("browser.log"))));
        // What the app said last, where a failing step shows.
        const auto recent = [&app] { return app.output().right(900).toLocal8Bit(); };
        QVERIFY2(signInAndConsent(app), recent().constData());
        // Once drawn, the home takes the keyboard on its first control; a Tab sent before that would
        // pair each press with the focus line of the one before.
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: focus igBanner")), recent().constData());

        const QString day = pinnedToday().addDays(2).toString(Qt::ISODate);
        QVERIFY2(pressOn(app, QStringLiteral("tile_") + day), recent().constData());
        for (int taken = 0; taken < 2; ++taken) {
            QVERIFY2(!tabTo(app, QStringLiteral("row_"), 40).isNull(), recent().constData());
            press(QStringLiteral("Delete"));
            QTest::qWait(1500);
        }
        QVERIFY2(pressOn(app, QStringLiteral("dayVitrin")), recent().constData());
        QVERIFY2(app.nextLine(QStringLiteral("quorvanel.app: page ")) == u"/vitrin", recent().constData());

        const QString bring = tabTo(app, QStringLiteral("bring_"), 80);
        QVERIFY2(!bring.isNull(), recent().constData());
        screenshot(_screenshots, QStringLiteral("app-8-showcase-for-a-day-") + theme);
        const QString itemId = bring.mid(6);
        press(QStringLiteral("Return"));
        QVERIFY2(queueHolds(app, itemId, true), recent().constData());
        screenshot(_screenshots, QStringLiteral("app-9-showcase-brought-") + theme);

        app.process().terminate();
        QVERIFY(app.process().waitForFinished(5000));
    }

    void connectAccountsThroughTheConsentPage_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    // The social tab, then "Bağlı hesaplar" from the account menu, by keyboard: Instagram through
    // the consent page and the choice of account (the pending token goes with both requests, or the
    // service refuses them), removing it again, a refused consent, and Canva, connected at once.
    void connectAccountsThroughTheConsentPage() {
        QFETCH(QString, theme);
        DemoServiceProcess service;
        QVERIFY(!service.origin().isEmpty());
        QTemporaryDir scratch;
        const QString consentFile = scratch.filePath(QStringLiteral("consent"));
        QStringList environment = signInEnvironment(theme, scratch.filePath(QStringLiteral("browser.log")));
        environment << QStringLiteral("E2E_CONSENT_FILE=") + consentFile;
        RunningApp app(service.origin(), environment);
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));

        // "Sosyal", the third tab of the rail.
        QTest::qWait(300);
        clickAt(windowId(), 140, 180);
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /sosyal")), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("social-1-tab-") + theme);
        QVERIFY2(!tabTo(app, QStringLiteral("type_reel")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        screenshot(_screenshots, QStringLiteral("social-2-reels-") + theme);

        QVERIFY2(!tabTo(app, QStringLiteral("accountButton")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(!tabTo(app, QStringLiteral("menuEntry0")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /hesaplar")), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("accounts-1-not-connected-") + theme);

        // Instagram: the card's panel, the consent, back with a choice.
        QVERIFY2(!tabTo(app, QStringLiteral("connect_instagram")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(!tabTo(app, QStringLiteral("continue_instagram")).isNull(), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("accounts-2-prepare-") + theme);
        press(QStringLiteral("Return"));
        QVERIFY2(
            app.waitForLine(QStringLiteral("quorvanel.app: link com.quorvanel.social://connection-callback")),
            qPrintable(app.output()));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: connect instagram pick")),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("accounts-3-pick-") + theme);

        // The first account is chosen already.
        QVERIFY2(!tabTo(app, QStringLiteral("pickConnect")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: connect instagram idle"), 20000,
                                 app.output().lastIndexOf(QStringLiteral("connect instagram connecting"))),
                 qPrintable(app.output()));
        QVERIFY(demoConnection(service, QStringLiteral("instagram"), true));
        screenshot(_screenshots, QStringLiteral("accounts-4-connected-") + theme);

        // Removing it asks once more.
        QVERIFY2(!tabTo(app, QStringLiteral("askRemove_instagram")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(app.nextLine(QStringLiteral("quorvanel.app: focus ")) == u"confirmRemove_instagram",
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("accounts-5-remove-question-") + theme);
        press(QStringLiteral("Return"));
        QVERIFY(demoConnection(service, QStringLiteral("instagram"), false));

        // A refused consent ends the attempt with one message; nothing is opened again.
        QFile deny(consentFile);
        QVERIFY(deny.open(QIODevice::WriteOnly));
        deny.write("deny");
        deny.close();
        QVERIFY2(!tabTo(app, QStringLiteral("continue_instagram")).isNull(), qPrintable(app.output()));
        app.skipPending();
        const qsizetype refusedFrom = app.output().size();
        press(QStringLiteral("Return"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: connect instagram waitingForBrowser"), 20000,
                                 refusedFrom),
                 qPrintable(app.output()));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: connect instagram idle"), 20000, refusedFrom),
                 qPrintable(app.output()));
        QTest::qWait(1000);
        QCOMPARE(app.output().mid(refusedFrom).count(QStringLiteral("connection-callback")), 1);
        QCOMPARE(app.output().mid(refusedFrom).count(QStringLiteral("connect instagram opening")), 1);
        QVERIFY(demoConnection(service, QStringLiteral("instagram"), false));
        screenshot(_screenshots, QStringLiteral("accounts-6-refused-") + theme);

        // Canva connects on the consent page itself.
        QVERIFY(QFile::remove(consentFile));
        QVERIFY2(!tabTo(app, QStringLiteral("connect_canva")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(!tabTo(app, QStringLiteral("continue_canva")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY(demoConnection(service, QStringLiteral("canva"), true));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: connect canva idle")),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("accounts-7-canva-") + theme);

        app.process().terminate();
        QVERIFY(app.process().waitForFinished(5000));
    }

    // With the window in the background, the reminder of the next open slot goes to the desktop's
    // own notification service (Debian's dunst here, on the test's session bus); choosing it brings
    // the window back on the home card.
    void remindsThroughTheDesktopsNotificationService() {
        QTemporaryDir scratch;
        QFile config(scratch.filePath(QStringLiteral("dunstrc")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("[global]\n"
                     "    mouse_left_click = do_action, close_current\n"
                     "    font = Inter 10\n"
                     "    width = 380\n"
                     "    origin = top-right\n"
                     "    offset = 16x48\n"
                     "[urgency_normal]\n"
                     "    timeout = 0\n");
        config.close();
        QProcess daemon;
        endWithTest(daemon);
        daemon.start(QStringLiteral("dunst"),
                     {QStringLiteral("-config"), config.fileName(), QStringLiteral("-print")});
        QVERIFY2(daemon.waitForStarted(), "dunst is installed");
        const auto endDaemon = qScopeGuard([&daemon] {
            daemon.terminate();
            daemon.waitForFinished(3000);
        });

        // Twenty minutes before the cafe's evening slot, which nothing is approved for.
        const QString now = pinnedToday().toString(Qt::ISODate) + QStringLiteral("T18:40");
        DemoServiceProcess service({QStringLiteral("--now"), now});
        QVERIFY(!service.origin().isEmpty());
        QStringList environment = signInEnvironment(QStringLiteral("light"), scratch.filePath("browser.log"));
        environment << QStringLiteral("QUORVANEL_NOW=") + now;
        RunningApp app(service.origin(), environment);
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));
        QStringList card;
        do
            card = app.nextLine(QStringLiteral("quorvanel.app: home card ")).split(u' ');
        while (card.value(0) == u"none");
        QVERIFY2(card.value(0).endsWith(QStringLiteral("T19:00")), qPrintable(app.output()));
        press(QStringLiteral("ctrl+2"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /takvim")), qPrintable(app.output()));

        // Nothing is told while the window is the active one; in the background, at the next look.
        QString told;
        const auto waitForNotice = [&daemon, &told](int timeoutMs) {
            QElapsedTimer clock;
            clock.start();
            while (!told.contains(QStringLiteral("summary")) && clock.elapsed() < timeoutMs) {
                daemon.waitForReadyRead(200);
                told += QString::fromUtf8(daemon.readAllStandardOutput());
            }
            return told.contains(QStringLiteral("summary"));
        };
        const QString id = windowId();
        run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), id});
        QVERIFY2(waitForNotice(40000), qPrintable(told + app.output()));
        QVERIFY2(told.contains(QStringLiteral("Bugün 19:00’da paylaşım saati")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Henüz onaylanmış bir içerik yok.")), qPrintable(told));
        // The first notice says how to turn them off.
        QVERIFY2(told.contains(QStringLiteral("Bildirimler")), qPrintable(told));
        QTest::qWait(900);
        QDir().mkpath(_screenshots);
        run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                       QDir(_screenshots).filePath(QStringLiteral("notice-1-dunst.png"))});

        QString popup;
        run(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("Dunst")}, &popup);
        QVERIFY2(!popup.isEmpty(), "dunst shows the notice in a window");
        app.skipPending();
        clickAt(popup.section(u'\n', 0, 0), 40, 20);
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /"), 10000, app.output().size()),
                 qPrintable(app.output().right(3000)));
        screenshot(_screenshots, QStringLiteral("notice-2-chosen"));

        app.process().terminate();
        QVERIFY(app.process().waitForFinished(5000));
    }

private:
    WindowManager _windowManager;
    const QString _screenshots = screenshotFolder();
};

QTEST_GUILESS_MAIN(TestAppE2e)

#include "test_app_e2e.moc"
