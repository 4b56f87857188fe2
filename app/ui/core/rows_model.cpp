#include "rows_model.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstdint>

namespace {

// The places in `seq` of one longest strictly rising run of values (not necessarily adjacent).
std::vector<bool> longestRising(const std::vector<int>& seq) {
    std::vector<int> tails; // index in seq of the smallest tail of a rising run of each length
    std::vector<int> before(seq.size(), -1);
    for (int i = 0; i < static_cast<int>(seq.size()); ++i) {
        const auto at = std::lower_bound(
            tails.begin(), tails.end(), seq[static_cast<size_t>(i)],
            [&seq](int index, int value) { return seq[static_cast<size_t>(index)] < value; });
        if (at != tails.begin())
            before[static_cast<size_t>(i)] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> kept(seq.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[static_cast<size_t>(i)])
        kept[static_cast<size_t>(i)] = true;
    return kept;
}

} // namespace

RowsModel::RowsModel(QList<QByteArray> roles, QList<QByteArray> keyRoles, QObject* parent)
    : QAbstractListModel(parent)
    , _roles(std::move(roles)) {
    for (const QByteArray& key : keyRoles) {
        Q_ASSERT(_roles.contains(key));
        _keyColumns.append(static_cast<int>(_roles.indexOf(key)));
    }
}

int RowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(_rows.size() - _gapSize);
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return _at(index.row(), role - Qt::UserRole);
}

QVariant RowsModel::_at(int row, int column) const {
    const auto at = static_cast<size_t>(row);
    const Row& values = _rows[at < _gapAt ? at : at + _gapSize];
    if (column < 0 || column >= values.size())
        return {};
    const auto composed = _composed.constFind(column);
    return composed == _composed.cend() ? values[column] : (*composed)(row);
}

void RowsModel::composeRole(const QByteArray& role, std::function<QVariant(int row)> compose) {
    _composed.insert(static_cast<int>(_roles.indexOf(role)), std::move(compose));
}

QHash<int, QByteArray> RowsModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < _roles.size(); ++i)
        names.insert(Qt::UserRole + i, _roles[i]);
    return names;
}

void RowsModel::setRows(std::vector<Row> rows) {
    if (_keyColumns.isEmpty()) {
        _tellChanged(rows);
        _resizeAtEnd(rows);
        return;
    }
    if (_placeKeyed(rows))
        _tellChanged(rows);
}

std::vector<QString> RowsModel::_keysOf(const std::vector<Row>& rows, QHash<QString, int>& places) const {
    std::vector<QString> keys;
    keys.reserve(rows.size());
    places.reserve(static_cast<qsizetype>(rows.size()));
    QHash<QString, int> repeats;
    for (const Row& row : rows) {
        QString key;
        if (_keyColumns.size() == 1) {
            key = row.value(_keyColumns.front()).toString();
        } else {
            for (const int column : _keyColumns)
                key += row.value(column).toString() + u'\x1f';
        }
        // A repeated key is told apart by how many came before it.
        if (places.contains(key))
            key += u'\x1e' + QString::number(++repeats[key]);
        places.insert(key, static_cast<int>(keys.size()));
        keys.push_back(std::move(key));
    }
    return keys;
}

