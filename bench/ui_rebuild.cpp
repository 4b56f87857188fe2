// Times the calendar screen from a change to its next frame on screen: a plan notification, and
// `shift` to another month (back and forth), each the median of 20 after a warm-up. Runs with each
// plan size and once with an empty plan. Then the showcase (see its block), the social tab, and the
// home screen: a plan notification to its next frame, and the frames of the take-back countdown.
// As in the application, only the view model of the screen on view follows the plan; the other
// planning tabs are hidden and hold their rebuilds back. Each screen is timed at every size side by
// side, by default 2,000 and 20,000 items (a larger plan keeps the density of days of the smaller
// one and reaches further back). Needs a display (e.g. Xvfb):
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" build/release/bench/ui_rebuild [size...]

#include "cafe_workspace.h"
#include "service_stack.h"
#include "ui/core/planning_screens.h"
#include "ui/core/theme/app_fonts.h"
#include "ui/core/theme/platform_flags.h"
#include "ui/core/theme/theme_context.h"
#include "ui/core/widgets/elements.h"
#include "wait.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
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
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

using Clock = std::chrono::steady_clock;

namespace {

// The screens' actions when no page of the service is ever opened.
PlanningScreens::Actions noPages() {
    return {.openWeb = [](QString) -> QCoro::Task<> { co_return; }};
}

QString day(int offset) {
    return QDate(2026, 3, 2).addDays(offset).toString(Qt::ISODate);
}

// How many days `count` items spread over: 2,000 items over 60 days, a larger plan as densely.
int spanFor(int count) {
    return std::max(60, count * 60 / 2000);
}

// `count` plan items, about 33 a day, from up to 50 days ahead of the fixed day back as far as they
// reach, a fifth of them approved.
void seedSpread(InProcessService& service, int count) {
    const int span = spanFor(count);
    const ItemType types[] = {ItemType::post, ItemType::reel, ItemType::story};
    for (int i = 0; i < count; ++i) {
        const QString time =
            QStringLiteral("%1:%2").arg(9 + i % 12, 2, 10, QChar(u'0')).arg(i % 4 * 15, 2, 10, QChar(u'0'));
        Item item = makeItem("i" + std::to_string(i), types[i % 3], day(i % span - (span - 50)).toStdString(),
                             time.toStdString());
        item.done = i % 5 == 0;
        item.title = "Paylaşım " + std::to_string(i);
        service.world.plan.items.push_back(std::move(item));
    }
    service.world.plan.pageSize = 1000;
}

// The goal for a change to its next frame: one frame up to 2,000 items, 50 ms up to 20,000.
int target(int count) {
    return count <= 2000 ? 16 : 50;
}

// A report's size, as "2,000".
std::string sized(int count) {
    return QLocale(QLocale::English).toString(count).toStdString();
}

// A change to the next frame on screen that shows it: only a frame whose scene was taken after the
// change counts (a frame already on its way when the change ran would end the wait early). The
// window is then left to go idle, so the next change starts from rest.
class NextFrame {
public:
    explicit NextFrame(QQuickWindow& window)
        : _window(window) {
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window, [this] { _synced = _changed.load(); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                if (_synced && _swapped == 0)
                    _swapped = Clock::now().time_since_epoch().count();
            },
            Qt::DirectConnection);
    }

    // Milliseconds from the start of `change` to the frame; `work` is the change's own part.
    double time(const std::function<void()>& change, double& work) {
        _changed = false;
        _synced = false;
        _swapped = 0;
        const Clock::time_point start = Clock::now();
        change();
        work = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        _changed = true;
        _window.update(); // a change that draws nothing new still gets its frame
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (_swapped != 0)
                loop.quit();
        });
        poll.start(0);
        loop.exec();
        const double ms = std::chrono::duration<double, std::milli>(
                              Clock::time_point(Clock::duration(_swapped.load())) - start)
                              .count();
        QEventLoop rest;
        QTimer::singleShot(30, &rest, &QEventLoop::quit);
        rest.exec();
        return ms;
    }

