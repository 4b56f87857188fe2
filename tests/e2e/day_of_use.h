#pragma once

// A day of use in minutes: the whole app, signed in against the demo service, driven round after
// round through what an owner does all day (the tabs, approvals taken back, month shifts, the
// showcase's filters and type tabs, the key list, the guide opened and closed), with the app's
// resident memory, descriptors, threads and web-engine processes read from /proc between rounds.
// Linux only (it reads /proc).

#include "app_driver.h"
#include "process_table.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <unistd.h>
#include <vector>

namespace e2e {

inline bool isWebProcess(const ProcessEntry& process) {
    return !process.arguments.isEmpty() &&
           process.arguments.front().endsWith(QStringLiteral("QtWebEngineProcess"));
}

// The kind of a web-engine process: "renderer", "zygote", "gpu-process", "utility", …
inline QString webProcessType(const ProcessEntry& process) {
    for (const QString& argument : process.arguments)
        if (argument.startsWith(QStringLiteral("--type=")))
            return argument.mid(7);
    return QStringLiteral("?");
}

// What the app holds at one moment: its own figures and those of the web-engine processes under it.
struct Figures {
    double appRssMb = 0;
    double appAnonMb = 0; // of it, memory no file backs (the heap among it)
    double webRssMb = 0;
    int fds = 0;
    int threads = 0;
    int webProcesses = 0;
    int renderers = 0;
    QSet<qint64> webPids;
    QSet<qint64> rendererPids;
    // Each open descriptor's target ("socket:[…]", "pipe:[…]", a path), to show what a leak is.
    QStringList fdTargets;
};

inline Figures readFigures(qint64 appPid) {
    Figures figures;
    const ProcessTable processes = readProcesses();
    const auto self = processes.find(appPid);
    if (self == processes.end())
        return figures;
    figures.appRssMb = self->second.rssMb;
    figures.appAnonMb = self->second.anonMb;
    figures.threads = self->second.threads;
    for (const auto& [pid, process] : processes) {
        if (pid == appPid || !isWebProcess(process))
            continue;
        // Renderers hang under the engine's zygote, which hangs under the app.
        if (!descendsFrom(processes, pid, appPid))
            continue;
        ++figures.webProcesses;
        figures.webRssMb += process.rssMb;
        figures.webPids.insert(pid);
        if (webProcessType(process) == u"renderer") {
            ++figures.renderers;
            figures.rendererPids.insert(pid);
        }
    }
    const QString fdFolder = QStringLiteral("/proc/%1/fd").arg(appPid);
    for (const QString& fd :
         QDir(fdFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[512];
        const ssize_t size = ::readlink(qPrintable(fdFolder + u'/' + fd), target, sizeof target - 1);
        if (size > 0)
            figures.fdTargets << QString::fromLocal8Bit(target, size);
    }
    figures.fds = int(figures.fdTargets.size());
    return figures;
}

// The targets of the descriptors `later` holds beyond `earlier`, by kind ("socket", "pipe", a file…).
inline QString descriptorGrowth(const Figures& earlier, const Figures& later) {
    // Sockets and pipes by kind; anything else by what it is ("anon_inode:[eventfd]", a path).
    const auto kind = [](const QString& target) {
        return target.startsWith(QStringLiteral("socket:")) || target.startsWith(QStringLiteral("pipe:"))
                   ? target.section(u':', 0, 0)
                   : target;
    };
    QMap<QString, int> byKind;
    for (const QString& target : later.fdTargets)
        ++byKind[kind(target)];
    for (const QString& target : earlier.fdTargets)
        --byKind[kind(target)];
    QStringList grown;
    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it)
        if (it.value() != 0)
            grown << it.key() + u' ' + QString::asprintf("%+d", it.value());
    return grown.join(QStringLiteral(", "));
}

inline bool processAlive(qint64 pid) {
    return QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(pid)) &&
           isWebProcess(readProcesses()[pid]);
}

// A line of the app's output that comes from the QML engine: a warning names its file and line.
inline bool isQmlWarning(const QString& line) {
    static const QRegularExpression qml(QStringLiteral(R"(\.qml:\d+|^qml: |Binding loop)"));
    return qml.match(line).hasMatch();
}

// One row of the report, taken between rounds with no page open.
struct Sample {
    double minutes = 0;
    Figures figures;
    int rounds = 0;
};

