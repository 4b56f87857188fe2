/*
 * Reads the plan's data and sends the user's actions on items and days, each as a request built
 * from path values, a query or a JSON body. The platforms, special days and sector times are kept
 * after their first successful read and answered from memory while they are there; the other reads
 * ask the service on each call. Actions that need nothing but a path share _itemAction and
 * _dayAction, which differ in the path values they fill in.
 */
#include "plan_repository.h"

namespace {

PathValues workspacePath(const QString& ws) {
    return {{QStringLiteral("ws"), ws}};
}

// An absent value stays absent and does not turn into an empty string, so the body can tell the
// two apart.
std::optional<std::string> utf8(const std::optional<QString>& text) {
    return text ? std::optional(text->toStdString()) : std::nullopt;
}

} // namespace

QString itemListName(ItemList list) {
    switch (list) {
    case ItemList::plan:
        return QStringLiteral("plan");
    case ItemList::library:
        return QStringLiteral("library");
    case ItemList::vitrin:
        return QStringLiteral("vitrin");
    case ItemList::sosyal:
        return QStringLiteral("sosyal");
    }
    // Reached only by a value outside the four lists. The switch has no default label, which lets
    // the compiler warn when a new list is not handled.
    return {};
}

PlanRepository::PlanRepository(ApiClient& client)
    : _client(client) {}

PathValues PlanRepository::_p(const QString& ws, const QString& id) {
    return {{QStringLiteral("ws"), ws}, {QStringLiteral("id"), id}};
}

// ---- Reads ----------------------------------------------------------------------------------------

QCoro::Task<BrandBundle> PlanRepository::brand(QString ws) {
    ApiRequest request{.path = workspacePath(ws)};
    co_return co_await _client.call<BrandBundle>(routes::brandGet, std::move(request));
}

QCoro::Task<std::vector<Platform>> PlanRepository::platforms() {
    // The cache is filled only after the call has answered. A failure leaves it empty, and the
    // next caller asks again.
    if (!platformsCache) {
        const auto list = co_await _client.call<PlatformList>(routes::catalogPlatforms);
        platformsCache = list.data;
    }
    // A named copy is returned, so the cached list stays whole for later callers.
    std::vector<Platform> result = *platformsCache;
    co_return result;
}

QCoro::Task<std::vector<SpecialDay>> PlanRepository::specialDays() {
    if (!specialDaysCache) {
        const auto list = co_await _client.call<SpecialDayList>(routes::catalogSpecialDays);
        specialDaysCache = list.data;
    }
    std::vector<SpecialDay> result = *specialDaysCache;
    co_return result;
}

QCoro::Task<SectorTimes> PlanRepository::times(QString sector) {
    auto cached = timesCache.find(sector);
    if (cached == timesCache.end()) {
        ApiRequest request{.path = {{QStringLiteral("sector"), sector}}};
        const auto answer = co_await _client.call<SectorTimes>(routes::catalogTimes, std::move(request));
        // Another call for the same sector may have stored its answer during the wait, so this one
        // inserts or overwrites. The iterator is taken anew because the old one was the end of the
        // map.
        cached = timesCache.insert_or_assign(sector, answer).first;
    }
    SectorTimes result = cached->second;
    co_return result;
}

QCoro::Task<std::vector<std::string>> PlanRepository::lockedDays(QString ws) {
    ApiRequest request{.path = workspacePath(ws)};
    const auto list = co_await _client.call<LockedDayList>(routes::lockedDaysList, std::move(request));
    co_return list.data;
}

