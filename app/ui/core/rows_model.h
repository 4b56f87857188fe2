#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariant>
#include <functional>
#include <vector>

// A list model of plain rows, one value per role. A new set of rows changes only what differs:
// rows whose values moved get `dataChanged`, a longer or shorter list inserts or removes at its
// end. Views keep their delegates, scroll position and focus across plan reloads.
class RowsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using Row = QList<QVariant>;

    explicit RowsModel(QList<QByteArray> roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Each row holds one value per role, in the order the roles were given.
    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return _rows; }
    // The value of `role` in row `row`; invalid outside the list or for an unknown role.
    QVariant value(int row, const QByteArray& role) const;
    // Makes `role` one whose value is composed only when it is read, by `compose` with the row's
    // index. The rows hold a stamp of what that value is made of in its place: a row whose stamp
    // changes tells the views as any other change does.
    void composeRole(const QByteArray& role, std::function<QVariant(int row)> compose);

private:
    QVariant _at(int row, int column) const;

    QList<QByteArray> _roles;
    std::vector<Row> _rows;
    int _composedColumn = -1;
    std::function<QVariant(int)> _compose;
};
