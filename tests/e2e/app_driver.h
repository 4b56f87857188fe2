#pragma once

// Drives the whole application as a user would: the program started against a service, its
// diagnostics read as they come, keys and clicks through xdotool, screenshots through import, and
// the demo service's test controls.

#include "../demo/demo_service_process.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

namespace e2e {

inline const QString windowTitle = QStringLiteral("Quorvanel Radari Devid");

// The Turkey time every run of the app and of the demo service starts its clock at: a Thursday
// morning with proposals waiting and open slots left in the day, whatever the hour the tests run at.
// A QUORVANEL_NOW of the tests' own environment (YYYY-MM-DDTHH:mm) takes its place, to try others.
inline const QString defaultNow = QStringLiteral("2026-12-17T08:35");

// Both programs read QUORVANEL_NOW and inherit it from the test: it is set before any test starts.
inline const QString pinnedNow = [] {
    if (qEnvironmentVariableIsEmpty("QUORVANEL_NOW"))
        qputenv("QUORVANEL_NOW", defaultNow.toUtf8());
    return qEnvironmentVariable("QUORVANEL_NOW");
}();

// Today in Turkey as the app and the demo service see it (runs started near midnight aside).
inline QDate pinnedToday() {
    return QDate::fromString(pinnedNow.section(u'T', 0, 0), Qt::ISODate);
}

// The window manager the app's frame needs, for as long as a test object lives.
class WindowManager {
public:
    WindowManager() {
        // Every whole-app test has one, made before its first test: the clock is pinned by then.
        if (!pinnedToday().isValid())
            qFatal("QUORVANEL_NOW is not a Turkey time YYYY-MM-DDTHH:mm: %s", qPrintable(pinnedNow));
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            return;
        endWithTest(_process);
        _process.start(QStringLiteral("openbox"), {});
        if (_process.waitForStarted())
            QTest::qWait(500);
    }
    ~WindowManager() {
        _process.terminate();
        _process.waitForFinished(3000);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool started() const { return _process.state() == QProcess::Running; }

private:
    QProcess _process;
};

inline QString screenshotFolder() {
    return qEnvironmentVariable("QUORVANEL_SCREENSHOTS", QDir::tempPath());
}

inline QString runnerPath() {
    return QStringLiteral(QUORVANEL_RUNNER);
}

// The running application, its diagnostics read as they come.
class RunningApp {
public:
    RunningApp(const QString& origin, const QStringList& extraEnvironment) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVANEL_SERVICE_ORIGIN"), origin);
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvanel.app.info=true"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // A data folder of its own (the local copy of the plan lives there) unless the test hands
        // one to several runs.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), _data.path());
        for (const QString& entry : extraEnvironment)
            environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        _process.setProcessEnvironment(environment);
        _process.setProcessChannelMode(QProcess::MergedChannels);
        endWithTest(_process);
        _process.start(runnerPath(), {});
    }

    ~RunningApp() {
        if (_process.state() != QProcess::NotRunning) {
            _process.terminate();
            if (!_process.waitForFinished(5000))
                _process.kill();
        }
    }

    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;

    // Waits for a line of its output, after the first `from` characters of it; everything read so
    // far stays in `output`.
    bool waitForLine(const QString& line, int timeoutMs = 20000, qsizetype from = 0) {
        QElapsedTimer clock;
        clock.start();
        while (!QStringView(_output).mid(std::max<qsizetype>(from - 1, 0)).contains(u'\n' + line + u'\n')) {
            if (clock.elapsed() > timeoutMs || _process.state() == QProcess::NotRunning)
                return false;
            _process.waitForReadyRead(100);
            _output += QString::fromUtf8(_process.readAll());
        }
        return true;
    }

    // Waits for the next line, after the last one this returned, that starts with `prefix`; gives
    // the rest of that line, or a null text when none came in time.
    QString nextLine(const QString& prefix, int timeoutMs = 20000) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const qsizetype at = _output.indexOf(u'\n' + prefix, _cursor);
            const qsizetype end = at < 0 ? -1 : _output.indexOf(u'\n', at + 1);
            if (end >= 0) {
                _cursor = end;
                return _output.mid(at + 1 + prefix.size(), end - at - 1 - prefix.size());
            }
            if (clock.elapsed() > timeoutMs || _process.state() == QProcess::NotRunning)
                return {};
            _process.waitForReadyRead(100);
            _output += QString::fromUtf8(_process.readAll());
        }
    }

    // Lets what is on its way arrive, then passes over everything printed so far.
    void skipPending() {
        _process.waitForReadyRead(300);
        _output += QString::fromUtf8(_process.readAll());
        _cursor = _output.size() - 1;
    }

    QProcess& process() { return _process; }
    // Everything it has printed so far.
    const QString& output() {
        _output += QString::fromUtf8(_process.readAll());
        return _output;
    }

private:
    QTemporaryDir _data;
    QProcess _process;
    QString _output = QStringLiteral("\n");
    qsizetype _cursor = 0;
};

inline int run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(15000))
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return process.exitCode();
}

inline QString windowId() {
    QString id;
    run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--name"), windowTitle},
        &id);
    return id.section(u'\n', 0, 0);
}

// Lets the page settle (fades, spinners), then saves the window as it is on screen.
inline void screenshot(const QString& folder, const QString& name) {
    QTest::qWait(900);
    QDir().mkpath(folder);
    run(QStringLiteral("import"),
        {QStringLiteral("-window"), windowId(), QDir(folder).filePath(name + ".png")});
}

// Presses a key in the application window, as the user at the keyboard would.
inline void press(const QString& key) {
    const QString id = windowId();
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"), id, key});
}