struct DayOfUseResult {
    bool signedIn = false;
    std::vector<Sample> samples;
    int rounds = 0;
    QMap<QString, int> done;  // step name → times it went through
    QStringList failedSteps;  // "step: what the app said last"
    QStringList pagesLeftWeb; // web processes still running 15 s after their page went
    QStringList webAfterExit; // web processes still running after the app ended
    QStringList qmlWarnings;  // distinct QML warning lines of the app's output
    int exitCode = -1;
    int renderJobs = 0; // picture jobs the app finished
    QString endedEarly; // how the app ended while rounds were still to go, with its last output
};

// Drives the app for `minutes` (at least one round); `onSample` hears of each row as it is taken.
class DayOfUse {
public:
    DayOfUse(const DemoServiceProcess& service, const QString& scratch)
        : _app(service.origin(), signInEnvironment(QStringLiteral("light"), scratch + "/browser.log")) {}

    DayOfUseResult run(double minutes, const std::function<void(const Sample&)>& onSample = {}) {
        QElapsedTimer clock;
        clock.start();
        _result.signedIn =
            signInAndConsent(_app) && _app.waitForLine(QStringLiteral("quorvanel.app: focus igBanner"));
        if (!_result.signedIn) {
            _result.failedSteps << QStringLiteral("sign-in: ") + _app.output().right(1500);
            return _result;
        }
        _pid = _app.process().processId();
        const auto takeSample = [&] {
            // What the last step started settles, and the heap it freed goes back to the system 5 s
            // after (`Timings::heapRelease`): every row is taken at rest, none halfway.
            QTest::qWait(6500);
            Sample sample{clock.elapsed() / 60000.0, readFigures(_pid), _result.rounds};
            _result.samples.push_back(sample);
            if (onSample)
                onSample(sample);
        };
        takeSample();
        double nextSample = 1;
        while (_result.rounds == 0 || clock.elapsed() < minutes * 60000) {
            round();
            if (!appRuns())
                return _result;
            ++_result.rounds;
            if (clock.elapsed() >= nextSample * 60000 || clock.elapsed() >= minutes * 60000) {
                takeSample();
                nextSample = std::floor(clock.elapsed() / 60000.0) + 1;
            }
        }
        finish();
        return _result;
    }

    RunningApp& app() { return _app; }
    // Rounds without the guide, to tell the web engine's share of a growth from the rest.
    void leaveOutTheGuide() { _withGuide = false; }

private:
    // False once the app has ended on its own; what it printed last is kept for the report.
    bool appRuns() {
        QProcess& process = _app.process();
        if (process.state() != QProcess::NotRunning)
            return true;
        _result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        _result.endedEarly = QStringLiteral("the app ended in round %1 (%2, code %3):\n%4")
                                 .arg(_result.rounds + 1)
                                 .arg(process.exitStatus() == QProcess::NormalExit ? "exited" : "crashed")
                                 .arg(process.exitCode())
                                 .arg(_app.output().right(3000));
        return false;
    }

    // Notes a step's outcome; a step that did not come through leaves the app where the next round
    // can start again.
    bool step(const QString& name, bool went) {
        if (went) {
            ++_result.done[name];
            return true;
        }
        _result.failedSteps << name + QStringLiteral(": ") + _app.output().right(600);
        if (!appRuns())
            return false;
        if (pageNow() == u"/web")
            clickAt(windowId(), 1238, 74); // the page's close button
        press(QStringLiteral("Escape"));
        QTest::qWait(500);
        return false;
    }

    // The page the app said it shows last.
    QString pageNow() {
        const QString& output = _app.output();
        const QString mark = QStringLiteral("\nquorvanel.app: page ");
        const qsizetype at = output.lastIndexOf(mark);
        if (at < 0)
            return {};
        const qsizetype start = at + mark.size();
        return output.mid(start, output.indexOf(u'\n', start) - start);
    }

    // Waits for the next "page <path>" line.
    bool pageIs(const QString& path) {
        QString shown;
        do
            shown = _app.nextLine(QStringLiteral("quorvanel.app: page "), 15000);
        while (!shown.isNull() && shown != path);
        return shown == path;
    }

    bool openTab(int index, const QString& path) {
        _app.skipPending();
        const bool there = pageNow() == path; // no line comes then
        press(QStringLiteral("ctrl+") + QString::number(index + 1));
        return there || pageIs(path);
    }

