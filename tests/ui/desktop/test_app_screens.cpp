// The window's models, built in one piece over the application's core as the running application
// builds them.

#include "app_stack.h"
#include "fake_web_engine.h"
#include "fake_window_control.h"
#include "ui/desktop/app_screens.h"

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
        AppScreens screens(core, {.window = window, .pages = pages, .render = render});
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
};

QTEST_MAIN(TestAppScreens)

#include "test_app_screens.moc"
