// A new set of rows tells views only what changed: each run of changed rows once, and a longer or
// shorter list as an insertion or removal at its end. Rows with a key are inserted, removed and
// moved where that happens.

#include "ui/core/rows_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Rows of one role from a string of letters: "abc" is the rows "a", "b" and "c".
std::vector<RowsModel::Row> rowsOf(const QString& letters) {
    // A row lists its values in the order of the model's role names, here the single "name".
    std::vector<RowsModel::Row> rows;
    for (const QChar letter : letters)
        rows.push_back({QString(letter)});
    return rows;
}

// Joins the names back into one string, so a model can be compared with the letters it was filled
// from.
QString lettersOf(const RowsModel& model) {
    QString letters;
    for (int row = 0; row < model.rowCount(); ++row)
        letters += model.value(row, "name").toString();
    return letters;
}

// Keyed rows from letters: the key is the letter in lower case, the name the letter itself, so "aBc"
// has the rows of "abc" with the second one's name changed.
std::vector<RowsModel::Row> keyedRowsOf(const QString& letters) {
    // Letters that differ only in case share a key, so one string must not hold both "b" and "B".
    // Across two strings such a pair is the same row with a new name.
    std::vector<RowsModel::Row> rows;
    for (const QChar letter : letters)
        rows.push_back({QString(letter.toLower()), QString(letter)});
    return rows;
}

} // namespace

class TestRowsModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // These rows have no key, so they are compared position by position, and only the difference
    // in length becomes an insertion or a removal.
    void tellsEachRunOfChangesOnce_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("changed"); // first-last of each dataChanged
        QTest::addColumn<QStringList>("inserted");
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("the same rows") << "abcd"
                                       << "abcd" << QStringList() << QStringList() << QStringList();
        QTest::newRow("one row") << "abcd"
                                 << "abXd" << QStringList{"2-2"} << QStringList() << QStringList();
        // Rows 0 and 1 differ, 2 and 3 match, 4 differs and 5 matches, so the matching rows split
        // the changes into two spans.
        QTest::newRow("two runs") << "abcdef"
                                  << "XYcdZf" << QStringList{"0-1", "4-4"} << QStringList() << QStringList();
        QTest::newRow("a run to the end") << "abcd"
                                          << "aXYZ" << QStringList{"1-3"} << QStringList() << QStringList();
        // The two positions both lists share are compared first: row 0 changed, row 1 did not.
        // Rows 2 and 3 are then added at the end.
        QTest::newRow("longer") << "ab"
                                << "Xbcd" << QStringList{"0-0"} << QStringList{"2-3"} << QStringList();
        QTest::newRow("shorter") << "abcd"
                                 << "aX" << QStringList{"1-1"} << QStringList() << QStringList{"2-3"};
        QTest::newRow("from none") << ""
                                   << "ab" << QStringList() << QStringList{"0-1"} << QStringList();
        QTest::newRow("to none") << "ab"
                                 << "" << QStringList() << QStringList() << QStringList{"0-1"};
    }

    void tellsEachRunOfChangesOnce() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, changed);
        QFETCH(QStringList, inserted);
        QFETCH(QStringList, removed);
        RowsModel model({"name"});
        model.setRows(rowsOf(before));
        QStringList seenChanged;
        QStringList seenInserted;
        QStringList seenRemoved;
        const auto span = [](int first, int last) {
            return QString::number(first) + u'-' + QString::number(last);
        };
        // Connected after the first setRows(), so that filling the model is not recorded. Each
        // kind of signal has its own list, so the order between kinds is left open here.
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex& first, const QModelIndex& last) {
                    seenChanged << span(first.row(), last.row());
                });
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex&, int first, int last) { seenInserted << span(first, last); });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [&](const QModelIndex&, int first, int last) { seenRemoved << span(first, last); });

        model.setRows(rowsOf(after));

        QCOMPARE(lettersOf(model), after);
        QCOMPARE(seenChanged, changed);
        QCOMPARE(seenInserted, inserted);
        QCOMPARE(seenRemoved, removed);
    }

    // The expected lists fix the order too: removals come first, from the bottom up, then
    // insertions from the top down, and changed values last, numbered by the final rows.
    void keyedRowsChangeWhereTheyChange_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("told"); // every notification, in order
        QTest::newRow("the same rows") << "abcd"
                                       << "abcd" << QStringList();
        QTest::newRow("insert in the middle") << "abcd"
                                              << "abXcd" << QStringList{"insert 2-2"};
        QTest::newRow("insert a run") << "abcd"
                                      << "aXYbcd" << QStringList{"insert 1-2"};
        QTest::newRow("remove in the middle") << "abcde"
                                              << "abde" << QStringList{"remove 2-2"};
        // Rows "b" (1) and "e" (4) leave. Taking 4 first means the index of the earlier row is
        // still right when its turn comes.
        QTest::newRow("remove two places") << "abcdef"
                                           << "acdf" << QStringList{"remove 4-4", "remove 1-1"};
        QTest::newRow("move up") << "abcde"
                                 << "adbce" << QStringList{"move 3-3 to 1"};
        // Qt gives a move's destination as the row it goes in front of, counted before the move.
        // "b" ends at row 3, but the signal says 4 because it is put in front of "e".
        QTest::newRow("move down") << "abcde"
                                   << "acdbe" << QStringList{"move 1-1 to 4"};
        QTest::newRow("move to the top") << "abcd"
                                         << "dabc" << QStringList{"move 3-3 to 0"};
        QTest::newRow("changed in place") << "abcd"
                                          << "aBcD" << QStringList{"change 1-1", "change 3-3"};
        // Without "a" the rows are "bcdef"; "X" goes in at 2 and pushes "d" to row 3, which is
        // where its new name is reported.
        QTest::newRow("remove, insert and change")
            << "abcdef"
            << "bcXDef" << QStringList{"remove 0-0", "insert 2-2", "change 3-3"};
        // No key survives, yet the rows leave and arrive as one run each instead of through a
        // reset.
        QTest::newRow("all new") << "ab"
                                 << "xy" << QStringList{"remove 0-1", "insert 0-1"};
        QTest::newRow("every other row leaves")
            << "abcdefgh"
            << "aceg" << QStringList{"remove 7-7", "remove 5-5", "remove 3-3", "remove 1-1"};
        // Each index already counts the rows inserted before it: "b" goes in at 1, which makes
        // "abceg", so "d" belongs at 3.
        QTest::newRow("every other row comes")
            << "aceg"
            << "abcdefgh" << QStringList{"insert 1-1", "insert 3-3", "insert 5-5", "insert 7-7"};
        // After the three removals "acdgj" is left. "X" at 1 gives "aXcdgj", and "YZ" at 4
        // completes the list.
        QTest::newRow("runs leave and come around kept rows")
            << "abcdefghij"
            << "aXcdYZgj"
            << QStringList{"remove 7-8", "remove 4-5", "remove 1-1", "insert 1-1", "insert 4-5"};
    }

    void keyedRowsChangeWhereTheyChange() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, told);
        RowsModel model({"key", "name"}, {"key"});
        // Attached before the first fill, it checks at each signal that the model's row counts and
        // indexes agree with what was announced, and reports a breach as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(keyedRowsOf(before));
        QStringList seen;
        const auto span = [](int first, int last) {
            return QString::number(first) + u'-' + QString::number(last);
        };
        // All four kinds write into one list, so their order relative to each other is part of
        // what is compared.
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex& first, const QModelIndex& last) {
                    seen << "change " + span(first.row(), last.row());
                });
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex&, int first, int last) { seen << "insert " + span(first, last); });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [&](const QModelIndex&, int first, int last) { seen << "remove " + span(first, last); });
        connect(&model, &QAbstractItemModel::rowsMoved, this,
                [&](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                    seen << "move " + span(first, last) + " to " + QString::number(to);
                });
        // A reset or a layout change could also end with the right rows, but it would tell views
        // to start over, so both are watched and must stay at zero.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);

        model.setRows(keyedRowsOf(after));

        QString names;
        // Read through data() with the role number, as a view does; the roles count up from
        // Qt::UserRole, which makes "name" the second.
        for (int row = 0; row < model.rowCount(); ++row)
            names += model.data(model.index(row), Qt::UserRole + 1).toString();
        QCOMPARE(names, after);
        QCOMPARE(seen, told);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(layout.count(), 0);
    }

    // Past a hundred separate notifications a change is one reset; up to it, each run is told.
    void aChangeOfVeryManyRunsIsOneReset_data() {
        QTest::addColumn<int>("leaving"); // every other row of twice as many leaves
        QTest::addColumn<bool>("reset");
        // 200 rows lose every other one, which makes 100 separate single-row removals, the most
        // that is still told run by run.
        QTest::newRow("100 runs") << 100 << false;
        QTest::newRow("101 runs") << 101 << true;
    }

    void aChangeOfVeryManyRunsIsOneReset() {
        QFETCH(int, leaving);
        QFETCH(bool, reset);
        // The key is the number itself whatever the step, so a list made with step 2 keeps the
        // even rows of one made with step 1.
        const auto rows = [](int count, int step, const QString& name) {
            std::vector<RowsModel::Row> list;
            for (int i = 0; i < count; i += step)
                list.push_back({QString::number(i), name + QString::number(i)});
            return list;
        };
        RowsModel model({"key", "name"}, {"key"});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(rows(2 * leaving, 1, QStringLiteral("old ")));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);

        // The kept rows get new names as well. They lie next to each other once the others are
        // gone, and with 100 removals this further change must not tip the update into a reset.
        model.setRows(rows(2 * leaving, 2, QStringLiteral("new ")));

        QCOMPARE(resets.count(), reset ? 1 : 0);
        QCOMPARE(removals.count(), reset ? 0 : leaving);
        QCOMPARE(model.rowCount(), leaving);
        // The last row is checked by name so that both ways are shown to deliver the new values:
        // with 100 leaving, row 99 reads "new 198".
        QCOMPARE(model.value(leaving - 1, "name").toString(), "new " + QString::number(2 * leaving - 2));
        // What follows a reset is told as before.
        model.setRows(rows(2 * leaving, 4, QStringLiteral("new ")));
        // Step 4 drops every other remaining row, 50 removals in both cases, so the count of
        // resets must stay as it was.
        QCOMPARE(resets.count(), reset ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestRowsModel)
#include "test_rows_model.moc"
