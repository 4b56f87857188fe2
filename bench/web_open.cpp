// Opening the guide inside the app against the demo service: from the press to the first frame
// drawn after the page has loaded (median of 5), and the memory of the app with its web processes
// after the first open and close and after ten. Needs a display (e.g. Xvfb) and, as root,
// QTWEBENGINE_DISABLE_SANDBOX=1:
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" build/release/bench/web_open
//
// Missed targets are reported, not failed.

#include "demo_service_process.h"
#include "demo_session.h"
#include "fake_platform_flags.h"
#include "process_table.h"
#include "theme_context.h"
#include "ui/core/widgets/elements.h"
#include "ui/web/embedded_web_screen_model.h"
#include "ui/web/web_view2_engine.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

// Starts a demo service, signs in, then opens and closes the guide page ten times in one window,
// timing each open and sampling resident memory along the way. Each cycle builds a fresh model and
// screen, polls the web view until the page has loaded, waits for a frame, then closes the model
// and deletes the screen. The service, session, QML engine, window and web engine are shared by
// all ten cycles, so set-up cost stays out of the timings. Waiting is done by running the event
// loop, because loading, drawing and closing all advance on this thread's events.
Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

using Clock = std::chrono::steady_clock;

namespace {

constexpr double rssGrowthTargetMb = 30.0;

// Resident memory of this process and every process below it, in MB.
double familyRssMb() {
    // One snapshot serves both the ancestry walk and the sizes, so the sum describes a single
    // moment. Pages shared between processes count once in each of them, which makes the total
    // better for comparing samples than as an absolute figure.
    const ProcessTable processes = readProcesses();
    const qint64 self = QCoreApplication::applicationPid();
    double total = 0;
    for (const auto& [pid, process] : processes)
        if (descendsFrom(processes, pid, self))
            total += process.rssMb;
    return total;
}

// The web view of the screen, once it exists.
QObject* webView(QQuickItem& root) {
    // Matching by class name through the meta-object needs no web engine header, and it also
    // accepts types derived from the view.
    for (QObject* child : root.findChildren<QObject*>())
        if (child->inherits("QQuickWebEngineView"))
            return child;
    return nullptr;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds at once, and
    // one that comes true during the last wait still counts.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(2);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    WebView2Engine::prepareProcess();
    QGuiApplication application(argc, argv);
    DemoServiceProcess service;
    if (service.origin().isEmpty()) {
        std::fprintf(stderr, "the demo service did not start\n");
        return 1;
    }
    QNetworkAccessManager http;
    demo::Session session(http, service.origin());
    session.signInThroughBrowser();

    FakePlatformFlags flags;
    ThemeContext theme(flags);
    Elements elements(service.origin());
    ThemeContext::install(&theme);
    Elements::install(&elements);
    FakeBrowser browser;
    WebView2Engine engine(WebSession::pages, QStringLiteral("bench"), browser, QUrl());

    QQmlEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/"));
    QQuickView view(&qml, nullptr);
    view.resize(1200, 760);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    QQmlComponent component(&qml);
    component.setData("import Quorvanel\nEmbeddedWebScreen {}", QUrl(QStringLiteral("qrc:/bench.qml")));

    SigningOutPages signingOut;
    std::vector<double> openMs;
    // The baseline comes after sign-in and with the empty window already shown, so it leaves out
    // only what opening the guide adds.
    double rssBefore = familyRssMb(), rssAfterFirst = 0;
    for (int cycle = 0; cycle < 10; ++cycle) {
        bool popped = false;
        auto* model =
            new EmbeddedWebScreenModel(QStringLiteral("/rehber"), {.auth = session.auth,
                                                                   .engine = engine,
                                                                   .signingOut = signingOut,
                                                                   .browser = browser,
                                                                   .serviceOrigin = service.origin(),
                                                                   .pop = [&popped] { popped = true; }});
        // The clock starts after the model is built but before the screen is created, so QML
        // instantiation is part of the measured time.
        const auto pressed = Clock::now();
        auto* screen = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)}}));
        if (!screen) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        // The screen now owns the model, so deleting the screen at the end of the cycle frees
        // both.
        model->setParent(screen);
        screen->setParentItem(view.contentItem());
        screen->setSize(view.size());
        const bool loaded = waitFor(
            [&] {
                // A view that is idle on some other address also reports that it is not loading,
                // so the path must match as well.
                QObject* page = webView(*screen);
                return page && !page->property("loading").toBool() &&
                       page->property("url").toUrl().path() == QLatin1String("/rehber");
            },
            20000);
        if (!loaded) {
            std::fprintf(stderr, "the guide did not load\n");
            return 1;
        }
        // The spy is connected before the redraw is requested, so the swap it waits for comes
        // after the page has loaded.
        QSignalSpy frame(&view, &QQuickWindow::frameSwapped);
        view.update();
        frame.wait(2000);
        openMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());

        model->close();
        if (!waitFor([&] { return popped; }, 5000))
            return 1;
        delete screen;
        // Running events here gives the web processes time to wind down before memory is sampled
        // or the next open begins.
        QTest::qWait(300);
        if (cycle == 0)
            rssAfterFirst = familyRssMb();
    }
    QTest::qWait(1000);
    const double rssAfterTen = familyRssMb();

    std::vector<double> firstFive(openMs.begin(), openMs.begin() + 5);
    // Sorting a copy keeps openMs in cycle order for the printout. Opens of 410, 120, 130, 125 and
    // 140 ms sort to a middle value of 130, so a slow first open does not shift the median.
    std::sort(firstFive.begin(), firstFive.end());
    std::printf("open to first frame: median %.1f ms of 5 (first %.1f ms, later opens", firstFive[2],
                openMs[0]);
    for (size_t i = 1; i < openMs.size(); ++i)
        std::printf(" %.0f", openMs[i]);
    std::printf(")\n");
    // Measuring from the first close leaves out the one-time cost of starting the web engine.
    // Going from 412 to 436 MB is 24 and passes, 445 MB would be 33 and miss, and exactly 30
    // passes.
    const double growth = rssAfterTen - rssAfterFirst;
    std::printf("RSS, app and web processes: %.1f MB before, %.1f MB after the first open and close, %.1f MB "
                "after ten\n",
                rssBefore, rssAfterFirst, rssAfterTen);
    std::printf("growth over nine more cycles: %.1f MB (target <= %.0f MB)  %s\n", growth, rssGrowthTargetMb,
                growth <= rssGrowthTargetMb ? "PASS" : "MISSED");
    // Both objects are locals of main, so they are uninstalled before they go out of scope.
    ThemeContext::install(nullptr);
    Elements::install(nullptr);
    return 0;
}
