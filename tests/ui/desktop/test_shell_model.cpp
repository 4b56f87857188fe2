/*
 * Checks what the shell and the window's frame show for a route, a boot phase and a plan load, by
 * driving a shared stack over a scripted service. Two shells stand on the same router, plan,
 * sign-in and app state, one of them with the notifications switch in its menu, so an action taken
 * through one object is checked on another. Tests that need an unusual account or a failing
 * request arrange it before signing in, since the boot reads it then. Answers and late updates
 * arrive through the event loop, so results are either polled for or, where nothing should happen,
 * given a short wait.
 */
#include "shell_stack.h"

#include <QSignalSpy>
#include <QTest>

// Lets a RouteFraming travel in a QVariant, which the data column and QFETCH below need.
Q_DECLARE_METATYPE(RouteFraming)

class TestShellModel : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellStack> _t;
    // The shell as the window builds it, with the notifications switch in its menu.
    std::unique_ptr<ShellModel> _menuShell;

private Q_SLOTS:
    // Runs before each test function and again for each data row, so no route, sign-in or stored
    // setting carries over.
    void init() {
        _t = std::make_unique<ShellStack>();
        _menuShell = std::make_unique<ShellModel>(
            _t->s.app, _t->s.plan, _t->s.auth, *_t->router, _t->s.browser, _t->s.server.origin(),
            [this](QString next) {
                // The path is recorded first because the next line moves it away.
                _t->webOpened << next;
                return openWebPage(*_t->router, std::move(next));
            },
            *_t->consent, nullptr, &_t->s.notices);
    }
    // The menu shell holds a pointer into the stack, so it has to go before the stack does.
    void cleanup() {
        _menuShell.reset();
        _t.reset();
    }

    // A card page has a width of its own except "/web", which keeps the default one; tabs and home
    // equal a default RouteFraming, with no card at all.
    void routeFraming_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<RouteFraming>("framing");
        QTest::newRow("sign-in") << "/giris" << RouteFraming{.card = true, .maxWidth = 544};
        QTest::newRow("loading") << "/yukleniyor" << RouteFraming{.card = true, .maxWidth = 544};
        QTest::newRow("accounts") << "/hesaplar" << RouteFraming{.card = true, .maxWidth = 768};
        QTest::newRow("web") << "/web" << RouteFraming{.card = true};
        QTest::newRow("a tab") << "/takvim" << RouteFraming{};
        QTest::newRow("home") << "/" << RouteFraming{};
    }
    void routeFraming() {
        QFETCH(QString, path);
        QFETCH(RouteFraming, framing);
        QCOMPARE(routeFramingFor(path), framing);
    }

    // The frame reads the router's path one turn late, and only a different path changes it.
    void framePathFollowsTheRouterLate() {
        DesktopFrameModel& frame = *_t->frame;
        QCOMPARE(frame.path(), QStringLiteral("/yukleniyor"));
        QSignalSpy changed(&frame, &DesktopFrameModel::pathChanged);
        wait(_t->s.auth.restore()); // signed out: to the sign-in page
        QCOMPARE(_t->router->path(), QStringLiteral("/giris"));
        // Read before the event loop turns again: the router has already moved, while the frame
        // still shows the old path. The polling on the next line turns the loop and lets the frame
        // catch up.
        QCOMPARE(frame.path(), QStringLiteral("/yukleniyor"));
        QTRY_COMPARE(frame.path(), QStringLiteral("/giris"));
        QCOMPARE(changed.size(), 1);
        QVERIFY(frame.card());
        QCOMPARE(frame.maxWidth(), 544.0);
        // Going to the page already shown must not signal. The wait gives a late update time to
        // arrive, so a count still at 1 means none was sent.
        _t->router->go(QStringLiteral("/giris"));
        QTest::qWait(20);
        QCOMPARE(changed.size(), 1);
    }

    void maximizeCaptionFollowsTheWindow() {
        DesktopFrameModel& frame = *_t->frame;
        QCOMPARE(frame.maximizeLabel(), QStringLiteral("Ekranı kapla"));
        // Toggling only asks the window; the caption stays as it was until the window reports that
        // it is maximized.
        frame.window()->toggleMaximize();
        QCOMPARE(frame.maximizeLabel(), QStringLiteral("Ekranı kapla"));
        _t->control.raiseMaximized();
        QCOMPARE(frame.maximizeLabel(), QStringLiteral("Önceki boyuta getir"));
        QVERIFY(frame.maximized());
        _t->control.raiseUnmaximized();
        QCOMPARE(frame.maximizeLabel(), QStringLiteral("Ekranı kapla"));
    }

    // Takes one shell through loading, consent, a failed plan and the open branch. Navigation
    // stays off until the consent is given, and is on even while the plan has failed.
    void bodyFollowsBootAndPlan() {
        ShellModel& shell = *_t->shell;
        QCOMPARE(shell.body(), ShellBody::loading);
        QVERIFY(!shell.navigationEnabled());

        // With no consents on the account the boot stops at the consent page instead of going on
        // to the plan.
        _t->s.service.world.account.consents.clear();
        _t->signInTo(BootPhase::consent);
        QCOMPARE(shell.body(), ShellBody::consent);
        QVERIFY(!shell.navigationEnabled());

        // The service keeps the acceptance; the plan's first load fails.
        _t->s.service.failNext("/locked-days", ScriptedAnswer::error(503, "upstream_error"));
        wait(_t->s.app.acceptLegal());
        QTRY_COMPARE(shell.body(), ShellBody::planFailed);
        QVERIFY(shell.navigationEnabled());
        QCOMPARE(shell.failureCode(), QStringLiteral("upstream_error"));

        // With the boot done and the plan failed, retrying loads the plan again; the scripted
        // failure is used up, so this load succeeds.
        shell.retry();
        QTRY_COMPARE(shell.body(), ShellBody::branch);
    }

    // The same retry call runs the boot again when it was the boot that failed, here on the
    // request for the account.
    void bootFailureRetriesTheBoot() {
        _t->s.service.failNext("/api/v1/me", ScriptedAnswer::error(503, "upstream_error"));
        _t->signInTo(BootPhase::failed);
        QCOMPARE(_t->shell->body(), ShellBody::bootFailed);
        QCOMPARE(_t->shell->failureCode(), QStringLiteral("upstream_error"));
        _t->shell->retry();
        QTRY_COMPARE(_t->s.app.phase(), BootPhase::ready);
    }

    void accountNames() {
        ShellModel& shell = *_t->shell;
        // Before anyone signs in there is no name to show, so the button falls back to general
        // words and the user's name is empty.
        QCOMPARE(shell.accountText(), QStringLiteral("Hesap"));
        QCOMPARE(shell.accountLabel(), QStringLiteral("Hesap menüsü"));
        QCOMPARE(shell.userName(), QString());
        _t->signInTo(BootPhase::ready);
        // The workspace's name is shown, so the user's own name goes under it in the menu.
        QCOMPARE(shell.accountText(), QStringLiteral("Kahve Durağı"));
        QCOMPARE(shell.accountLabel(), QStringLiteral("Kahve Durağı, hesap menüsü"));
        QCOMPARE(shell.userName(), QStringLiteral("Ayşe Demir"));
    }

    // The order listed here gives the indices that the other tests pass to runMenuEntry, 0 for the
    // accounts up to 5 for signing out, so an entry put in between shifts them. The brightness
    // entry names the mode it would switch to: "Koyu mod" while light, "Açık mod" while dark.
    void menuEntriesByBrightness() {
        const auto texts = [this](bool dark) {
            QStringList result;
            for (const QVariant& entry : _menuShell->menuEntries(dark))
                result << entry.toMap().value("text").toString();
            return result;
        };
        QCOMPARE(texts(false), QStringList({"Bağlı hesaplar", "Paylaşım rehberi (e-kitap)", "Koyu mod",
                                            "Bildirimler: açık", "Veri silme", "Çıkış"}));
        QCOMPARE(texts(true).at(2), QStringLiteral("Açık mod"));
    }

    // The switch turns the desktop's notifications off and on, kept on this computer, and the
    // menu says which.
    void notificationsSwitch() {
        ShellModel& shell = *_menuShell;
        QSignalSpy changed(&shell, &ShellModel::changed);
        QVERIFY(shell.notificationsOn());
        shell.runMenuEntry(3, false);
        QVERIFY(!_t->s.notices.enabled());
        QVERIFY(!shell.notificationsOn());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(shell.menuEntries(false).at(3).toMap().value("text").toString(),
                 QStringLiteral("Bildirimler: kapalı"));
        // The switch itself changes at once, but its value reaches the store later, so the store
        // is polled.
        QTRY_COMPARE(_t->s.store.values[DesktopNotices::enabledKey], QStringLiteral("off"));

        shell.runMenuEntry(3, false);
        QVERIFY(shell.notificationsOn());
        QCOMPARE(shell.menuEntries(false).at(3).toMap().value("text").toString(),
                 QStringLiteral("Bildirimler: açık"));
        QTRY_COMPARE(_t->s.store.values[DesktopNotices::enabledKey], QStringLiteral("on"));
    }

    // Runs the entries in menu order within one session, leaving out the notifications switch at
    // 3; signing out comes last because it ends that session.
    void menuEntriesAct() {
        _t->signInTo(BootPhase::ready);
        ShellModel& shell = *_menuShell;
        shell.runMenuEntry(0, false);
        QCOMPARE(_t->router->path(), QStringLiteral("/hesaplar"));
        // Takes the pushed page off again, so the next entry starts from the shell.
        _t->router->pop();
        shell.runMenuEntry(1, false);
        QCOMPARE(_t->webOpened, QStringList({"/rehber"}));
        // The path is percent-encoded inside the query: "/rehber" becomes "%2Frehber".
        QCOMPARE(_t->router->location(), QStringLiteral("/web?next=%2Frehber"));
        _t->router->pop();
        shell.runMenuEntry(2, false);
        QTRY_COMPARE(_t->s.app.themeMode(), ThemeMode::dark);
        // Unlike the guide, this page goes to the outside browser, so it needs a full address
        // built on the server's origin.
        shell.runMenuEntry(4, true);
        QTRY_COMPARE(_t->s.browser.opened.size(), size_t(1));
        QCOMPARE(_t->s.browser.opened.back(), QUrl(_t->s.server.origin() + "/veri-silme"));
        shell.runMenuEntry(5, true);
        QTRY_COMPARE(_t->s.auth.status(), AuthStatus::signedOut);
    }

    void onboardingBootsAgainWhenTheSetUpPageCloses() {
        _t->s.service.world.account.workspace.onboardingCompletedAt.reset();
        _t->signInTo(BootPhase::needsOnboarding);
        ShellModel& shell = *_t->shell;
        QCOMPARE(shell.body(), ShellBody::onboarding);
        // The user finishes the set-up in the page.
        _t->s.service.world.account.workspace.onboardingCompletedAt = "2026-01-10T09:00:00Z";
        shell.startOnboarding();
        QCOMPARE(_t->webOpened, QStringList({"/onboarding"}));
        QCOMPARE(_t->router->path(), QStringLiteral("/web"));
        // The service already counts the set-up as finished here, so this wait shows that the
        // shell does not look before the page is popped.
        QTest::qWait(50);
        QCOMPARE(_t->s.app.phase(), BootPhase::needsOnboarding); // nothing before the page closes
        _t->router->pop();
        QTRY_COMPARE(_t->s.app.phase(), BootPhase::ready);
    }

    void tabsSwitchBranches() {
        _t->signInTo(BootPhase::ready);
        ShellModel& shell = *_t->shell;
        QSignalSpy changed(&shell, &ShellModel::changed);
        shell.selectBranch(3);
        QCOMPARE(shell.branch(), 3);
        QCOMPARE(_t->router->location(), QStringLiteral("/vitrin"));
        QVERIFY(!changed.isEmpty());
    }

    void resumingRefreshesThePlanOnlyWhileShown() {
        _t->signInTo(BootPhase::ready);
        QTRY_COMPARE(_t->s.plan.phase(), LoadPhase::ready);
        // Counts plan loads by their requests for the locked days; a refresh adds one.
        const auto loads = [this] { return _t->s.service.requestsTo("/locked-days").size(); };
        const size_t before = loads();
        // The shell has not been marked as shown yet, so coming back to the window must send
        // nothing. The same call after setShown(true) loads once more.
        _t->shell->resumed();
        QTest::qWait(50);
        QCOMPARE(loads(), before);
        _t->shell->setShown(true);
        _t->shell->resumed();
        QTRY_COMPARE(loads(), before + 1);
    }

    // Both rows break if the path is put into the query unencoded: "&x=2" would become a parameter
    // of the outer address, and "+" could come back as a space.
    void openWebKeepsTheWholeNextPath_data() {
        QTest::addColumn<QString>("next");
        QTest::newRow("query") << "/sosyal?film=1&x=2";
        QTest::newRow("space and plus") << "/rehber?q=a b+c";
    }
    void openWebKeepsTheWholeNextPath() {
        QFETCH(QString, next);
        _t->signInTo(BootPhase::ready);
        auto pending = openWebPage(*_t->router, next);
        QCOMPARE(_t->router->path(), QStringLiteral("/web"));
        QCOMPARE(queryValueOf(_t->router->location(), QStringLiteral("next")), next);
        _t->router->pop();
        // What openWebPage returns finishes once the page is popped, so it is waited for after the
        // pop; waiting earlier would not end.
        wait(std::move(pending));
    }
};

QTEST_MAIN(TestShellModel)

#include "test_shell_model.moc"
