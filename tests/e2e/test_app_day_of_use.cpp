// Two minutes of use of the whole app against the demo service (see day_of_use.h): no web-engine
// process outlives its page or the app, no descriptor is left behind, and the QML engine says
// nothing. Memory is not checked here: its figures are the benchmark's (bench/day_of_use).

#include "day_of_use.h"

using namespace e2e;

namespace {

// Descriptors the app may hold at the end beyond those it held after the first minute, though
// nothing leaked: the connections to the service that Qt keeps open for reuse come and go with
// the requests of the moment (one per request in flight, up to six per host), and the web
// engine's channel to a renderer of a picture job still closing.
constexpr int fdMargin = 4;

} // namespace

class TestAppDayOfUse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(_windowManager.started(), "runs under a display (xvfb-run)"); }

    void twoMinutesLeaveNothingBehind() {
        DemoServiceProcess service;
        QVERIFY(!service.origin().isEmpty());
        QTemporaryDir scratch;
        DayOfUse day(service, scratch.path());
        const DayOfUseResult result = day.run(minutes(), [](const Sample& sample) {
            const Figures& f = sample.figures;
            qInfo("minute %.1f, round %d: app %.0f MB, %d web processes (%d renderers) %.0f MB, %d fds, %d "
                  "threads",
                  sample.minutes, sample.rounds, f.appRssMb, f.webProcesses, f.renderers, f.webRssMb, f.fds,
                  f.threads);
        });
        // The app's whole output, for a failure below.
        QDir().mkpath(screenshotFolder());
        QFile kept(QDir(screenshotFolder()).filePath(QStringLiteral("day-of-use-output.txt")));
        if (kept.open(QIODevice::WriteOnly))
            kept.write(day.app().output().toUtf8());
        QVERIFY2(result.signedIn, qPrintable(result.failedSteps.join(u'\n')));
        QVERIFY2(result.endedEarly.isEmpty(), qPrintable(result.endedEarly));

        // The use really happened: each kind of step went through.
        for (const char* name : {"guide open", "guide close", "approve", "take back", "month shift",
                                 "showcase type", "filter show", "social type"})
            QVERIFY2(result.done.value(QLatin1String(name)) > 0,
                     qPrintable(QStringLiteral("%1 never went through:\n%2")
                                    .arg(QLatin1String(name), result.failedSteps.join(u'\n'))));
        // The guide's pages are seen to run in renderer processes of their own: what follows looks
        // for those processes.
        QVERIFY(result.done.value(QStringLiteral("guide with a renderer of its own")) > 0);
        QVERIFY(result.samples.back().figures.webProcesses > 0);
        QVERIFY2(result.samples.size() >= 2, "a sample after the first minute");

        QVERIFY2(result.pagesLeftWeb.isEmpty(), qPrintable(result.pagesLeftWeb.join(u'\n')));
        QVERIFY2(result.webAfterExit.isEmpty(), qPrintable(result.webAfterExit.join(u'\n')));
        QCOMPARE(result.exitCode, 0);
        // With no page open, the engine keeps only its own helper processes, never more than after
        // the first minute.
        const Figures& warm = result.samples[1].figures;
        const Figures& last = result.samples.back().figures;
        QVERIFY2(last.renderers == 0 && last.webProcesses <= warm.webProcesses,
                 qPrintable(QStringLiteral("web processes %1 (renderers %2) after %3 rounds, %4 after one")
                                .arg(last.webProcesses)
                                .arg(last.renderers)
                                .arg(result.rounds)
                                .arg(warm.webProcesses)));
        QVERIFY2(last.fds <= warm.fds + fdMargin,
                 qPrintable(QStringLiteral("%1 descriptors after the first minute, %2 at the end (%3)")
                                .arg(warm.fds)
                                .arg(last.fds)
                                .arg(descriptorGrowth(warm, last))));
        QVERIFY2(result.qmlWarnings.isEmpty(), qPrintable(result.qmlWarnings.join(u'\n')));
    }

private:
    // QUORVANEL_DAY_MINUTES runs it longer by hand.
    static double minutes() {
        return qEnvironmentVariableIsSet("QUORVANEL_DAY_MINUTES")
                   ? qEnvironmentVariable("QUORVANEL_DAY_MINUTES").toDouble()
                   : 2.0;
    }

    WindowManager _windowManager;
};

QTEST_GUILESS_MAIN(TestAppDayOfUse)

#include "test_app_day_of_use.moc"