private:
    QQuickWindow& _window;
    std::atomic<bool> _changed{false};
    std::atomic<bool> _synced{false};
    std::atomic<Clock::rep> _swapped{0};
};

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

Figures measure(int count) {
    ServiceStack stack(mondayMorning(), Timings());
    InProcessService& service = stack.service;
    service.world.plan.pageSize = 1000;
    seedSpread(service, count);
    stack.signIn();
    PlanStore& plan = stack.plan;
    Workspace workspace{};
    workspace.id = "w1";
    workspace.sectorId = "cafe";
    wait(plan.open(workspace));
    ConnectionFlow flow(plan, stack.connections, QStringLiteral("b"));
    PlanningScreens planning(plan, flow, noPages());
    // The other tabs are not on view.
    planning.home()->setShown(false);
    planning.vitrin()->setShown(false);
    planning.sosyal()->setShown(false);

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

    NextFrame frame(view);
    double work = 0;
    const auto toNextFrame = [&](const std::function<void()>& change) { return frame.time(change, work); };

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

// ---- The showcase ---------------------------------------------------------------------------------
// `ideasFor` over each size's items on each shelf with every choice of every filter group (the
// slowest reported), and a filter change to the showcase's next frame, the median of 20 after a
// warm-up.

namespace showcase {

// `count` items on the showcase shelf and as many in the library, as densely over the days as the
// plan (2,000 over 60 days around the fixed day); a tenth of the titles repeat, every seventh item
// came from a design.
void fill(InProcessService& service, int count) {
    const ItemType types[] = {ItemType::post, ItemType::reel, ItemType::story};
    const ItemStatus statuses[] = {ItemStatus::draft, ItemStatus::ready, ItemStatus::idea};
    const int span = spanFor(count);
    const int titles = count * 9 / 10;
    for (int i = 0; i < count; ++i) {
        const std::optional<std::string> date =
            i % 11 == 0 ? std::nullopt : std::optional(day(i % span - (span - 50)).toStdString());
        Item vitrin = makeItem("v" + std::to_string(i), types[i % 3], date, "12:00");
        vitrin.shelf = ItemShelf::vitrin;
        vitrin.baseShelf = ItemBaseShelf::vitrin;
        vitrin.onPlan = false;
        vitrin.templateKey = "tpl_" + std::to_string(i);
        vitrin.title = "Hazır fikir " + std::to_string(i % titles);
        if (i % 7 == 0)
            vitrin.designRef = "canva:" + std::to_string(i);
        service.world.plan.items.push_back(vitrin);

        Item own = makeItem("l" + std::to_string(i), types[i % 3], date,
                            date ? std::optional<std::string>("09:30") : std::nullopt, statuses[i % 3]);
        own.done = date && i % 5 == 0;
        own.title = "Taslağım " + std::to_string(i % titles);
        own.inLibrary = true;
        if (i % 7 == 0)
            own.designRef = "canva:" + std::to_string(i);
        service.world.plan.items.push_back(own);
    }
}

struct Figures {
    QString slowestChoice;
    double slowestIdeas = 0;
    double frame = 0;
    double frameWork = 0;
};

// The slowest `ideasFor` of every choice of every group on the shelf on view, each the best of 3.
void slowestIdeas(const VitrinViewModel& vitrin, Figures& figures) {
    const VitrinFilters defaults;
    for (const FilterGroup& group : vitrin.groupsFor(defaults)) {
        for (const auto& [value, label] : group.choices) {
            const VitrinFilters filters = defaults.withKey(group.key, value);
            double best = 1e9;
            for (int run = 0; run < 3; ++run) {
                const Clock::time_point start = Clock::now();
                const std::vector<Idea> ideas = vitrin.ideasFor(filters);
                best =
                    std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            }
            if (best > figures.slowestIdeas) {
                figures.slowestIdeas = best;
                figures.slowestChoice = vitrin.shelf() + u' ' + group.key + u'=' + value;
            }
        }
    }
}

Figures measure(int count, bool withDay) {
    ServiceStack stack(mondayMorning(), Timings());
    InProcessService& service = stack.service;
    service.world.plan.pageSize = 1000;
    fill(service, count);
    stack.signIn();
    PlanStore& plan = stack.plan;
    Workspace workspace{};
    workspace.id = "w1";
    workspace.sectorId = "cafe";
    wait(plan.open(workspace));
    ConnectionFlow flow(plan, stack.connections, QStringLiteral("b"));
    PlanningScreens planning(plan, flow, noPages());
    planning.home()->setShown(false);
    planning.takvim()->setShown(false);
    planning.sosyal()->setShown(false);
    VitrinViewModel& vitrin = *planning.vitrin();
    if (withDay)
        vitrin.openFor(day(3), std::nullopt, std::nullopt);

    Figures figures;
    slowestIdeas(vitrin, figures);
    vitrin.switchShelf();
    slowestIdeas(vitrin, figures);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import Quorvanel\nVitrinScreen {}\n", QUrl(QStringLiteral("qrc:/bench.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("planning"), QVariant::fromValue(&planning)}}));
    if (!root) {
        qCritical() << component.errors();
        std::exit(1);
    }
    QQuickView view(&engine, nullptr);
    view.setContent(QUrl(), &component, root);
    view.resize(900, 1000);
    view.show();

    NextFrame frame(view);
    std::vector<double> frames;
    std::vector<double> works;
    // On the library shelf: drafts only, then every status again.
    for (int run = 0; run < 25; ++run) {
        double work = 0;
        const double ms = frame.time(
            [&vitrin, run] {
                vitrin.apply(VitrinFilters().withKey(u"status", run % 2 == 0 ? QStringLiteral("draft")
                                                                             : QStringLiteral("any")));
            },
            work);
        if (run >= 5) {
            frames.push_back(ms);
            works.push_back(work);
        }
    }
    figures.frame = median(frames);
    figures.frameWork = median(works);
    return figures;
}