QCoro::Task<std::vector<Item>> PlanRepository::items(QString ws, ItemList list) {
    std::vector<Item> result;
    std::optional<QString> cursor;
    // The first request has no cursor, and each later one carries the cursor of the page before.
    // If the pages answer "a", "b" and then none, three requests are made and the items keep the
    // order of the pages. A failure on any page leaves through the exception, so the caller never
    // gets a partial list.
    do {
        // `from` and `to` stay empty, so the client leaves them out.
        ApiRequest request{.path = workspacePath(ws),
                           .query = {{QStringLiteral("list"), itemListName(list)},
                                     {QStringLiteral("cursor"), cursor},
                                     {QStringLiteral("from"), std::nullopt},
                                     {QStringLiteral("to"), std::nullopt}}};
        auto page = co_await _client.call<ItemPage>(routes::itemsList, std::move(request));
        // The items are moved out of the page, which is why `page` is not const here.
        result.insert(result.end(), std::make_move_iterator(page.data.begin()),
                      std::make_move_iterator(page.data.end()));
        cursor = page.nextCursor ? std::optional(QString::fromStdString(*page.nextCursor)) : std::nullopt;
    } while (cursor);
    co_return result;
}

QCoro::Task<Workspace> PlanRepository::workspace(QString ws) {
    ApiRequest request{.path = workspacePath(ws)};
    co_return co_await _client.call<Workspace>(routes::workspaceGet, std::move(request));
}

// ---- Actions --------------------------------------------------------------------------------------

QCoro::Task<EventResult> PlanRepository::approve(QString ws, QString id, std::optional<QString> date,
                                                 std::optional<QString> time, std::optional<QString> until,
                                                 ApproveBodyVia via) {
    // The values follow the field order of the body, where `via` comes before `until`, and not the
    // order of the parameters.
    const ApproveBody body{utf8(date), utf8(time), via, utf8(until)};
    ApiRequest request{.path = _p(ws, id), .body = wire::toJson(body)};
    co_return co_await _client.call<EventResult>(routes::itemsApprove, std::move(request));
}

QCoro::Task<> PlanRepository::unapprove(QString ws, QString id, std::optional<std::int64_t> undoOf) {
    const UndoBody body{undoOf};
    ApiRequest request{.path = _p(ws, id), .body = wire::toJson(body)};
    co_await _client.send(routes::itemsUnapprove, std::move(request));
}

QCoro::Task<> PlanRepository::_itemAction(ApiRoute route, QString ws, QString id) {
    ApiRequest request{.path = _p(ws, id)};
    co_await _client.send(route, std::move(request));
}

QCoro::Task<> PlanRepository::unplan(QString ws, QString id) {
    // Hands on the inner task without being a coroutine itself. This works because _itemAction
    // takes its strings by value, so the task does not refer to parameters that are gone once this
    // function returns. The same holds for the other short actions below.
    return _itemAction(routes::itemsUnplan, ws, id);
}
QCoro::Task<> PlanRepository::toLibrary(QString ws, QString id) {
    return _itemAction(routes::itemsToLibrary, ws, id);
}
QCoro::Task<> PlanRepository::toDraft(QString ws, QString id) {
    return _itemAction(routes::itemsToDraft, ws, id);
}

QCoro::Task<> PlanRepository::_dayAction(ApiRoute route, QString ws, QString day) {
    // The day goes into the path under the name `date`, so _p, which fills in `id`, does not fit
    // here.
    ApiRequest request{.path = {{QStringLiteral("ws"), ws}, {QStringLiteral("date"), day}}};
    co_await _client.send(route, std::move(request));
}

QCoro::Task<> PlanRepository::lockDay(QString ws, QString day) {
    return _dayAction(routes::lockedDaysLock, ws, day);
}
QCoro::Task<> PlanRepository::unlockDay(QString ws, QString day) {
    return _dayAction(routes::lockedDaysUnlock, ws, day);
}

QCoro::Task<QString> PlanRepository::add(QString ws, QString kind, std::optional<QString> day) {
    OrderedJson body{{"kind", kind.toStdString()}};
    // Without a day the body has no `date` field at all, not a null one.
    if (day)
        body["date"] = day->toStdString();
    // One key per call; the client's own retries of this call reuse it.
    ApiRequest request{.path = workspacePath(ws), .body = std::move(body), .key = newActionKey()};
    const auto result = co_await _client.call<ItemResult>(routes::itemsAdd, std::move(request));
    // The id comes from the service's answer, so the caller can address the new item in later
    // actions.
    co_return QString::fromStdString(result.item.id);
}
