/*
 * Drives the desktop window over a fake control that records calls and raises window events on
 * demand, then runs the real control over a live QWindow. Requests go down from the window to the
 * control, and state comes back up through the control's events, so the two directions are checked
 * separately. The tests over the fake build a fresh control first, since start() takes it, and
 * wait for start() to finish before checking anything.
 */
#include "fake_window_control.h"
#include "platform/desktop_window.h"
#include "platform/web_runtime.h"
#include "wait.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class TestDesktopWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startPreparesShowsAndReadsTheState() {
        FakeWindowControl control;
        control.windowMaximized = true; // a window that comes up maximised
        const auto window = wait(WindowManagerDesktopWindow::start(control));
        const std::optional<QString> runtimeVersion = wait(detectWebRuntime());
        // The whole list is compared, so an extra call during start-up, or showing before
        // preparing, fails here.
        QCOMPARE(control.calls, QStringList({"prepare", "show"}));
        QCOMPARE(control.prepared.size, QSize(1280, 800));
        QCOMPARE(control.prepared.minimumSize, QSize(960, 640));
        QCOMPARE(control.prepared.title, QStringLiteral("Quorvanel Radari Devid"));
        // The test raises no event itself, so the state has to be picked up during start().
        QVERIFY(window->maximized());
        // This machine has Qt WebEngine with its helper process.
        QVERIFY(runtimeVersion.has_value());
        QVERIFY(runtimeVersion->contains(u'.'));
    }

    // Without the engine's helper process no page can be shown: no runtime, and start-up goes on.
    void missingWebRuntimeIsNone() {
        qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
        FakeWindowControl control;
        const auto window = wait(WindowManagerDesktopWindow::start(control));
        const std::optional<QString> runtimeVersion = wait(detectWebRuntime());
        // Unset before the checks: a failing QVERIFY returns from the function at once, and the
        // bad path would then stay set for the tests that follow.
        qunsetenv("QTWEBENGINEPROCESS_PATH");
        QVERIFY(window);
        QCOMPARE(runtimeVersion, std::nullopt);
    }

    void maximizedFollowsTheWindowsEventsOnly() {
        FakeWindowControl control;
        const auto window = wait(WindowManagerDesktopWindow::start(control));
        QSignalSpy changes(window.get(), &DesktopWindow::maximizedChanged);

        window->toggleMaximize();
        QCOMPARE(control.calls.last(), QStringLiteral("maximize"));
        QVERIFY(!window->maximized()); // not before the window says it got there
        control.raiseMaximized();
        QVERIFY(window->maximized());

        window->toggleMaximize();
        QCOMPARE(control.calls.last(), QStringLiteral("unmaximize"));
        QVERIFY(window->maximized());
        control.raiseUnmaximized();
        QVERIFY(!window->maximized());
        // One change for each of the two raised events, none for the toggles.
        QCOMPARE(changes.size(), 2);
    }

    // "before" is the state at start and "after" the one the restored event carries. In the second
    // row the window starts as true and must end as false, so the event's value has to win over
    // the remembered one.
    void restoreTakesTheStateOfThatMoment_data() {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("comes back maximised") << false << true;
        QTest::newRow("comes back normal") << true << false;
        QTest::newRow("stays maximised") << true << true;
    }
    void restoreTakesTheStateOfThatMoment() {
        QFETCH(bool, before);
        QFETCH(bool, after);
        FakeWindowControl control;
        control.windowMaximized = before;
        const auto window = wait(WindowManagerDesktopWindow::start(control));
        control.raiseRestored(after);
        QCOMPARE(window->maximized(), after);
    }

    void captionOperationsGoStraightToTheService() {
        FakeWindowControl control;
        const auto window = wait(WindowManagerDesktopWindow::start(control));
        // Drops the calls recorded during start(), so the comparison below holds just these four
        // operations in order.
        control.calls.clear();
        window->startDragging();
        window->startResizingTop();
        window->minimize();
        window->close();
        // Qt::TopEdge is 1, so the second entry reads "resize 1".
        QCOMPARE(control.calls, QStringList({"move", QStringLiteral("resize %1").arg(int(Qt::TopEdge)),
                                             "minimize", "close"}));
    }

    // The service over a real window: the options, and the events out of its state changes.
    void windowServiceOverAQWindow() {
        QWindow window;
        // Set so that the WindowNoState check below proves prepare() resets the state, which a new
        // window's default would pass anyway.
        window.setWindowStates(Qt::WindowMaximized);
        QWindowControl control(window);
        wait(control.prepare({.size = {1280, 800}, .minimumSize = {960, 640}, .title = "T"}));
        QVERIFY(window.flags() & Qt::FramelessWindowHint);
        QCOMPARE(window.windowStates(), Qt::WindowNoState);
        QCOMPARE(window.minimumSize(), QSize(960, 640));
        QCOMPARE(window.size(), QSize(1280, 800));
        QCOMPARE(window.title(), QStringLiteral("T"));
        const QRect screen = window.screen()->availableGeometry();
        QCOMPARE(window.geometry().center(), screen.center());

        // The spies are attached before the window is first shown, so their totals cover the whole
        // run.
        QSignalSpy maximized(&control, &WindowControl::maximized);
        QSignalSpy unmaximized(&control, &WindowControl::unmaximized);
        QSignalSpy restored(&control, &WindowControl::restored);
        control.showAndFocus();
        control.maximize();
        // The window system may report a state change after the call has returned, so each step
        // waits before the next begins.
        QTRY_COMPARE(maximized.size(), 1);
        control.unmaximize();
        QTRY_COMPARE(unmaximized.size(), 1);
        control.minimize();
        QTRY_VERIFY(window.windowStates() & Qt::WindowMinimized);
        control.showAndFocus(); // restores a minimised window
        QTRY_COMPARE(restored.size(), 1);
        // Still one each: coming back from minimised counts as restored alone.
        QCOMPARE(maximized.size(), 1);
        QCOMPARE(unmaximized.size(), 1);
    }
};

QTEST_MAIN(TestDesktopWindow)

#include "test_desktop_window.moc"
