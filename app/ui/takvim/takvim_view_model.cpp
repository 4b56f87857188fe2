/*
 * Turns the plan into what a month calendar draws: a grid of day cells, a summary sentence and the
 * share queue. Two optionals hold the user's choice, a picked day and a month on view, and an
 * unset one falls back to today or to the picked day's month. The user's actions change these and
 * rebuild at once, while plan changes go through `_view`, which lets them wait while the screen is
 * hidden. A rebuild refills both list models and then emits `changed`. Cell labels are composed
 * later from the items the rebuild kept, so those must match the rows.
 */
#include "takvim_view_model.h"

#include "app_log.h"
#include "contract/domain/turkey_time.h"
#include "state/calendar_export.h"
#include "ui/core/icons.h"
#include "ui/core/plan_item.h"
#include "ui/takvim/share_queue.h"
#include "util/detached.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>

namespace {

QDate firstOfMonth(QDate date) {
    return QDate(date.year(), date.month(), 1);
}

// The year counts too, so March of two different years is not the same month.
bool sameMonth(QDate a, QDate b) {
    return a.year() == b.year() && a.month() == b.month();
}

QString glyphOf(CellMark mark) {
    switch (mark) {
    case CellMark::locked:
        return icons::lock.glyph();
    case CellMark::approved:
        return icons::check.glyph();
    case CellMark::waiting:
        return icons::edit.glyph();
    case CellMark::special:
        return icons::gift.glyph();
    // With no `default`, a compiler that warns about unhandled enumerators points here when a mark
    // is added. `none` gives the empty text.
    case CellMark::none:
        break;
    }
    return {};
}

// The ids in the share queue, in its order.
QStringList queuedIds(const std::vector<ShareQueueDay>& queue) {
    QStringList ids;
    for (const ShareQueueDay& day : queue) {
        for (const Item* item : day.items)
            ids << QString::fromStdString(item->id);
    }
    return ids;
}

// The diagnostic line of the share queue, whenever what it holds changes.
void logQueue(const QStringList& queued, QStringList& logged) {
    // The comparison keeps a rebuild that leaves the queue alone from logging again. While info
    // logging is off `logged` is left as it was, so it always holds the last queue really written
    // out.
    if (!appLog().isInfoEnabled() || queued == logged)
        return;
    logged = queued;
    qCInfo(appLog, "queue %s", qUtf8Printable(queued.join(u' ')));
}

} // namespace

// The role names stand in the order in which `_rebuild` lists a row's values, so the two have to
// change together.
TakvimViewModel::TakvimViewModel(PlanStore& plan)
    : _plan(plan)
    , _cells({"day", "number", "inMonth", "today", "selected", "mark", "glyph", "more", "label"})
    , _queue({"section", "kind", "itemId", "time", "title", "item", "label"}, {"section", "itemId"}) {
    _cells.composeRole("label", [this](int row) -> QVariant {
        const auto at = static_cast<size_t>(row);
        // `_cellItems` has one entry for each entry of `_cellDays`, so this one bound covers both
        // lookups.
        return at < _cellDays.size() ? takvimCellLabel(_plan, _cellDays[at], _cellItems[at]) : QString();
    });
    connect(&_plan, &PlanStore::changed, this, [this] {
        _view.changed();
        // Hidden, the calendar still tells the diagnostics what the share queue holds.
        if (!_view.shown() && appLog().isInfoEnabled())
            logQueue(queuedIds(shareQueue(_plan)), _loggedQueue);
    });
    // Another user, or another workspace, starts on today's month.
    connect(&_plan, &PlanStore::workspaceReset, this, [this] {
        // Both are cleared before `_view` hears of it, because a rebuild reads them.
        _selectedDay.reset();
        _viewMonth.reset();
        _view.changed();
    });
    // Fills the models and `_shown` before a view can read them; nobody can be connected to
    // `changed` yet.
    _rebuild();
}

// Today is not stored: an unset day moves on with `today()` at midnight, where a stored one would
// stay on yesterday.
QString TakvimViewModel::selected() const {
    return _selectedDay.value_or(_plan.today());
}