void report(const std::vector<int>& sizes) {
    for (const bool withDay : {false, true}) {
        for (const int count : sizes) {
            const Figures figures = measure(count, withDay);
            std::printf("showcase, %s items a shelf%s: slowest ideasFor %.2f ms (%s); filter change to next "
                        "frame %.2f ms (the change %.2f ms); median of 20, target < %d ms\n",
                        sized(count).c_str(), withDay ? ", opened for a day" : "", figures.slowestIdeas,
                        qPrintable(figures.slowestChoice), figures.frame, figures.frameWork, target(count));
        }
    }
}

} // namespace showcase

// ---- The home screen --------------------------------------------------------------------------------

struct HomeFigures {
    double notify = 0;     // plan notification to the next frame on screen
    double notifyWork = 0; // of which the rebuild, before the frame is asked for
    double notifyRender = 0;
    double homeModel = 0; // of the rebuild, the home view model's own
    double tick = 0;      // a countdown tick to its frame on screen
    double tickRender = 0;
    int ticks = 0;
    int wholeRebuilds = 0; // full notifications during the countdowns, their start and end included
    int rowsTouched = 0;   // week tiles and day rows changed by the countdowns
    std::size_t items = 0;
};

// Times the home screen over a plan of `count` items. The countdown's seconds are 100 ms long here;
// each tick's frame is timed from the tick, with its render time, and the signals of everything else
// the screen draws are counted while the countdowns run. A picture job looks for its picture once,
// 2 s after it starts (no page draws it here), so the stack's end can wait for it.
HomeFigures measureHome(int count) {
    Timings timings;
    timings.mediaTimeout = timings.pollInterval;
    ServiceStack stack(mondayMorning(), timings);
    InProcessService& service = stack.service;
    seedSpread(service, count);
    // Ready library items of each type for the card to propose, slot after slot.
    const ItemType types[] = {ItemType::post, ItemType::reel, ItemType::story};
    for (int i = 0; i < 30; ++i) {
        Item draft = makeItem("d" + std::to_string(i), types[i % 3]);
        draft.title = "Öneri " + std::to_string(i);
        draft.inLibrary = true;
        service.world.plan.items.push_back(draft);
    }
    stack.signIn();
    PlanStore& plan = stack.plan;
    Workspace workspace{};
    workspace.id = "w1";
    workspace.sectorId = "cafe";
    wait(plan.open(workspace));
    ConnectionFlow flow(plan, stack.connections, QStringLiteral("b"));
    PlanningScreens planning(plan, flow, noPages(), 100);
    HomeViewModel& home = *planning.home();
    planning.takvim()->setShown(false);
    planning.vitrin()->setShown(false);
    planning.sosyal()->setShown(false);
    // Where a plan notification's time goes: the home view model's rebuild ends with its notification.
    Clock::time_point homeDone;
    QObject::connect(&home, &HomeViewModel::changed, &home, [&homeDone] { homeDone = Clock::now(); });

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import Quorvanel\nHomeScreen {}\n", QUrl(QStringLiteral("qrc:/bench-home.qml")));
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

    // How long each frame's rendering took (on the render thread).
    NextFrame frame(view);
    std::atomic<Clock::rep> renderStart{0};
    std::atomic<Clock::rep> renderTook{0};
    QObject::connect(
        &view, &QQuickWindow::beforeRendering, &view,
        [&renderStart] { renderStart = Clock::now().time_since_epoch().count(); }, Qt::DirectConnection);
    QObject::connect(
        &view, &QQuickWindow::afterRendering, &view,
        [&renderStart, &renderTook] { renderTook = Clock::now().time_since_epoch().count() - renderStart; },
        Qt::DirectConnection);
    const auto ms = [](Clock::rep ticks) {
        return std::chrono::duration<double, std::milli>(Clock::duration(ticks)).count();
    };
    const auto settle = [](int msToRest) {
        QEventLoop rest;
        QTimer::singleShot(msToRest, &rest, &QEventLoop::quit);
        rest.exec();
    };

    std::vector<double> notify;
    std::vector<double> notifyWork;
    std::vector<double> notifyRender;
    std::vector<double> homeModel;
    const auto between = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    for (int run = 0; run < 25; ++run) {
        double work = 0;
        Clock::time_point start;
        const double toFrame = frame.time(
            [&plan, &start] {
                start = Clock::now();
                Q_EMIT plan.changed();
            },
            work);
        if (run >= 5) {
            notify.push_back(toFrame);
            notifyWork.push_back(work);
            notifyRender.push_back(ms(renderTook));
            homeModel.push_back(between(start, homeDone));
        }
    }

    // Two countdowns: approve the card's proposal and let the seconds run out; the card then moves
    // on to the next open slot and its proposal is approved in turn.
    // Counted from the start of each countdown to its end (the end's own notification included).
    bool counting = false;
    int whole = 0;
    int rows = 0;
    QObject::connect(&home, &HomeViewModel::changed, &view, [&] { whole += counting ? 1 : 0; });
    for (auto* model : {home.days(), home.dayRows()})
        QObject::connect(model, &QAbstractItemModel::dataChanged, &view,
                         [&](const QModelIndex& from, const QModelIndex& to) {
                             rows += counting ? to.row() - from.row() + 1 : 0;
                         });
    std::atomic<Clock::rep> tickedAt{0};
    std::vector<double> tick;
    std::vector<double> tickRender;
    QObject::connect(&home, &HomeViewModel::countdownChanged, &view, [&] {
        if (home.countdown() > 0 && home.countdown() < HomeViewModel::countFrom)
            tickedAt = Clock::now().time_since_epoch().count();
    });
    // Read only once the countdowns are over.
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&] {
            const Clock::rep at = tickedAt.exchange(0);
            if (at == 0)
                return;
            tick.push_back(ms(Clock::now().time_since_epoch().count() - at));
            tickRender.push_back(ms(renderTook));
        },
        Qt::DirectConnection);
    for (int countdown = 0; countdown < 2; ++countdown) {
        if (!home.offered()) {
            std::fprintf(stderr, "the home card has nothing to approve\n");
            std::exit(1);
        }
        wait(home.approveHere());
        counting = true;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (home.countdown() < 0)
                loop.quit();
        });
        poll.start(5);
        loop.exec();
        counting = false;
        settle(50);
    }
    return {median(notify), median(notifyWork),     median(notifyRender),          median(homeModel),
            median(tick),   median(tickRender),     static_cast<int>(tick.size()), whole,
            rows,           plan.planItems().size()};
}

} // namespace

