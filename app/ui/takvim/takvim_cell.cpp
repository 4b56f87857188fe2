/*
 * Turns one day of the plan into a calendar cell and the sentence spoken for it. `takvimCellShown`
 * fills only what is drawn, `takvimCellLabel` composes the longer text, and `takvimCell` does both
 * from a single copy of the day's items. `takvimCellLabelStamp` condenses the label's inputs into
 * a number, so a changed label can be noticed without composing it.
 */
#include "takvim_cell.h"

#include "contract/domain/turkey_time.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <string>

namespace {

// The first match wins: a lock hides the items, and items hide a special day. One unfinished item
// among several is enough for `waiting`.
CellMark markOf(const PlanStore& plan, const QString& day, const std::vector<Item>& items) {
    if (plan.isOff(day))
        return CellMark::locked;
    if (!items.empty()) {
        const bool allDone =
            std::all_of(items.begin(), items.end(), [](const Item& item) { return item.done; });
        return allDone ? CellMark::approved : CellMark::waiting;
    }
    return plan.specialOn(day).empty() ? CellMark::none : CellMark::special;
}

// Folds one more value into a stamp.
void fold(quint64& stamp, std::size_t value) {
    // The shifted stamp is part of the mix, so the result depends on the order of the values as
    // well as on the values.
    stamp ^= value + 0x9e3779b97f4a7c15ULL + (stamp << 6) + (stamp >> 2);
}

} // namespace

QString takvimCellLabel(const PlanStore& plan, const QString& day, const std::vector<Item>& items) {
    QString label = capital(fmtLong(day)) + QStringLiteral(". ");
    QStringList names;
    for (const SpecialDay* special : plan.specialOn(day))
        names << QString::fromStdString(special->name);
    if (!names.isEmpty())
        label += names.join(QStringLiteral(", ")) + QStringLiteral(". ");
    // Returns before the items, so a locked day never reads them out, though its special days have
    // already been named.
    if (plan.isOff(day))
        return label + QStringLiteral("Kilitli gün, içerik önerilmez.");
    if (items.empty())
        return label + QStringLiteral("İçerik yok.");
    QStringList spoken;
    for (const Item& item : items)
        spoken << plan.describe(item);
    return label + spoken.join(QLatin1Char(' '));
}

// Has to cover whatever `takvimCellLabel` reads. An input added there but not folded here would
// change the label and leave the stamp the same.
quint64 takvimCellLabelStamp(const PlanStore& plan, const QString& day, const std::vector<Item>& items) {
    // The day and today (relative day words), the lock, the special days, and what `describe` reads.
    quint64 stamp = qHash(day);
    fold(stamp, qHash(plan.today()));
    fold(stamp, plan.isOff(day) ? 1 : 0);
    for (const SpecialDay* special : plan.specialOn(day))
        fold(stamp, std::hash<std::string>{}(special->name));
    const std::hash<std::string> text;
    for (const Item& item : items) {
        fold(stamp, text(item.id));
        fold(stamp, text(item.title));
        // A missing date or time folds as an empty string, so every item contributes the same
        // number of values.
        fold(stamp, text(item.date.value_or(std::string())));
        fold(stamp, text(item.time.value_or(std::string())));
        fold(stamp, static_cast<std::size_t>(item.type));
        fold(stamp, static_cast<std::size_t>(item.status));
        fold(stamp, item.done ? 1 : 0);
    }
    return stamp;
}

TakvimCell takvimCell(const PlanStore& plan, const QString& day, QDate monthStart, const QString& selected) {
    std::vector<Item> items;
    for (const Item* item : plan.planOn(day))
        items.push_back(*item);
    TakvimCell cell = takvimCellShown(plan, day, items, monthStart, selected);
    cell.label = takvimCellLabel(plan, day, items);
    return cell;
}

TakvimCell takvimCellShown(const PlanStore& plan, const QString& day, const std::vector<Item>& items,
                           QDate monthStart, const QString& selected) {
    const QDate date = fromIso(day);
    TakvimCell cell;
    cell.day = day;
    cell.number = fmtDayNum(day);
    // The year is compared too, or the same month of another year would count as inside.
    cell.inMonth = date.year() == monthStart.year() && date.month() == monthStart.month();
    cell.today = day == plan.today();
    cell.selected = day == selected;
    cell.mark = markOf(plan, day, items);
    // Counts the items beyond the first: three give "+2", a single one gives no text, and neither
    // does a locked day.
    if (cell.mark != CellMark::locked && items.size() >= 2)
        cell.more = QStringLiteral("+") + QString::number(items.size() - 1);
    return cell;
}

QString markName(CellMark mark) {
    // There is no default branch, so a compiler can warn when a new mark is not handled; `none`
    // falls through to the empty name.
    switch (mark) {
    case CellMark::locked:
        return QStringLiteral("lock");
    case CellMark::approved:
        return QStringLiteral("check");
    case CellMark::waiting:
        return QStringLiteral("edit");
    case CellMark::special:
        return QStringLiteral("gift");
    case CellMark::none:
        break;
    }
    return {};
}