    void round() {
        const int n = _result.rounds;
        const std::function<void()> parts[] = {
            [&] {
                if (_withGuide)
                    guide();
            },
            [&] { home(n); },
            [&] { calendar(n); },
            [&] {
                if (step(QStringLiteral("social tab"), openTab(2, QStringLiteral("/sosyal"))))
                    step(QStringLiteral("social type"),
                         pressAfterWalk(QStringLiteral("type_") +
                                            QStringList{"post", "reel", "story"}.value(n % 3),
                                        QStringLiteral("Tab"), 20));
            },
            [&] { showcase(n); },
            [&] {
                // The list of keys, opened and closed.
                press(QStringLiteral("F1"));
                QTest::qWait(600);
                press(QStringLiteral("Escape"));
                QTest::qWait(300);
            }};
        for (const auto& part : parts)
            if (appRuns())
                part();
    }

    // The guide from the account menu, read a moment, then closed with its button: the renderers
    // that came with it go with it.
    void guide() {
        const QSet<qint64> before = readFigures(_pid).rendererPids;
        const QString id = windowId();
        const qsizetype from = _app.output().size();
        clickAt(id, 100, 760); // the account button
        QTest::qWait(700);
        clickAt(id, 600, 354); // "Paylaşım rehberi (e-kitap)"
        if (!step(QStringLiteral("guide open"),
                  _app.waitForLine(QStringLiteral("quorvanel.app: web /rehber allowed"), 20000, from)))
            return;
        QTest::qWait(2500);
        const QSet<qint64> withPage = readFigures(_pid).rendererPids - before;
        _app.skipPending();
        clickAt(id, 1238, 74); // "Kapat"
        QString shown;
        do
            shown = _app.nextLine(QStringLiteral("quorvanel.app: page "), 15000);
        while (!shown.isNull() && shown == u"/web");
        if (!step(QStringLiteral("guide close"), !shown.isNull()))
            return;
        QElapsedTimer waited;
        waited.start();
        QSet<qint64> left = withPage;
        while (!left.isEmpty() && waited.elapsed() < 15000) {
            QTest::qWait(250);
            left.intersect(readFigures(_pid).rendererPids);
        }
        for (qint64 pid : left)
            _result.pagesLeftWeb
                << QStringLiteral("renderer %1 after the guide of round %2").arg(pid).arg(_result.rounds + 1);
        if (!withPage.isEmpty())
            ++_result.done[QStringLiteral("guide with a renderer of its own")];
    }

    // Presses `key` (Tab or shift+Tab) until a control whose name starts with `name` has the focus;
    // gives its whole name, or a null text when `presses` were not enough.
    QString walkTo(const QString& name, const QString& key, int presses = 60) {
        _app.skipPending();
        for (int i = 0; i < presses && appRuns(); ++i) {
            press(key);
            const QString focused = _app.nextLine(QStringLiteral("quorvanel.app: focus "), 5000);
            if (focused.startsWith(name))
                return focused;
        }
        return {};
    }

    bool pressAfterWalk(const QString& name, const QString& key, int presses = 60) {
        if (walkTo(name, key, presses).isNull())
            return false;
        press(QStringLiteral("Return"));
        return true;
    }

    // The home card: another proposal now and then, "Onayla", and the approval taken back with
    // Ctrl+Z while its countdown runs.
    void home(int n) {
        if (!step(QStringLiteral("home tab"), openTab(0, QStringLiteral("/"))))
            return;
        QTest::qWait(800);
        if (n % 3 == 2) {
            press(QStringLiteral("ctrl+d"));
            QTest::qWait(800);
        }
        if (!step(QStringLiteral("approve button"),
                  !walkTo(QStringLiteral("approveHere"), QStringLiteral("Tab"), 20).isNull()))
            return;
        _app.skipPending();
        press(QStringLiteral("Return"));
        QStringList shown;
        do
            shown = _app.nextLine(QStringLiteral("quorvanel.app: home card "), 15000).split(u' ');
        while (shown.size() > 1 && shown.value(2) != u"approved");
        if (!step(QStringLiteral("approve"), shown.value(2) == u"approved"))
            return;
        const QString item = shown.value(1);
        QTest::qWait(1500 + 1000 * (n % 4)); // the picture job starts on the approval
        press(QStringLiteral("ctrl+z"));
        do
            shown = _app.nextLine(QStringLiteral("quorvanel.app: home card "), 15000).split(u' ');
        while (shown.size() > 1 && !(shown.value(1) == item && shown.value(2) == u"waiting"));
        step(QStringLiteral("take back"), shown.value(2) == u"waiting");
    }

