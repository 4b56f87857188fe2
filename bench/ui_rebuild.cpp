// Times the calendar screen from a change to its next frame on screen: a plan notification, and
// `shift` to another month (back and forth), each the median of 20 after a warm-up. Runs once with
// a plan of 2,000 items and once with an empty plan. Needs a display (e.g. Xvfb):
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" build/dev/bench/ui_rebuild

#include "fake_browser.h"
#include "memory_secure_store.h"
#include "plan_service.h"
#include "ui/core/theme/app_fonts.h"
#include "ui/core/theme/platform_flags.h"
#include "ui/core/theme/theme_context.h"
#include "ui/core/widgets/elements.h"
#include "ui/hesaplar/connections_model.h"
#include "ui/sheets/planning_screens.h"
#include "ui/sosyal/sosyal_view_model.h"
#include "wait.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

using Clock = std::chrono::steady_clock;

namespace {

QString day(int offset) {
    return QDate(2026, 3, 2).addDays(offset).toString(Qt::ISODate);
}

// 2,000 plan items over 60 days around the fixed day, a fifth of them approved.
void fillPlan(PlanService& service) {
    const ItemType types[] = {ItemType::post, ItemType::reel, ItemType::story};
    for (int i = 0; i < 2000; ++i) {
        Item item = makeItem("i" + std::to_string(i), types[i % 3], day(i % 60 - 10).toStdString(),
                             QStringLiteral("%1:%2")
                                 .arg(9 + i % 12, 2, 10, QChar(u'0'))
                                 .arg(i % 4 * 15, 2, 10, QChar(u'0'))
                                 .toStdString());
        item.done = i % 5 == 0;
        item.title = "Paylaşım " + std::to_string(i);
        service.lists["plan"].push_back(item);
    }
}

struct Figures {
    double notify = 0;
    double shift = 0;
    double notifyWork = 0; // of which the change itself, before the frame is asked for
    double shiftWork = 0;
    std::size_t items = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Figures measure(bool full) {
    QNetworkAccessManager http;
    LoopbackServer server;
    PlanService service(server);
    if (full)
        fillPlan(service);
    MemorySecureStore store;
    store.values = {{"auth.access", "a"}, {"auth.refresh", "r"}};
    FakeBrowser browser;
    AuthRepository auth(browser, http, store,
                        {.origin = server.origin(), .applicationId = "b", .clientKind = "desktop"});
    wait(auth.restore());
    ApiClient client(http, auth, server.origin());
    PlanRepository plans(client);
    ConnectionsRepository connections(client, browser);
    RenderQueue render(auth, plans);
    PlanViewModel plan(TurkeyClock([] { return QDateTime(QDate(2026, 3, 2), QTime(7, 0), Qt::UTC); }),
                       connections, plans, render);
    Workspace workspace{};
    workspace.id = "w1";
    workspace.sectorId = "cafe";
    wait(plan.open(workspace));
    PlanningScreens planning(plan, [](QString) -> QCoro::Task<> { co_return; });

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import Quorvanel\nTakvimScreen {}\n", QUrl(QStringLiteral("qrc:/bench.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("planning"), QVariant::fromValue(&planning)}}));
    if (!root) {
        qCritical() << component.errors();
        std::exit(1);
    }
    QQuickView view(&engine, nullptr);
    view.setContent(QUrl(), &component, root);
    view.resize(816, 756);
    view.show();

    // When the frame after a change reaches the screen.
    std::atomic<Clock::rep> swapped{0};
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&swapped] { swapped = Clock::now().time_since_epoch().count(); }, Qt::DirectConnection);
    double work = 0;
    const auto toNextFrame = [&](const std::function<void()>& change) {
        swapped = 0;
        const Clock::time_point start = Clock::now();
        change();
        work = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        view.update(); // a change that draws nothing new still gets its frame
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (swapped != 0)
                loop.quit();
        });
        poll.start(0);
        loop.exec();
        const double ms = std::chrono::duration<double, std::milli>(
                              Clock::time_point(Clock::duration(swapped.load())) - start)
                              .count();
        // Let the window go idle, so the next change starts from rest.
        QEventLoop rest;
        QTimer::singleShot(30, &rest, &QEventLoop::quit);
        rest.exec();
        return ms;
    };

    std::vector<double> notify;
    std::vector<double> shift;
    std::vector<double> notifyWork;
    std::vector<double> shiftWork;
    for (int run = 0; run < 25; ++run) {
        const double n = toNextFrame([&plan] { Q_EMIT plan.changed(); });
        const double nWork = work;
        const double s = toNextFrame([&planning, run] { planning.takvim()->shift(run % 2 == 0 ? 1 : -1); });
        if (run >= 5) { // warm-up: delegates and glyphs made, caches filled
            notify.push_back(n);
            notifyWork.push_back(nWork);
            shift.push_back(s);
            shiftWork.push_back(work);
        }
    }
    return {median(notify), median(shift), median(notifyWork), median(shiftWork), plan.planItems().size()};
}

} // namespace