// Only `shift` sets `_viewMonth`. Without it the month follows the picked day.
QDate TakvimViewModel::view() const {
    return _viewMonth.value_or(firstOfMonth(fromIso(selected())));
}

PlanStore::ItemRefs TakvimViewModel::inMonth() const {
    const QDate month = view();
    PlanStore::ItemRefs items = _plan.scheduled();
    // This thins out the local list of pointers; the items stay in the plan. The date is tested
    // before it is read, and undated items drop out.
    std::erase_if(items, [&month](const Item* item) {
        return !item->date || !sameMonth(fromIso(QString::fromStdString(*item->date)), month);
    });
    return items;
}

QString TakvimViewModel::summary() const {
    const QDate month = view();
    const QString name = sameMonth(month, fromIso(_plan.today())) ? QStringLiteral("Bu ay") : monthTitle();
    const PlanStore::ItemRefs items = inMonth();
    if (items.empty())
        return name + QStringLiteral(" için planlanmış paylaşım yok.");
    // An item of a type other than these three counts in the total but in none of the figures. Two
    // posts and a story give 3, then 2 post, 0 Reels and 1 story.
    const auto count = [&items](ItemType type) {
        return QString::number(std::count_if(items.begin(), items.end(),
                                             [type](const Item* item) { return item->type == type; }));
    };
    return name + QLatin1Char(' ') + QString::number(items.size()) + QStringLiteral(" paylaşım planlandı: ") +
           count(ItemType::post) + QStringLiteral(" post, ") + count(ItemType::reel) +
           QStringLiteral(" Reels, ") + count(ItemType::story) + QStringLiteral(" story.");
}

std::vector<TakvimViewModel::Week> TakvimViewModel::weeks() const {
    const QDate month = view();
    // Qt numbers Monday as 1, so a month that starts on a Thursday (4) steps back 3 days, and one
    // that starts on a Monday steps back none.
    QDate day = month.addDays(-(month.dayOfWeek() - 1));
    std::vector<Week> rows;
    for (int row = 0; row < 6; ++row) {
        // `day` is the Monday of the row about to be built. A 28-day February that starts on a
        // Monday stops here at row 4, with 4 rows; a 31-day month that starts on a Sunday still
        // has its 30th day at row 5, which gives 6.
        if (row >= 4 && !sameMonth(day, month))
            break;
        Week week;
        for (QString& cell : week) {
            cell = isoOf(day);
            day = day.addDays(1);
        }
        rows.push_back(week);
    }
    return rows;
}

// Counts cell by cell from 0, so the Wednesday of the second row is 7 + 2 = 9. The day can be
// missing after `shift`, which moves the month and leaves the picked day alone.
int TakvimViewModel::selectedIndex() const {
    const QString day = selected();
    int index = 0;
    for (const Week& week : weeks()) {
        for (const QString& cell : week) {
            if (cell == day)
                return index;
            ++index;
        }
    }
    return -1;
}

QString TakvimViewModel::monthTitle() const {
    return capital(fmtMonth(view()));
}

// Monday comes first, as in the rows of `weeks`.
QStringList TakvimViewModel::weekdayNames() {
    return {QStringLiteral("Pzt"), QStringLiteral("Sal"), QStringLiteral("Çar"), QStringLiteral("Per"),
            QStringLiteral("Cum"), QStringLiteral("Cmt"), QStringLiteral("Paz")};
}

QVariantMap TakvimViewModel::texts() {
    return {{QStringLiteral("previous"), QStringLiteral("Önceki ay")},
            {QStringLiteral("next"), QStringLiteral("Sonraki ay")},
            {QStringLiteral("today"), QStringLiteral("Bugün")},
            {QStringLiteral("legendWaiting"), QStringLiteral("Taslak · onay bekliyor")},
            {QStringLiteral("legendApproved"), QStringLiteral("Onaylandı")},
            {QStringLiteral("queueHeading"), QStringLiteral("Paylaşım sırası")},
            {QStringLiteral("calendar"), QStringLiteral("Takvim")},
            {QStringLiteral("exportCalendar"), QStringLiteral("Takvime aktar")},
            {QStringLiteral("exportTip"),
             QStringLiteral("Önümüzdeki iki haftanın onaylı paylaşımlarını ve bu ayın özel günlerini takvim "
                            "dosyası (.ics) olarak kaydeder")},
            {QStringLiteral("exportTitle"), QStringLiteral("Takvim dosyasını kaydet")},
            {QStringLiteral("exportAccept"), QStringLiteral("Kaydet")},
            {QStringLiteral("exportFilter"), QStringLiteral("Takvim dosyaları (*.ics)")}};
}

