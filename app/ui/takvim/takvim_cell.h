#pragma once

#include "state/plan_store.h"

#include <QString>
#include <vector>

// The one mark a day cell shows under its number.
enum class CellMark { none, locked, approved, waiting, special };

// One day of the month grid, with everything its cell draws and says.
struct TakvimCell {
    QString day;
    QString number;
    bool inMonth = false;
    bool today = false;
    bool selected = false;
    CellMark mark = CellMark::none;
    // "+2" for three items; empty for fewer than two.
    QString more;
    // What a screen reader hears for the cell.
    QString label;
};

// The cell of `day` in the grid of the month that starts on `monthStart`.
TakvimCell takvimCell(const PlanStore& plan, const QString& day, QDate monthStart,
                      const QString& selected);
// The same for a day whose items (as `planOn` gives them) were read already, without the label.
TakvimCell takvimCellShown(const PlanStore& plan, const QString& day, const std::vector<Item>& items,
                           QDate monthStart, const QString& selected);
// What a screen reader hears for the cell of `day` holding `items`.
QString takvimCellLabel(const PlanStore& plan, const QString& day, const std::vector<Item>& items);
// A stamp of everything that label is made of: a changed stamp means a changed label.
quint64 takvimCellLabelStamp(const PlanStore& plan, const QString& day, const std::vector<Item>& items);

// The mark as a word for QML: "", "lock", "check", "edit" or "gift".
QString markName(CellMark mark);