// ---- The social tab: its rebuild with 2,000 planned social items ----------------------------------
// A plan notification (the account preview and the channels derived again) and a switch of the type
// on show, each to the next frame on screen; the grid makes only the tiles in view.
namespace sosyal_bench {

struct Figures {
    double notify = 0;
    double notifyWork = 0;
    double type = 0;
    double typeWork = 0;
};

Figures measure() {
    QNetworkAccessManager http;
    LoopbackServer server;
    PlanService service(server);
    const ItemType types[] = {ItemType::post, ItemType::reel, ItemType::story};
    for (int i = 0; i < 2000; ++i) {
        Item item = makeItem("s" + std::to_string(i), types[i % 3],
                             QDate(2026, 3, 2).addDays(i % 30).toString(Qt::ISODate).toStdString(), "12:00");
        item.done = i % 4 == 0;
        item.title = "Paylaşım " + std::to_string(i);
        service.lists["sosyal"].push_back(item);
    }
    MemorySecureStore store;
    store.values = {{"auth.access", "a"}, {"auth.refresh", "r"}};
    FakeBrowser browser;
    AuthRepository auth(browser, http, store,
                        {.origin = server.origin(), .applicationId = "b", .clientKind = "desktop"});
    wait(auth.restore());
    ApiClient client(http, auth, server.origin());
    PlanRepository plans(client);
    ConnectionsRepository connections(client, browser);
    RenderQueue render(auth, plans);
    PlanViewModel plan(TurkeyClock([] { return QDateTime(QDate(2026, 3, 2), QTime(7, 0), Qt::UTC); }),
                       connections, plans, render);
    Workspace workspace{};
    workspace.id = "w1";
    workspace.name = "Kahve Durağı";
    workspace.sectorId = "cafe";
    wait(plan.open(workspace));
    ConnectViewModel flow(plan, connections, QStringLiteral("b"));
    ConnectionsModel connectionsModel(flow);
    SosyalViewModel sosyal(plan, connectionsModel, [] {});
    PlanningScreens planning(plan, [](QString) -> QCoro::Task<> { co_return; });
    planning.setConnections(&connectionsModel);
    planning.setSosyal(&sosyal);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import Quorvanel\nSosyalScreen {}\n", QUrl(QStringLiteral("qrc:/sosyal_bench.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("planning"), QVariant::fromValue(&planning)}}));
    if (!root) {
        qCritical() << component.errors();
        std::exit(1);
    }
    QQuickView view(&engine, nullptr);
    view.setContent(QUrl(), &component, root);
    view.resize(816, 756);
    view.show();

    std::atomic<Clock::rep> swapped{0};
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&swapped] { swapped = Clock::now().time_since_epoch().count(); }, Qt::DirectConnection);
    double work = 0;
    const auto toNextFrame = [&](const std::function<void()>& change) {
        swapped = 0;
        const Clock::time_point start = Clock::now();
        change();
        work = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        view.update();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (swapped != 0)
                loop.quit();
        });
        poll.start(0);
        loop.exec();
        const double ms = std::chrono::duration<double, std::milli>(
                              Clock::time_point(Clock::duration(swapped.load())) - start)
                              .count();
        QEventLoop rest;
        QTimer::singleShot(30, &rest, &QEventLoop::quit);
        rest.exec();
        return ms;
    };

    std::vector<double> notify, notifyWork, type, typeWork;
    const QString order[] = {QStringLiteral("reel"), QStringLiteral("post")};
    for (int run = 0; run < 25; ++run) {
        const double n = toNextFrame([&plan] { Q_EMIT plan.changed(); });
        const double nWork = work;
        const double t = toNextFrame([&sosyal, &order, run] { sosyal.setType(order[run % 2]); });
        if (run >= 5) {
            notify.push_back(n);
            notifyWork.push_back(nWork);
            type.push_back(t);
            typeWork.push_back(work);
        }
    }
    return {median(notify), median(notifyWork), median(type), median(typeWork)};
}

void report() {
    const Figures figures = measure();
    std::printf(
        "2000 social items: plan notification to next frame %.2f ms (the rebuild %.2f ms), type switch "
        "to next frame %.2f ms (the rebuild %.2f ms); medians of 20, target < 16 ms\n",
        figures.notify, figures.notifyWork, figures.type, figures.typeWork);
}

} // namespace sosyal_bench

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    loadAppFonts();
    SystemPlatformFlags flags;
    ThemeContext theme(flags);
    ThemeContext::install(&theme);
    Elements elements(QStringLiteral("http://127.0.0.1:8787"));
    Elements::install(&elements);

    for (const bool full : {true, false}) {
        const Figures figures = measure(full);
        std::printf("%zu plan items: plan notification to next frame %.2f ms (the rebuild %.2f ms), shift to "
                    "next frame %.2f ms (the rebuild %.2f ms); medians of 20, target < 16 ms\n",
                    figures.items, figures.notify, figures.notifyWork, figures.shift, figures.shiftWork);
    }
    sosyal_bench::report();
    ThemeContext::install(nullptr);
    Elements::install(nullptr);
    return 0;
}