// The two legend glyphs are the ones `glyphOf` gives for the same marks, so the legend and the
// cells have to change together.
QVariantMap TakvimViewModel::glyphs() {
    return {{QStringLiteral("previous"), icons::chevronLeft.glyph()},
            {QStringLiteral("next"), icons::chevronRight.glyph()},
            {QStringLiteral("waiting"), icons::edit.glyph()},
            {QStringLiteral("approved"), icons::check.glyph()},
            {QStringLiteral("exportCalendar"), icons::download.glyph()}};
}

void TakvimViewModel::pick(const QString& day) {
    // The grid's edge cells belong to neighbouring months. Picking one drops the month set by
    // `shift`, and the view falls back to the month of the new day.
    if (!sameMonth(fromIso(day), view()))
        _viewMonth.reset();
    // Today is kept as "nothing picked", which is what lets `selected` follow the date.
    if (day == _plan.today())
        _selectedDay.reset();
    else
        _selectedDay = day;
    _rebuild();
}

void TakvimViewModel::goToday() {
    _selectedDay.reset();
    _viewMonth.reset();
    _rebuild();
}

void TakvimViewModel::shift(int months) {
    // `view()` is the first of a month, so `addMonths` has no day to shorten, as it would have
    // going from 31 January to February.
    _viewMonth = view().addMonths(months);
    _rebuild();
}

void TakvimViewModel::moveSelection(int days) {
    // Steps from the picked day, not from the month on view. One day on from 31 March shows April,
    // and after a `shift` elsewhere an arrow key brings the view back to the selection.
    pick(addDays(selected(), days));
}

void TakvimViewModel::exportCalendar(const QUrl& file) {
    // What the screen shows: the share queue's items and the special days of the month on view.
    CalendarExport content;
    content.workspaceId = _plan.workspaceId().value_or(QString());
    content.stamp = _plan.clock().now();
    for (const ShareQueueDay& day : shareQueue(_plan))
        content.items.insert(content.items.end(), day.items.begin(), day.items.end());
    // A special day that `specialOn` gives for several dates goes into the file once, at the first
    // of them.
    std::set<std::int64_t> seen;
    const QDate month = view();
    for (QDate day = month; sameMonth(day, month); day = day.addDays(1)) {
        for (const SpecialDay* special : _plan.specialOn(isoOf(day))) {
            if (seen.insert(special->id).second)
                content.specialDays.push_back(special);
        }
    }

    // `toLocalFile` is empty for a URL that is not a local file. The message then shows the URL
    // itself, and the write below is not tried.
    const QString path = file.toLocalFile();
    const QString shown = QDir::toNativeSeparators(path.isEmpty() ? file.toDisplayString() : path);
    QSaveFile out(path);
    // The order matters: QSaveFile writes to a temporary file and puts it in place only at
    // `commit`, so an export that fails before that leaves an older file of the same name as it
    // was.
    const bool written = !path.isEmpty() && out.open(QIODevice::WriteOnly) &&
                         out.write(calendarFile(content)) >= 0 && out.commit();
    if (!written)
        qCWarning(appLog, "calendar export to %s failed: %s", qUtf8Printable(shown),
                  qUtf8Printable(out.errorString()));
    const QString message = written ? QStringLiteral("Takvim dosyası kaydedildi: ")
                                    : QStringLiteral("Takvim dosyası kaydedilemedi: ");
    _plan.toast().set(Toast{message + shown, std::nullopt, nullptr});
}

QUrl TakvimViewModel::exportFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The standard location is empty when the system knows none; the home folder takes its place.
    return QUrl::fromLocalFile(documents.isEmpty() ? QDir::homePath() : documents);
}

