#include "takvim_cell.h"

#include "domain/turkey_time.h"

#include <algorithm>

namespace {

CellMark markOf(const PlanViewModel& plan, const QString& day, const std::vector<Item>& items) {
    if (plan.isOff(day))
        return CellMark::locked;
    if (!items.empty()) {
        const bool allDone =
            std::all_of(items.begin(), items.end(), [](const Item& item) { return item.done; });
        return allDone ? CellMark::approved : CellMark::waiting;
    }
    return plan.specialOn(day).empty() ? CellMark::none : CellMark::special;
}

QString labelOf(const PlanViewModel& plan, const QString& day, const std::vector<Item>& items) {
    QString label = capital(fmtLong(day)) + QStringLiteral(". ");
    QStringList names;
    for (const SpecialDay& special : plan.specialOn(day))
        names << QString::fromStdString(special.name);
    if (!names.isEmpty())
        label += names.join(QStringLiteral(", ")) + QStringLiteral(". ");
    if (plan.isOff(day))
        return label + QStringLiteral("Kilitli gün, içerik önerilmez.");
    if (items.empty())
        return label + QStringLiteral("İçerik yok.");
    QStringList spoken;
    for (const Item& item : items)
        spoken << plan.describe(item);
    return label + spoken.join(QLatin1Char(' '));
}

} // namespace

TakvimCell takvimCell(const PlanViewModel& plan, const QString& day, QDate monthStart,
                      const QString& selected) {
    const std::vector<Item> items = plan.planOn(day);
    const QDate date = fromIso(day);
    TakvimCell cell;
    cell.day = day;
    cell.number = fmtDayNum(day);
    cell.inMonth = date.year() == monthStart.year() && date.month() == monthStart.month();
    cell.today = day == plan.today();
    cell.selected = day == selected;
    cell.mark = markOf(plan, day, items);
    if (cell.mark != CellMark::locked && items.size() >= 2)
        cell.more = QStringLiteral("+") + QString::number(items.size() - 1);
    cell.label = labelOf(plan, day, items);
    return cell;
}

QString markName(CellMark mark) {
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
