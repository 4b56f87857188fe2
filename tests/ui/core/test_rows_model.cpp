// A new set of rows tells views only what changed: each run of changed rows once, and a longer or
// shorter list as an insertion or removal at its end.

#include "ui/core/rows_model.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Rows of one role from a string of letters: "abc" is the rows "a", "b" and "c".
std::vector<RowsModel::Row> rowsOf(const QString& letters) {
    std::vector<RowsModel::Row> rows;
    for (const QChar letter : letters)
        rows.push_back({QString(letter)});
    return rows;
}

QString lettersOf(const RowsModel& model) {
    QString letters;
    for (int row = 0; row < model.rowCount(); ++row)
        letters += model.value(row, "name").toString();
    return letters;
}

} // namespace

class TestRowsModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
        QTest::newRow("two runs") << "abcdef"
                                  << "XYcdZf" << QStringList{"0-1", "4-4"} << QStringList() << QStringList();
        QTest::newRow("a run to the end") << "abcd"
                                          << "aXYZ" << QStringList{"1-3"} << QStringList() << QStringList();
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
};

QTEST_GUILESS_MAIN(TestRowsModel)
#include "test_rows_model.moc"
