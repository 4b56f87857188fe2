// The planning tabs' view models rebuild from the plan only while their screen is on view; a tab
// shown again catches up once, with the plan as it is then.

#include "cafe_workspace.h"
#include "service_stack.h"
#include "ui/core/planning_screens.h"

#include <QSignalSpy>
#include <QTest>

class TestShownRebuild : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;
    std::unique_ptr<ConnectionFlow> _flow;
    std::unique_ptr<PlanningScreens> _planning;
    int _added = 0;

    // A new item for each tab to draw: a reel approved on the plan this evening (so on the social
    // preview too), and an idea of the same name on the showcase shelf.
    void addItems() {
        const std::string id = "c" + std::to_string(++_added);
        Item planned = makeItem(id, ItemType::reel, "2026-03-02", "18:00");
        planned.done = true;
        Item idea = makeItem(id, ItemType::post, "2026-03-04", "12:00");
        idea.shelf = ItemShelf::vitrin;
        idea.baseShelf = ItemBaseShelf::vitrin;
        idea.onPlan = false;
        idea.title = "Fikir " + id;
        _s->service.put({planned, idea});
        wait(_s->plan.refresh());
    }

    // The tab's view model and the list its screen draws.
    std::pair<QObject*, RowsModel*> tab(const QString& name) {
        if (name == u"home")
            return {_planning->home(), _planning->home()->dayRows()};
        if (name == u"takvim")
            return {_planning->takvim(), _planning->takvim()->queue()};
        if (name == u"vitrin")
            return {_planning->vitrin(), _planning->vitrin()->ideasModel()};
        return {_planning->sosyal(), _planning->sosyal()->tiles()};
    }

    static QStringList ids(const RowsModel& rows) {
        QStringList list;
        for (int row = 0; row < rows.rowCount(); ++row)
            list << rows.value(row, "itemId").toString();
        return list;
    }

private Q_SLOTS:
    void init() {
        _s = std::make_unique<ServiceStack>(mondayMorning());
        _s->signIn();
        _flow = std::make_unique<ConnectionFlow>(_s->plan, _s->connections,
                                                 QStringLiteral("com.quorvanel.social"));
        _planning = std::make_unique<PlanningScreens>(
            _s->plan, *_flow,
            PlanningScreens::Actions{.openWeb = [](QString) -> QCoro::Task<> { co_return; }});
        _planning->sosyal()->setType(QStringLiteral("reel")); // the social preview lists reels and stories
        _added = 0;
        wait(_s->plan.open(cafe()));
        QCOMPARE(_s->plan.phase(), LoadPhase::ready);
    }
    void cleanup() {
        _planning.reset();
        _flow.reset();
        _s.reset();
    }

    void rebuildsOnlyOnView_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("rebuilds");
        struct Case {
            const char* what;
            const char* steps;
            int rebuilds;
        };
        const Case cases[] = {
            {"changes while hidden", "hide change change", 0},
            {"shown after changes", "hide change change show", 1},
            {"change while shown", "change", 1},
            {"shown with nothing held back", "hide show", 0},
            {"shown twice after a change", "hide change show hide show", 1},
        };
        for (const char* name : {"home", "takvim", "vitrin", "sosyal"}) {
            for (const Case& c : cases)
                QTest::addRow("%s: %s", name, c.what)
                    << QString::fromLatin1(name) << QString::fromLatin1(c.steps).split(u' ') << c.rebuilds;
        }
    }
    // Counted by the view model's notifications: each rebuild ends with one. On view at the end, the
    // screen's list holds every item added, however many changes it missed.
    void rebuildsOnlyOnView() {
        QFETCH(QString, name);
        QFETCH(QStringList, steps);
        QFETCH(int, rebuilds);
        const auto [viewModel, rows] = tab(name);
        QSignalSpy notified(viewModel, SIGNAL(changed()));
        bool shown = true;
        for (const QString& step : steps) {
            if (step == u"change") {
                addItems();
            } else {
                shown = step == u"show";
                QVERIFY(QMetaObject::invokeMethod(viewModel, "setShown", Q_ARG(bool, shown)));
            }
        }
        QCOMPARE(notified.size(), rebuilds);
        if (!shown)
            return;
        const QStringList drawn = ids(*rows);
        for (int n = 1; n <= _added; ++n)
            QVERIFY2(drawn.contains(QStringLiteral("c%1").arg(n)), qPrintable(drawn.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestShownRebuild)
#include "test_shown_rebuild.moc"
