#include "rows_model.h"

#include <cstdint>

RowsModel::RowsModel(QList<QByteArray> roles, QObject* parent)
    : QAbstractListModel(parent)
    , _roles(std::move(roles)) {}

int RowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return _at(index.row(), role - Qt::UserRole);
}

QVariant RowsModel::_at(int row, int column) const {
    const Row& values = _rows[static_cast<size_t>(row)];
    if (column < 0 || column >= values.size())
        return {};
    return column == _composedColumn ? _compose(row) : values[column];
}

void RowsModel::composeRole(const QByteArray& role, std::function<QVariant(int row)> compose) {
    _composedColumn = static_cast<int>(_roles.indexOf(role));
    _compose = std::move(compose);
}

QHash<int, QByteArray> RowsModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < _roles.size(); ++i)
        names.insert(Qt::UserRole + i, _roles[i]);
    return names;
}

void RowsModel::setRows(std::vector<Row> rows) {
    const size_t kept = std::min(rows.size(), _rows.size());
    // One notification per run of changed rows: views walk their delegates for each.
    constexpr size_t noRun = SIZE_MAX;
    size_t runStart = noRun;
    const auto endRun = [&](size_t end) {
        if (runStart != noRun)
            Q_EMIT dataChanged(index(static_cast<int>(runStart)), index(static_cast<int>(end) - 1));
        runStart = noRun;
    };
    for (size_t i = 0; i < kept; ++i) {
        if (rows[i] == _rows[i]) {
            endRun(i);
            continue;
        }
        _rows[i] = std::move(rows[i]);
        if (runStart == noRun)
            runStart = i;
    }
    endRun(kept);
    if (rows.size() > _rows.size()) {
        beginInsertRows({}, static_cast<int>(_rows.size()), static_cast<int>(rows.size()) - 1);
        for (size_t i = kept; i < rows.size(); ++i)
            _rows.push_back(std::move(rows[i]));
        endInsertRows();
    } else if (rows.size() < _rows.size()) {
        beginRemoveRows({}, static_cast<int>(rows.size()), static_cast<int>(_rows.size()) - 1);
        _rows.resize(rows.size());
        endRemoveRows();
    }
}

QVariant RowsModel::value(int row, const QByteArray& role) const {
    const int column = static_cast<int>(_roles.indexOf(role));
    if (row < 0 || static_cast<size_t>(row) >= _rows.size() || column < 0)
        return {};
    return _at(row, column);
}
