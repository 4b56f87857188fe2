#pragma once

#include "state/plan_store.h"
#include "ui/core/rows_model.h"
#include "ui/core/shown_rebuild.h"
#include "ui/takvim/takvim_cell.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>
#include <vector>

// The calendar: the picked day and the month on view. Everything else is derived from the plan once
// per change; the cell grid and the share queue are list models that change only where they differ.
class TakvimViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calendar view model belongs to the running application.")
    Q_PROPERTY(QString monthTitle READ shownMonthTitle NOTIFY changed)
    Q_PROPERTY(QString summary READ shownSummary NOTIFY changed)
    Q_PROPERTY(QString selectedDay READ shownSelected NOTIFY changed)
    Q_PROPERTY(int rowCount READ shownRowCount NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ shownSelectedIndex NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* cells READ cells CONSTANT)
    Q_PROPERTY(QAbstractItemModel* queue READ queue CONSTANT)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QVariantMap glyphs READ glyphs CONSTANT)
public:
    using Week = std::array<QString, 7>;

    explicit TakvimViewModel(PlanStore& plan);

    PlanStore& plan() const { return _plan; }
    // The picked day; today when none is picked.
    QString selected() const;
    // The first day of the month on view.
    QDate view() const;
    // The approved items of the month on view.
    PlanStore::ItemRefs inMonth() const;
    QString summary() const;
    // The grid from the Monday on or before the first of the month: 4, 5 or 6 rows.
    std::vector<Week> weeks() const;
    QString monthTitle() const;
    int rowCount() const { return static_cast<int>(weeks().size()); }
    // Where the picked day sits in the grid; -1 when the grid does not show it.
    int selectedIndex() const;

    // The same, as the last change composed them for the screen.
    QString shownMonthTitle() const { return _shown.monthTitle; }
    QString shownSummary() const { return _shown.summary; }
    QString shownSelected() const { return _shown.selected; }
    int shownRowCount() const { return _shown.rowCount; }
    int shownSelectedIndex() const { return _shown.selectedIndex; }

    RowsModel* cells() { return &_cells; }
    RowsModel* queue() { return &_queue; }
    static QStringList weekdayNames();
    // The fixed texts of the screen: month buttons, legend, queue heading.
    static QVariantMap texts();
    static QVariantMap glyphs();

    Q_INVOKABLE void pick(const QString& day);
    Q_INVOKABLE void goToday();
    Q_INVOKABLE void shift(int months);
    // Moves the picked day by `days` (the arrow keys of the grid); the view follows it.
    Q_INVOKABLE void moveSelection(int days);
    // Writes the share queue and the special days of the month on view to `file` as a calendar file
    // (the place the save dialog gave); a toast says where it went, or that it could not be written.
    Q_INVOKABLE void exportCalendar(const QUrl& file);
    // Where the save dialog starts, and the file it proposes there.
    Q_INVOKABLE static QUrl exportFolder();
    Q_INVOKABLE static QUrl exportSuggestion();
    // Reloads the plan (pull-to-refresh, F5); not awaited.
    Q_INVOKABLE void refresh();
    // Whether the screen is on view; while it is not, plan changes wait for it to come back.
    Q_INVOKABLE void setShown(bool shown) { _view.setShown(shown); }
    bool shown() const { return _view.shown(); }
    // The cell of a day, as the grid shows it.
    TakvimCell cellOf(const QString& day) const;

Q_SIGNALS:
    void changed();

private:
    struct Shown {
        QString monthTitle;
        QString summary;
        QString selected;
        int rowCount = 0;
        int selectedIndex = -1;
    };

    void _rebuild();

    PlanStore& _plan;
    std::optional<QString> _selectedDay;
    std::optional<QDate> _viewMonth;
    // The items of each cell of the grid, as read at the last rebuild: the cells' labels are composed from
    // them when a view asks.
    std::vector<QString> _cellDays;
    std::vector<std::vector<Item>> _cellItems;
    RowsModel _cells;
    RowsModel _queue;
    QStringList _loggedQueue;
    Shown _shown;
    ShownRebuild _view{[this] { _rebuild(); }};
};
