// A day of use: the whole app, signed in against the demo service, driven for N minutes (default 30)
// round after round (the guide opened and closed, an approval taken back, month shifts, the social
// and showcase tabs with their type tabs and filters, the key list), with a row every minute of the
// app's resident memory, its web-engine processes and their memory, open descriptors and threads.
// After the first five minutes none may grow (memory by at most 10 MB); every web process ends with
// its page and with the app; the app prints no QML warning. Needs a display, a window manager
// (openbox) and a keyring; as root, QTWEBENGINE_DISABLE_SANDBOX=1:
//
//     QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 1400x1000x24" dbus-run-session --
//         tests/support/with_keyring.sh build/release/bench/day_of_use 30
//
// With --without-guide the rounds leave the guide out, which tells the web engine's share of a growth
// from the rest. Missed targets are reported, not failed.

#include "day_of_use.h"

#include <QCoreApplication>
#include <cstdio>

using namespace e2e;

namespace {

constexpr double rssGrowthTargetMb = 10.0;
constexpr double settledAfterMinutes = 5.0;

void printRow(const Sample& sample) {
    const Figures& f = sample.figures;
    std::printf("%6.1f %7d %9.1f %9.1f %9.1f %5d %5d %8d %5d\n", sample.minutes, sample.rounds, f.appRssMb,
                f.appAnonMb, f.webRssMb, f.webProcesses, f.renderers, f.fds, f.threads);
    std::fflush(stdout);
}

const char* verdict(bool met) {
    return met ? "PASS" : "MISSED";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const double minutes = arguments.size() > 1 ? arguments[1].toDouble() : 30.0;
    const bool withGuide = !arguments.contains(QStringLiteral("--without-guide"));
    if (minutes <= 0) {
        std::fprintf(stderr, "usage: day_of_use [minutes] [--without-guide]\n");
        return 2;
    }
    WindowManager windowManager;
    if (!windowManager.started()) {
        std::fprintf(stderr, "no window manager: run it under a display (xvfb-run) with openbox installed\n");
        return 1;
    }
    DemoServiceProcess service;
    if (service.origin().isEmpty()) {
        std::fprintf(stderr, "the demo service did not start\n");
        return 1;
    }
    QTemporaryDir scratch;
    DayOfUse day(service, scratch.path());
    if (!withGuide)
        day.leaveOutTheGuide();
    std::printf("%6s %7s %9s %9s %9s %5s %5s %8s %5s\n", "minute", "rounds", "app MB", "anon MB", "web MB",
                "web", "rend", "fds", "thr");
    const DayOfUseResult result = day.run(minutes, printRow);
    if (!result.signedIn) {
        std::fprintf(stderr, "the app did not reach the shell:\n%s\n",
                     qPrintable(result.failedSteps.join(u'\n')));
        return 1;
    }

    if (!result.endedEarly.isEmpty())
        std::printf("\n%s\n", qPrintable(result.endedEarly));
    std::printf("\n%d rounds; steps done:", result.rounds);
    for (auto it = result.done.cbegin(); it != result.done.cend(); ++it)
        std::printf(" %s %d;", qPrintable(it.key()), it.value());
    std::printf(" picture jobs finished %d\n", result.renderJobs);
    if (!result.failedSteps.isEmpty()) {
        std::printf("%lld steps did not go through; the first:\n%s\n", qint64(result.failedSteps.size()),
                    qPrintable(result.failedSteps.front()));
    }

    // Growth from the first row at or after five minutes (the first one after the first round for
    // shorter runs) to the last row, and its peak between.
    const auto from = std::find_if(result.samples.begin(), result.samples.end(), [&](const Sample& s) {
        return s.minutes >= std::min(settledAfterMinutes, minutes / 2);
    });
    if (from != result.samples.end() && from + 1 != result.samples.end()) {
        const Figures& base = from->figures;
        const Figures& last = result.samples.back().figures;
        double peakRss = 0, peakAnon = 0, peakWebRss = 0;
        int peakFds = 0, peakThreads = 0, peakWeb = 0;
        for (auto it = from; it != result.samples.end(); ++it) {
            peakRss = std::max(peakRss, it->figures.appRssMb - base.appRssMb);
            peakAnon = std::max(peakAnon, it->figures.appAnonMb - base.appAnonMb);
            peakWebRss = std::max(peakWebRss, it->figures.webRssMb - base.webRssMb);
            peakFds = std::max(peakFds, it->figures.fds - base.fds);
            peakThreads = std::max(peakThreads, it->figures.threads - base.threads);
            peakWeb = std::max(peakWeb, it->figures.webProcesses - base.webProcesses);
        }
        std::printf("\ngrowth from minute %.1f to %.1f (last; peak):\n", from->minutes,
                    result.samples.back().minutes);
        const double rss = last.appRssMb - base.appRssMb;
        const double anon = last.appAnonMb - base.appAnonMb;
        const double webRss = last.webRssMb - base.webRssMb;
        std::printf("  app resident memory   %+7.1f MB; %+.1f (target <= %.0f MB)  %s\n", rss, peakRss,
                    rssGrowthTargetMb, verdict(rss <= rssGrowthTargetMb));
        // Pages of mapped files come and go with the system's memory; what no file backs is what can leak.
        std::printf("    of it not file-backed %+7.1f MB; %+.1f (target <= %.0f MB)  %s\n", anon, peakAnon,
                    rssGrowthTargetMb, verdict(anon <= rssGrowthTargetMb));
        std::printf("  web resident memory   %+7.1f MB; %+.1f (target <= %.0f MB)  %s\n", webRss, peakWebRss,
                    rssGrowthTargetMb, verdict(webRss <= rssGrowthTargetMb));
        std::printf("  open descriptors      %+7d; %+d (target 0)  %s%s%s\n", last.fds - base.fds, peakFds,
                    verdict(last.fds <= base.fds), last.fds != base.fds ? "  " : "",
                    qPrintable(descriptorGrowth(base, last)));
        std::printf("  threads               %+7d; %+d (target 0)  %s\n", last.threads - base.threads,
                    peakThreads, verdict(last.threads <= base.threads));
        std::printf("  web-engine processes  %+7d; %+d (target 0)  %s\n",
                    last.webProcesses - base.webProcesses, peakWeb,
                    verdict(last.webProcesses <= base.webProcesses));
    }
    std::printf("\nweb processes left after their page: %lld  %s\n", qint64(result.pagesLeftWeb.size()),
                verdict(result.pagesLeftWeb.isEmpty()));
    for (const QString& left : result.pagesLeftWeb)
        std::printf("  %s\n", qPrintable(left));
    std::printf("web processes left after the app ended (exit code %d): %lld  %s\n", result.exitCode,
                qint64(result.webAfterExit.size()), verdict(result.webAfterExit.isEmpty()));
    for (const QString& left : result.webAfterExit)
        std::printf("  %s\n", qPrintable(left));
    std::printf("QML warnings in the app's output: %lld  %s\n", qint64(result.qmlWarnings.size()),
                verdict(result.qmlWarnings.isEmpty()));
    for (const QString& warning : result.qmlWarnings)
        std::printf("  %s\n", qPrintable(warning));
    return 0;
}