    // A month or two on (and one back), then today's month again. The month's buttons come before
    // its days, which have the focus.
    void calendar(int n) {
        if (!step(QStringLiteral("calendar tab"), openTab(1, QStringLiteral("/takvim"))))
            return;
        QTest::qWait(800);
        if (!step(QStringLiteral("month shift"),
                  pressAfterWalk(QStringLiteral("nextMonth"), QStringLiteral("shift+Tab"))))
            return;
        QTest::qWait(400);
        if (n % 2 == 1) {
            press(QStringLiteral("Return"));
            QTest::qWait(400);
            step(QStringLiteral("month back"),
                 pressAfterWalk(QStringLiteral("previousMonth"), QStringLiteral("shift+Tab"), 3));
            QTest::qWait(400);
        }
        step(QStringLiteral("back to today"),
             pressAfterWalk(QStringLiteral("goToday"), QStringLiteral("Tab"), 4));
        QTest::qWait(400);
    }

    // A type tab chosen in turn, and one filter choice in the sheet after another. The header's
    // controls come before the ideas, one of which has the focus.
    void showcase(int n) {
        if (!step(QStringLiteral("showcase tab"), openTab(3, QStringLiteral("/vitrin"))))
            return;
        QTest::qWait(800);
        if (_showcaseTabs.isEmpty()) {
            QString focused = walkTo(QStringLiteral("tab_"), QStringLiteral("shift+Tab"));
            while (focused.startsWith(QStringLiteral("tab_")) && !_showcaseTabs.contains(focused)) {
                _showcaseTabs << focused;
                press(QStringLiteral("shift+Tab"));
                focused = _app.nextLine(QStringLiteral("quorvanel.app: focus "), 5000);
            }
            if (!step(QStringLiteral("showcase tabs"), !_showcaseTabs.isEmpty()))
                return;
        }
        if (!step(QStringLiteral("showcase type"),
                  pressAfterWalk(_showcaseTabs.value(n % _showcaseTabs.size()), QStringLiteral("shift+Tab"))))
            return;
        QTest::qWait(500);
        if (!step(QStringLiteral("filter sheet"),
                  pressAfterWalk(QStringLiteral("filterButton"), QStringLiteral("Tab"), 8)))
            return;
        QTest::qWait(800);
        // The round's choice of the sheet: the first, then one further each round.
        QString choice = walkTo(QStringLiteral("choice_"), QStringLiteral("Tab"), 4);
        for (int more = 0; more < n % 11 && choice.startsWith(QStringLiteral("choice_")); ++more) {
            press(QStringLiteral("Tab"));
            choice = _app.nextLine(QStringLiteral("quorvanel.app: focus "), 5000);
        }
        if (!step(QStringLiteral("filter choice"), choice.startsWith(QStringLiteral("choice_"))))
            return;
        press(QStringLiteral("space"));
        QTest::qWait(300);
        step(QStringLiteral("filter show"),
             pressAfterWalk(QStringLiteral("showIdeas"), QStringLiteral("Tab"), 14));
        QTest::qWait(500);
    }

    // Closes the window with its button; the app ends with 0 and takes its web processes with it.
    void finish() {
        QSet<qint64> seen;
        for (const Sample& sample : _result.samples)
            seen += sample.figures.webPids;
        seen += readFigures(_pid).webPids;
        clickAt(windowId(), 1258, 22); // the close caption button
        if (_app.process().waitForFinished(15000))
            _result.exitCode =
                _app.process().exitStatus() == QProcess::NormalExit ? _app.process().exitCode() : -1;
        QElapsedTimer waited;
        waited.start();
        QSet<qint64> alive = seen;
        while (!alive.isEmpty() && waited.elapsed() < 10000) {
            QTest::qWait(250);
            for (qint64 pid : QSet<qint64>(alive))
                if (!processAlive(pid))
                    alive.remove(pid);
        }
        for (qint64 pid : alive)
            _result.webAfterExit << QStringLiteral("%1 %2").arg(pid).arg(
                readProcesses()[pid].arguments.join(u' ').left(200));
        QSet<QString> warnings;
        for (const QString& line : _app.output().split(u'\n', Qt::SkipEmptyParts)) {
            if (isQmlWarning(line) && !warnings.contains(line)) {
                warnings.insert(line);
                _result.qmlWarnings << line;
            }
            if (line.startsWith(QStringLiteral("quorvanel.app: render ")) &&
                line.endsWith(QStringLiteral(" done")))
                ++_result.renderJobs;
        }
    }

    RunningApp _app;
    bool _withGuide = true;
    qint64 _pid = 0;
    QStringList _showcaseTabs;
    DayOfUseResult _result;
};

} // namespace e2e
