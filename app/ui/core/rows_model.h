#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>
#include <functional>
#include <vector>

// A list model of plain rows, one value per role. A new set of rows tells views only what changed,
// so they keep their delegates, scroll position and focus across plan reloads.
//
// With key roles, a row is the same row while its key (the values of those roles; repeated keys
// count in order) is: a row that left is removed where it was, a new row is inserted where it comes,
// a row whose place among the kept rows changed is moved there, and `dataChanged` names only kept
// rows whose values changed, one notification per run of such rows. Without key roles a row is its
// place in the list: changed values are `dataChanged`, and a longer or shorter list inserts or
// removes at its end.
class RowsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using Row = QList<QVariant>;

    explicit RowsModel(QList<QByteArray> roles, QList<QByteArray> keyRoles = {}, QObject* parent = nullptr);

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
    // More separate notifications than this make one reset: past it, views take a reset faster.
    static constexpr size_t mostNotifications = 100;

    // The key of each row, and in `places` the place of each key.
    std::vector<QString> _keysOf(const std::vector<Row>& rows, QHash<QString, int>& places) const;
    bool _placeKeyed(std::vector<Row>& rows);
    void _resizeAtEnd(std::vector<Row>& rows);
    void _tellChanged(std::vector<Row>& rows);
    // While rows are placed, the rows from `from` up to `to` hold no row of the list.
    void _gap(size_t from, size_t to);

    QList<QByteArray> _roles;
    QList<int> _keyColumns;
    std::vector<Row> _rows;
    // The key of each row, with key roles.
    std::vector<QString> _keys;
    size_t _gapAt = 0;
    size_t _gapSize = 0;
    // The composed roles' columns and how each is composed.
    QHash<int, std::function<QVariant(int)>> _composed;
};
