// The window's models, built in one piece over the application's core as the running application
// builds them.

#include "app_stack.h"
#include "fake_web_engine.h"
#include "fake_window_control.h"
#include "noticed_app_stack.h"
#include "ui/desktop/app_screens.h"

#include <QSignalSpy>
#include <QTest>

class TestAppScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The router belongs to the core and the showcase to the window; every "/vitrin" address still
    // reaches the showcase with its day, time and type, and one without them clears its targets.
    void showcaseFollowsItsAddress() {
        AppStack core;
        FakeWindowControl control;
        WindowManagerDesktopWindow window(control);
        FakeWebEngine pages;
        FakeWebEngine render;
        AppScreens screens(core, {.window = window, .control = control, .pages = pages, .render = render});
        core.signIn();
        const VitrinViewModel& vitrin = *screens.planning.vitrin();

        core.router.go(QStringLiteral("/vitrin?tarih=2099-03-02&saat=19:00&tur=reel"));
        QCOMPARE(screens.root.page(), QStringLiteral("shell"));
        QCOMPARE(vitrin.targetDayText(), QStringLiteral("2099-03-02"));
        QCOMPARE(vitrin.targetTime().value_or(QString()), QStringLiteral("19:00"));
        QCOMPARE(vitrin.targetType().value_or(QString()), QStringLiteral("reel"));

        core.router.go(QStringLiteral("/vitrin"));
        QVERIFY(!vitrin.targetDay() && !vitrin.targetTime() && !vitrin.targetType());
    }

    // A picture that fails while the window is in the background reaches the desktop's notifier;
    // choosing a notice brings the window to the front on its place, closing a page pushed over
    // the shell for the item's sheet.
    void aNoticeBringsTheWindowToItsPlace() {
        NoticedScreens t;
        NoticedAppStack& core = t.core;
        Item approved = makeItem("p1", ItemType::post, "2099-03-02", "19:00");
        approved.done = true;
        core.service.put({approved});
        AccountState& account = core.service.world.account;
        account.legalDocuments = {{7, LegalDocumentKind::terms, "t1", "2026-01-01"}};
        account.consents = {{ConsentKind::terms, "t1", "2026-01-01", "2026-01-05T10:00:00Z"}};
        core.signIn();
        QTRY_VERIFY(core.plan.phase() == LoadPhase::ready && core.plan.byId(QStringLiteral("p1")));

        core.render.enqueue(*core.plan.workspaceId(), *core.plan.byId(QStringLiteral("p1")));
        QTRY_VERIFY(core.render.current().has_value());
        core.render.pageAnswered(QStringLiteral(
            R"({"type":"quorvanel:render","ok":false,"code":"quota_reached","message":"Bugünlük sınır doldu."})"));
        QTRY_COMPARE(core.notifier.told.size(), size_t(1));
        const Notice told = core.notifier.told.front();
        QCOMPARE(told.kind, QStringLiteral("picture"));

        core.router.push(QStringLiteral("/hesaplar"));
        QSignalSpy sheets(t.screens.planning.details(), &DetailActions::sheetRequested);
        Q_EMIT core.notifier.chosen(told.action);
        QCOMPARE(t.control.calls, QStringList({"show"}));
        QCOMPARE(core.router.location(), QStringLiteral("/"));
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.front().at(1).toString(), QStringLiteral("detail"));
        QCOMPARE(sheets.front().at(2).toMap().value("itemId").toString(), QStringLiteral("p1"));

        t.screens.planning.details()->sheetClosed(sheets.front().at(0).toInt());
        Q_EMIT core.notices.openAccounts();
        QCOMPARE(core.router.location(), QStringLiteral("/hesaplar"));
        Q_EMIT core.notices.openHome();
        QCOMPARE(core.router.location(), QStringLiteral("/"));
        QCOMPARE(t.control.calls, QStringList({"show", "show", "show"}));
    }
};

QTEST_MAIN(TestAppScreens)

#include "test_app_screens.moc"