QUrl TakvimViewModel::exportSuggestion() {
    return QUrl::fromLocalFile(
        QDir(exportFolder().toLocalFile()).filePath(QStringLiteral("paylasim-takvimi.ics")));
}

void TakvimViewModel::refresh() {
    detach(_plan.refresh());
}

TakvimCell TakvimViewModel::cellOf(const QString& day) const {
    // Worked out from the plan as it is now, not read from `_cells`, so it can be ahead of the
    // grid while a rebuild waits.
    return takvimCell(_plan, day, view(), selected());
}

void TakvimViewModel::_rebuild() {
    _view.rebuilt();
    // The items of the days on view, read in one pass over the plan, in the order `planOn` gives.
    std::vector<QString> days;
    // Maps a date's text to its place in `days`. The days of the grid are consecutive, so no date
    // comes twice.
    std::unordered_map<std::string, size_t> at;
    for (const Week& week : weeks()) {
        for (const QString& day : week) {
            at.emplace(day.toStdString(), days.size());
            days.push_back(day);
        }
    }
    // Gathered and sorted by reference (an item is too large to move about), then copied once.
    std::vector<std::vector<const Item*>> found(days.size());
    for (const Item& item : _plan.planItems()) {
        if (!item.date || item.status == ItemStatus::idea)
            continue;
        // Items dated outside the grid find no cell and are skipped.
        if (const auto cell = at.find(*item.date); cell != at.end())
            found[cell->second].push_back(&item);
    }
    std::vector<std::vector<Item>> items(days.size());
    for (size_t i = 0; i < days.size(); ++i) {
        std::stable_sort(found[i].begin(), found[i].end(), [](const Item* a, const Item* b) {
            // Times compare as text, so "09:30" comes before "14:00", and an item without a time
            // comes first. Equal times keep the plan's order because the sort is stable.
            return a->time.value_or("") < b->time.value_or("");
        });
        items[i].reserve(found[i].size());
        for (const Item* item : found[i])
            items[i].push_back(*item);
    }

    // The label is composed only when a view reads it; its place holds a stamp of what it says.
    const QDate month = view();
    const QString picked = selected();
    // Composed before the lists change: their listeners read it.
    _shown = Shown{monthTitle(), summary(), picked, static_cast<int>(weeks().size()), selectedIndex()};
    std::vector<RowsModel::Row> cells;
    for (size_t i = 0; i < days.size(); ++i) {
        const TakvimCell cell = takvimCellShown(_plan, days[i], items[i], month, picked);
        cells.push_back({cell.day, cell.number, cell.inMonth, cell.today, cell.selected, markName(cell.mark),
                         glyphOf(cell.mark), cell.more, takvimCellLabelStamp(_plan, days[i], items[i])});
    }
    // Replaced before `setRows`, since a view that hears of the new rows may ask for a label at
    // once, and the label is looked up here by row number.
    _cellDays = std::move(days);
    _cellItems = std::move(items);
    _cells.setRows(std::move(cells));

    std::vector<RowsModel::Row> rows;
    const std::vector<ShareQueueDay> queue = shareQueue(_plan);
    for (const ShareQueueDay& day : queue) {
        // A day with nothing to share still gets a row, so that its heading shows. Its item id is
        // empty.
        if (day.items.empty())
            rows.push_back({day.heading, QStringLiteral("empty"), QString(), QString(), nothingToShare,
                            QVariant::fromValue(PlanItem()), nothingToShare});
        for (const Item* item : day.items) {
            rows.push_back({day.heading, QStringLiteral("item"), QString::fromStdString(item->id),
                            QString::fromStdString(item->time.value_or("")),
                            QString::fromStdString(item->title),
                            QVariant::fromValue(PlanItem(_plan.shared(*item))), _plan.describe(*item)});
        }
    }
    _queue.setRows(std::move(rows));
    logQueue(queuedIds(queue), _loggedQueue);
    // Emitted last, so that whoever rereads the properties finds both models already up to date.
    Q_EMIT changed();
}