// Brings the rows to the keys of `rows` in their order: removals, then moves of the kept rows whose
// order changed (the longest run already in order stays), then insertions. Inserted rows take their
// new values; kept rows keep theirs for `_tellChanged`. A change that would take more than
// `mostNotifications` of these is told as a reset instead, which views take in one go; the rows
// then all hold their new values, and the answer is false.
bool RowsModel::_placeKeyed(std::vector<Row>& rows) {
    QHash<QString, int> wantedAt;
    const std::vector<QString> wanted = _keysOf(rows, wantedAt);
    std::vector<QString>& keys = _keys;

    // The new place of each kept row, in the present order; the longest run already in order stays.
    std::vector<int> places;
    places.reserve(keys.size());
    size_t removals = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto found = wantedAt.constFind(keys[i]);
        if (found != wantedAt.cend())
            places.push_back(*found);
        else if (i == 0 || wantedAt.contains(keys[i - 1]))
            ++removals;
    }
    const std::vector<bool> inOrder = longestRising(places);
    // Every present key: those also wanted are the kept rows.
    const QSet<QString> kept(keys.begin(), keys.end());
    const auto isNew = [&](size_t at) { return !kept.contains(wanted[at]); };
    size_t insertions = 0;
    for (size_t at = 0; at < wanted.size(); ++at)
        insertions += isNew(at) && (at == 0 || !isNew(at - 1));
    const auto moves = static_cast<size_t>(std::count(inOrder.begin(), inOrder.end(), false));
    if (removals + insertions + moves > mostNotifications) {
        beginResetModel();
        _rows = std::move(rows);
        keys = wanted;
        endResetModel();
        return false;
    }

    // Removals, from the end, one per run of leaving rows. The kept rows are packed to the back as
    // the pass goes, behind a gap that the views do not see, so a removal costs only its own rows
    // however many runs leave; they move to the front once at the end.
    size_t packed = keys.size();
    for (size_t end = keys.size(); end > 0;) {
        if (wantedAt.contains(keys[end - 1])) {
            --end;
            --packed;
            if (packed != end) {
                _rows[packed] = std::move(_rows[end]);
                keys[packed] = std::move(keys[end]);
            }
            continue;
        }
        size_t first = end - 1;
        while (first > 0 && !wantedAt.contains(keys[first - 1]))
            --first;
        _gap(end, packed);
        beginRemoveRows({}, static_cast<int>(first), static_cast<int>(end) - 1);
        end = first;
        _gap(end, packed);
        endRemoveRows();
    }
    _rows.erase(_rows.begin(), _rows.begin() + static_cast<std::ptrdiff_t>(packed));
    keys.erase(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(packed));
    _gap(0, 0);

    // Moves: each kept row out of the longest run in order goes right after the kept row before it
    // in the new order, taken in that order.
    QSet<QString> staying;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (inOrder[i])
            staying.insert(keys[i]);
    }
    if (static_cast<size_t>(staying.size()) != places.size()) {
        const QString* previous = nullptr;
        for (const QString& key : wanted) {
            if (!kept.contains(key))
                continue;
            if (!staying.contains(key)) {
                const int from = static_cast<int>(std::find(keys.begin(), keys.end(), key) - keys.begin());
                const int to =
                    previous
                        ? static_cast<int>(std::find(keys.begin(), keys.end(), *previous) - keys.begin()) + 1
                        : 0;
                if (from != to) {
                    beginMoveRows({}, from, from, {}, to);
                    const int landing = from < to ? to - 1 : to;
                    const auto rotate = [from, landing](auto& list) {
                        if (from < landing)
                            std::rotate(list.begin() + from, list.begin() + from + 1,
                                        list.begin() + landing + 1);
                        else
                            std::rotate(list.begin() + landing, list.begin() + from, list.begin() + from + 1);
                    };
                    rotate(_rows);
                    rotate(keys);
                    endMoveRows();
                }
            }
            previous = &key;
        }
    }

    // Insertions, one per run of new rows, front to back: the kept rows first move to the back,
    // behind a gap as wide as the new rows; each run fills the gap's front, and each kept row reached
    // moves up to it.
    const size_t total = wanted.size();
    const size_t keptRows = keys.size();
    _rows.resize(total);
    keys.resize(total);
    std::move_backward(_rows.begin(), _rows.begin() + static_cast<std::ptrdiff_t>(keptRows), _rows.end());
    std::move_backward(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(keptRows), keys.end());
    size_t next = total - keptRows;
    for (size_t at = 0; at < total;) {
        if (kept.contains(wanted[at])) {
            if (at != next) {
                _rows[at] = std::move(_rows[next]);
                keys[at] = std::move(keys[next]);
            }
            ++at;
            ++next;
            continue;
        }
        size_t end = at + 1;
        while (end < total && !kept.contains(wanted[end]))
            ++end;
        _gap(at, next);
        beginInsertRows({}, static_cast<int>(at), static_cast<int>(end) - 1);
        std::copy(rows.begin() + static_cast<std::ptrdiff_t>(at),
                  rows.begin() + static_cast<std::ptrdiff_t>(end),
                  _rows.begin() + static_cast<std::ptrdiff_t>(at));
        std::copy(wanted.begin() + static_cast<std::ptrdiff_t>(at),
                  wanted.begin() + static_cast<std::ptrdiff_t>(end),
                  keys.begin() + static_cast<std::ptrdiff_t>(at));
        _gap(end, next);
        endInsertRows();
        at = end;
    }
    _gap(0, 0);
    return true;
}

void RowsModel::_gap(size_t from, size_t to) {
    _gapAt = from;
    _gapSize = to - from;
}

// Takes the values of `rows` into the rows in the same places, one `dataChanged` per run of rows
// whose values differ.
void RowsModel::_tellChanged(std::vector<Row>& rows) {
    const size_t kept = std::min(rows.size(), _rows.size());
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
}

// A longer or shorter list inserts or removes at its end.
void RowsModel::_resizeAtEnd(std::vector<Row>& rows) {
    if (rows.size() > _rows.size()) {
        beginInsertRows({}, static_cast<int>(_rows.size()), static_cast<int>(rows.size()) - 1);
        for (size_t i = _rows.size(); i < rows.size(); ++i)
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
    if (row < 0 || row >= rowCount() || column < 0)
        return {};
    return _at(row, column);
}
