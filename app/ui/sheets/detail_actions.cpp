/*
 * Asks a host to show sheets and lets coroutines wait until those sheets are gone. The open
 * functions pack their arguments and await _show, which numbers the request, emits sheetRequested
 * and sleeps until sheetClosed has removed that number from _open. The show functions start the
 * same coroutines detached for callers that cannot await. The object must outlive the tasks it
 * starts, since they use its members after resuming.
 */
#include "detail_actions.h"

#include "app_log.h"
#include "util/detached.h"

#include <QCoroSignal>

DetailActions::DetailActions(PlanStore& plan, OpenWeb openWeb, Go go)
    : _plan(plan)
    , _openWeb(std::move(openWeb))
    , _go(std::move(go)) {}

// The parameters are taken by value because the coroutine outlives the caller's temporaries.
QCoro::Task<> DetailActions::_show(QString kind, QVariantMap args) {
    const int token = _nextToken++;
    // The token is registered before the signal goes out, so a host that closes the sheet from
    // within its handler is still recognised and the loop below is skipped.
    _open.insert(token);
    // The sheet and what it is for: an item id, a day or "add".
    qCInfo(appLog, "sheet %s %s", qUtf8Printable(kind),
           qUtf8Printable(kind == u"detail" ? args.value(QStringLiteral("itemId")).toString()
                          : kind == u"day"  ? args.value(QStringLiteral("day")).toString()
                                            : args.value(QStringLiteral("date")).toString()));
    Q_EMIT sheetRequested(token, kind, args);
    // closed fires for every sheet, so the set decides and not the wake-up itself. With sheets 1
    // and 2 open, closing 2 wakes both tasks; 1 is still in the set and waits again.
    while (_open.contains(token)) {
        const int gone = co_await qCoro(this, &DetailActions::closed);
        Q_UNUSED(gone)
    }
}

QCoro::Task<> DetailActions::openDetail(QString itemId) {
    QVariantMap args{{QStringLiteral("itemId"), itemId}};
    co_await _show(QStringLiteral("detail"), std::move(args));
}

QCoro::Task<> DetailActions::openAdd(std::optional<QString> date, bool story) {
    QVariantMap args{{QStringLiteral("date"), date.value_or(QString())}, {QStringLiteral("story"), story}};
    co_await _show(QStringLiteral("add"), std::move(args));
}

QCoro::Task<> DetailActions::openDay(QString day) {
    QVariantMap args{{QStringLiteral("day"), day}};
    co_await _show(QStringLiteral("day"), std::move(args));
}

QCoro::Task<> DetailActions::openStudio(QPointer<QObject> context, Item item) {
    // The path is built first because the item is moved away on the next line.
    const QString path = QStringLiteral("/studyo/") + QString::fromStdString(item.id);
    const std::optional<bool> moved = co_await _plan.toLibrary(std::move(item));
    Q_UNUSED(moved)
    if (!context)
        co_return;
    co_await _openWeb(path);
    co_await _plan.refresh();
}

void DetailActions::showDetail(const QString& itemId) {
    detach(openDetail(itemId));
}

void DetailActions::showAdd(const QString& date, bool story) {
    detach(openAdd(date.isEmpty() ? std::nullopt : std::optional(date), story));
}

void DetailActions::showDay(const QString& day) {
    detach(openDay(day));
}

void DetailActions::showStudio(QObject* context, const QString& itemId) {
    // The item is copied into the task, so the pointer from byId is not needed once the task
    // suspends. An unknown id does nothing.
    if (const Item* item = _plan.byId(itemId))
        detach(openStudio(QPointer<QObject>(context), *item));
}

void DetailActions::go(const QString& location) const {
    // _go is empty when the constructor's default is used, and calling an empty std::function
    // throws.
    if (_go)
        _go(location);
}

void DetailActions::sheetClosed(int token) {
    // Erasing before emitting lets the woken task find its token gone. A repeated or unknown token
    // erases nothing and emits nothing.
    if (_open.erase(token))
        Q_EMIT closed(token);
}
