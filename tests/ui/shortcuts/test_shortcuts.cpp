// The application's keys: Ctrl+Z takes back the latest approval only while its toast or the home
// card's countdown is on, with the request the toast's "Geri al" sends; the F1 sheet lists every key
// the screens bind, in groups, each row with what a screen reader says.

#include "cafe_workspace.h"
#include "service_stack.h"
#include "ui/core/planning_screens.h"
#include "ui/home/home_view_model.h"
#include "ui/shortcuts/shortcut_keys.h"
#include "ui/shortcuts/shortcut_sheet_model.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <memory>

// Each test builds its stack, connection flow and screens anew in init(). takeBack() drives the
// key through a real approval, while the two sheet tests look at static lists and at the QML
// sources.
class TestShortcuts : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;
    // _screens is built on this flow and both are built on the plan inside _s, so the members are
    // declared in the order they depend on each other. Destruction then runs the other way round.
    std::unique_ptr<ConnectionFlow> _connect;
    std::unique_ptr<PlanningScreens> _screens;

private Q_SLOTS:
    void init() {
        _s = std::make_unique<ServiceStack>(mondayMorning());
        _s->signIn();
        _connect = std::make_unique<ConnectionFlow>(_s->plan, _s->connections, QStringLiteral("quorvanel"));
        _screens = std::make_unique<PlanningScreens>(_s->plan, *_connect, PlanningScreens::Actions{});
        // Two ready posts for Monday's noon post slot; later slots of the day stay free.
        _s->service.putOn("library", {makeItem("a"), makeItem("b")});
        wait(_s->plan.open(cafe()));
        QCOMPARE(_s->plan.phase(), LoadPhase::ready);
    }
    // Reset from the last built to the first. Left to init(), the old stack would be replaced
    // while the old flow and screens still referred to its plan.
    void cleanup() {
        QTRY_VERIFY_WITH_TIMEOUT(!_s->render.isPumping(), 5000);
        _screens.reset();
        _connect.reset();
        _s.reset();
    }

    // The key works while either sign of the approval is showing, so takes is true unless the
    // toast is gone and the approval did not come from the card. The last row is the one case of
    // four where nothing may be sent.
    void takeBack_data() {
        QTest::addColumn<bool>("onCard");
        QTest::addColumn<bool>("toastGone");
        QTest::addColumn<bool>("takes");
        QTest::newRow("toast on") << false << false << true;
        QTest::newRow("toast gone, countdown on") << true << true << true;
        QTest::newRow("toast and countdown on") << true << false << true;
        QTest::newRow("toast gone, no countdown") << false << true << false;
    }
    void takeBack() {
        QFETCH(bool, onCard);
        QFETCH(bool, toastGone);
        QFETCH(bool, takes);
        ShortcutKeys keys;
        QVERIFY(!keys.takeBack()); // no planning screens yet
        keys.setPlanning(_screens.get());
        QVERIFY(!keys.takeBack()); // nothing approved yet

        // Both ways of approving must end up on item "a", because the checks below look at that
        // one. Approving on the card starts its countdown at countFrom; approving through the plan
        // leaves it at -1, meaning no countdown.
        HomeViewModel& home = *_screens->home();
        if (onCard) {
            wait(home.approveHere());
            QCOMPARE(home.countdown(), HomeViewModel::countFrom);
        } else {
            QVERIFY(wait(_s->plan.approveNext(*_s->plan.byId(QStringLiteral("a"))))); // from the detail sheet
            QCOMPARE(home.countdown(), -1);
        }
        // Clearing the toast by hand stands for its time running out, without the test having to
        // wait.
        if (toastGone)
            _s->plan.toast().set(std::nullopt);

        // The answer comes at once and says whether there was something to take back; the request
        // itself ends later, hence the polling below.
        QCOMPARE(keys.takeBack(), takes);
        if (!takes) {
            QVERIFY(_s->service.requestsTo("/unapprove").empty());
            return;
        }
        QTRY_VERIFY(!_s->plan.byId(QStringLiteral("a"))->done);
        const auto unapproves = _s->service.requestsTo("/unapprove");
        QCOMPARE(unapproves.size(), size_t(1));
        // Naming the approval's event, as the toast's "Geri al" does (the card's own take-back names none).
        QVERIFY(QJsonDocument::fromJson(unapproves.at(0).body).object().value("undoOf").toInteger() > 0);
        QCOMPARE(_s->plan.toast().value()->message,
                 QStringLiteral("Onay geri alındı; içerik planda onay bekliyor."));
        // Once only: a second press finds nothing to take back.
        QVERIFY(!keys.takeBack());
        QCOMPARE(_s->service.requestsTo("/unapprove").size(), size_t(1));
    }

    void sheetGroupsAndRows() {
        // The titles are compared as an ordered list, so moving a group in the sheet fails the
        // test as well.
        const QVariantList groups = ShortcutSheetModel::groups();
        QStringList titles;
        for (const QVariant& group : groups)
            titles << group.toMap().value("title").toString();
        QCOMPARE(titles, (QStringList{"Her yerde", "Ana sayfa", "Takvim", "Sosyal", "Vitrin",
                                      "Bağlı hesaplar", "Uygulama içindeki sayfalar"}));
        for (const QVariant& group : groups) {
            const QVariantList rows = group.toMap().value("rows").toList();
            QVERIFY(!rows.isEmpty());
            for (const QVariant& row : rows) {
                const QVariantMap r = row.toMap();
                QVERIFY(!r.value("keys").toString().isEmpty());
                // The screen reader's name is put together from the two visible cells, for example
                // "Ctrl+1" and "Ana sayfa sekmesini açar" joined by a colon and a space.
                QCOMPARE(r.value("name").toString(),
                         r.value("keys").toString() + ": " + r.value("text").toString());
            }
        }
        const QVariantList everywhere = groups.at(0).toMap().value("rows").toList();
        QStringList firstFive;
        // Compares the first five rows only, so keys can be added further down; at(i) needs the
        // group to have at least five.
        for (int i = 0; i < 5; ++i)
            firstFive << everywhere.at(i).toMap().value("name").toString();
        QCOMPARE(firstFive,
                 (QStringList{"Ctrl+1: Ana sayfa sekmesini açar", "Ctrl+2: Takvim sekmesini açar",
                              "Ctrl+3: Sosyal sekmesini açar", "Ctrl+4: Vitrin sekmesini açar",
                              "Ctrl+Z: Son onayı geri alır (bildirimi ya da geri sayımı sürerken)"}));
        QCOMPARE(ShortcutKeys::tabTips(), (QStringList{"Ana sayfa (Ctrl+1)", "Takvim (Ctrl+2)",
                                                       "Sosyal (Ctrl+3)", "Vitrin (Ctrl+4)"}));
    }

    // A shortcut bound in a screen and left out of the sheet is a key nobody finds.
    void sheetListsEveryBoundKey() {
        QSet<QString> listed;
        // One row may hold several keys, as in "F5, Ctrl+R", so the cell is split. A key written
        // with another separator would not be recognised as listed.
        for (const QVariant& group : ShortcutSheetModel::groups())
            for (const QVariant& row : group.toMap().value("rows").toList())
                for (const QString& key : row.toMap().value("keys").toString().split(QStringLiteral(", ")))
                    listed << key;

        // These sequences come from C++ and are added by hand, because the scan below reads
        // literals in QML and does not see a value bound through a property.
        QSet<QString> bound{ShortcutKeys::takeBackSequence(), ShortcutKeys::helpSequence(),
                            HomeViewModel::texts().value("changeShortcut").toString()};
        for (const QString& tab : ShortcutKeys::tabSequences())
            bound << tab;
        // Finds "sequence:" or "sequences:" followed by a bracketed list or one quoted string.
        // From sequences: ["Escape", StandardKey.Back] it captures the whole list, and the second
        // expression then picks out Escape and Back.
        static const QRegularExpression sequence(
            QStringLiteral("\\bsequences?\\s*:\\s*(\\[[^\\]]*\\]|\"[^\"]*\")"));
        static const QRegularExpression literal(QStringLiteral("\"([^\"]+)\"|StandardKey\\.(\\w+)"));
        // The sheet uses the names a reader knows, so two QML names are translated before
        // comparing; others pass through unchanged.
        const QHash<QString, QString> spoken{{"Escape", "Esc"}, {"Back", "Alt+Sol ok"}};
        int files = 0;
        for (QDirIterator it(QStringLiteral(QUORVANEL_UI_DIR), {"*.qml"}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            const QString source = QString::fromUtf8(file.readAll());
            for (auto found = sequence.globalMatch(source); found.hasNext();) {
                const QString value = found.next().captured(1);
                for (auto key = literal.globalMatch(value); key.hasNext();) {
                    const QRegularExpressionMatch k = key.next();
                    // Group 1 is a quoted key and group 2 the name after StandardKey; one of them
                    // is empty in each match.
                    const QString name = k.captured(1).isEmpty() ? k.captured(2) : k.captured(1);
                    bound << spoken.value(name, name);
                }
            }
        }
        // Guards against passing on nothing: with a wrong directory or an expression that no
        // longer matches, bound would hold just the C++ keys and the loop below would succeed. The
        // comparison goes one way, so a listed key that no screen binds is not reported.
        QVERIFY(files > 20);
        QVERIFY(bound.contains("F5"));
        for (const QString& key : bound)
            QVERIFY2(listed.contains(key), qPrintable(key));
    }
};

QTEST_MAIN(TestShortcuts)
#include "test_shortcuts.moc"