// ---- The social tab: its rebuild with planned social items ----------------------------------------
// A plan notification (the account preview and the channels derived again) and a switch of the type
// on show, each to the next frame on screen; the grid makes only the tiles in view. The items fall on
// the days ahead, 2,000 over 30 days and a larger count as densely.
namespace sosyal_bench {

struct Figures {
    double notify = 0;
    double notifyWork = 0;
    double type = 0;
    double typeWork = 0;
};

Figures measure(int count) {
    ServiceStack stack(mondayMorning(), Timings());
    InProcessService& service = stack.service;
    service.world.plan.pageSize = 1000;
    const ItemType types[] = {ItemType::post, ItemType::reel, ItemType::story};
    const int span = spanFor(count) / 2;
    for (int i = 0; i < count; ++i) {
        Item item = makeItem("s" + std::to_string(i), types[i % 3], day(i % span).toStdString(), "12:00");
        item.done = i % 4 == 0;
        item.title = "Paylaşım " + std::to_string(i);
        service.world.plan.items.push_back(item);
    }
    stack.signIn();
    PlanStore& plan = stack.plan;
    Workspace workspace{};
    workspace.id = "w1";
    workspace.name = "Kahve Durağı";
    workspace.sectorId = "cafe";
    wait(plan.open(workspace));
    ConnectionFlow flow(plan, stack.connections, QStringLiteral("b"));
    PlanningScreens planning(plan, flow, noPages());
    SosyalViewModel& sosyal = *planning.sosyal();
    planning.home()->setShown(false);
    planning.takvim()->setShown(false);
    planning.vitrin()->setShown(false);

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

    NextFrame frame(view);
    double work = 0;
    const auto toNextFrame = [&](const std::function<void()>& change) { return frame.time(change, work); };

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

void report(const std::vector<int>& sizes) {
    for (const int count : sizes) {
        const Figures figures = measure(count);
        std::printf("%s social items: plan notification to next frame %.2f ms (the rebuild %.2f ms), type "
                    "switch to next frame %.2f ms (the rebuild %.2f ms); medians of 20, target < %d ms\n",
                    sized(count).c_str(), figures.notify, figures.notifyWork, figures.type, figures.typeWork,
                    target(count));
    }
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
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {2000, 20000};

    std::vector<int> plans = sizes;
    plans.push_back(0);
    for (const int count : plans) {
        const Figures figures = measure(count);
        std::printf("%zu plan items: plan notification to next frame %.2f ms (the rebuild %.2f ms), shift to "
                    "next frame %.2f ms (the rebuild %.2f ms); medians of 20, target < %d ms\n",
                    figures.items, figures.notify, figures.notifyWork, figures.shift, figures.shiftWork,
                    target(count));
    }
    showcase::report(sizes);
    sosyal_bench::report(sizes);
    for (const int count : sizes) {
        const HomeFigures home = measureHome(count);
        std::printf("home, %zu plan items: plan notification to next frame %.2f ms (the rebuild %.2f ms, of "
                    "which the home view model's own %.2f ms; the render %.2f ms); median of 20, target < %d "
                    "ms\n",
                    home.items, home.notify, home.notifyWork, home.homeModel, home.notifyRender,
                    target(count));
        std::printf(
            "home countdown: %d ticks, tick to frame %.2f ms (render %.2f ms), median; whole-screen "
            "notifications %d (the end of each of 2 countdowns), week tiles and day rows changed %d\n",
            home.ticks, home.tick, home.tickRender, home.wholeRebuilds, home.rowsTouched);
    }
    ThemeContext::install(nullptr);
    Elements::install(nullptr);
    return 0;
}