// The window's size and position as the window manager has them ("WIDTH=…", "X=…").
inline QMap<QString, int> geometry(const QString& id) {
    QString shell;
    run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id},
        &shell);
    QMap<QString, int> values;
    for (const QString& line : shell.split(u'\n'))
        values.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
    return values;
}

// Clicks (or double-clicks) at a point of the window.
inline void clickAt(const QString& id, int x, int y, int clicks = 1) {
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(x), QString::number(y),
         QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks), QStringLiteral("1")});
}

// Signs in through the replaced browser and accepts the consent notice: the shell is shown.
// Waits for the sign-in page with the keyboard on "Google ile devam et": the page is made once its
// types are read, which can be a moment after the router has gone to it.
inline bool waitForSignInPage(RunningApp& app) {
    const QString page = QStringLiteral("quorvanel.app: page /giris");
    return app.waitForLine(page) && app.waitForLine(QStringLiteral("quorvanel.app: focus signInButton"),
                                                    20000, app.output().lastIndexOf(page));
}

inline bool signInAndConsent(RunningApp& app) {
    if (!waitForSignInPage(app))
        return false;
    press(QStringLiteral("Return"));
    if (!app.waitForLine(QStringLiteral("quorvanel.app: shell consent")))
        return false;
    press(QStringLiteral("space"));
    return app.waitForLine(QStringLiteral("quorvanel.app: shell branch"));
}

// Asks the demo service's test controls; the answer's body.
inline QString demoControl(const DemoServiceProcess& service, const QString& action,
                           const QString& body = QStringLiteral("{}")) {
    QString answer;
    run(QStringLiteral("curl"),
        {QStringLiteral("-s"), QStringLiteral("-X"), QStringLiteral("POST"), QStringLiteral("-H"),
         QStringLiteral("X-Demo-Token: ") + QString::fromLatin1(service.controlToken()), QStringLiteral("-d"),
         body, service.origin() + QStringLiteral("/_demo/") + action},
        &answer);
    return answer;
}

// What the app is started with to sign in through the replaced system browser.
inline QStringList signInEnvironment(const QString& theme, const QString& browserLog) {
    return {QStringLiteral("QUORVANEL_DARK=") + (theme == u"dark" ? "1" : "0"),
            QStringLiteral("BROWSER=") + QStringLiteral(QUORVANEL_E2E_BROWSER),
            QStringLiteral("E2E_RUNNER=") + runnerPath(), QStringLiteral("E2E_BROWSER_LOG=") + browserLog};
}

// Presses Tab until a control whose name starts with `name` has the focus; gives its whole name, or
// a null text when `presses` were not enough.
inline QString tabTo(RunningApp& app, const QString& name, int presses = 24) {
    app.skipPending();
    for (int i = 0; i < presses; ++i) {
        press(QStringLiteral("Tab"));
        // Each press moves the focus; waiting for its line keeps presses and lines paired even when
        // the machine is slow (a press sent early would carry the focus past the control).
        const QString focused = app.nextLine(QStringLiteral("quorvanel.app: focus "), 5000);
        if (focused.startsWith(name))
            return focused;
    }
    return {};
}

// From the shell, by keyboard: "Takvim" (the rail's second tab), the day after tomorrow's card and the
// detail of a waiting item on it, with the sheet's own first focus settled so the next Tab starts
// from its close button. `shot` is called with "calendar" and "day-card" as those appear. Gives the
// item's id, or a null text when a step did not come.
inline QString openDetailTheDayAfterTomorrow(RunningApp& app,
                                             const std::function<void(const QString&)>& shot = {}) {
    QTest::qWait(300);
    clickAt(windowId(), 140, 128);
    if (!app.waitForLine(QStringLiteral("quorvanel.app: page /takvim")))
        return {};
    // The calendar gives today's cell the focus.
    const QString today = app.nextLine(QStringLiteral("quorvanel.app: focus cell_"));
    if (today.isNull())
        return {};
    if (shot)
        shot(QStringLiteral("calendar"));
    const QString day = QDate::fromString(today, Qt::ISODate).addDays(2).toString(Qt::ISODate);
    press(QStringLiteral("Right"));
    press(QStringLiteral("Right"));
    QString focused;
    while (focused != day &&
           !(focused = app.nextLine(QStringLiteral("quorvanel.app: focus cell_"))).isNull()) {
    }
    if (focused != day)
        return {};
    press(QStringLiteral("Return"));
    if (app.nextLine(QStringLiteral("quorvanel.app: sheet day ")) != day)
        return {};
    if (shot)
        shot(QStringLiteral("day-card"));
    const QString details = tabTo(app, QStringLiteral("details_"));
    if (details.isNull())
        return {};
    const QString itemId = details.mid(8);
    press(QStringLiteral("Return"));
    if (app.nextLine(QStringLiteral("quorvanel.app: sheet detail ")) != itemId)
        return {};
    QTest::qWait(900); // the sheet gives its close button the focus as it opens
    return itemId;
}

// Waits for the share queue to hold (or no longer hold) an item.
inline bool queueHolds(RunningApp& app, const QString& itemId, bool holds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        const QString queue = app.nextLine(QStringLiteral("quorvanel.app: queue "), 20000 - clock.elapsed());
        if (queue.isNull())
            return false;
        if (queue.split(u' ').contains(itemId) == holds)
            return true;
    }
    return false;
}

// Presses Tab until a control whose name starts with `name` has the focus and presses Return
// there; false when it was not reached.
inline bool pressOn(RunningApp& app, const QString& name, int presses = 40) {
    if (tabTo(app, name, presses).isNull())
        return false;
    press(QStringLiteral("Return"));
    return true;
}

} // namespace e2e
