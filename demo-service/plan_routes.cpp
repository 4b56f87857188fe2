// The item and locked-day routes. "items.add" keeps the first answer per idempotency key.

#include "api_dispatch.h"

#include <memory>

namespace {

// An absent key gives nullopt, so callers can tell a parameter that was not sent from one that was
// sent.
std::optional<std::string> queryText(const ApiCall& call, const char* key) {
    const QString name = QString::fromLatin1(key);
    if (!call.request.query.hasQueryItem(name))
        return std::nullopt;
    return call.request.queryValue(name).toStdString();
}

// An absent bound stays nullopt and leaves that side of the range open; one that is present must
// pass isDay.
std::optional<std::string> dayQuery(const ApiCall& call, const char* key) {
    auto day = queryText(call, key);
    if (day && !isDay(*day))
        throw ApiError(QStringLiteral("invalid_input"));
    return day;
}

// The body of the approve and unapprove routes may be empty.
OrderedJson optionalBody(const DemoRequest& request) {
    return request.body.trimmed().isEmpty() ? OrderedJson::object() : jsonBody(request);
}

// The first answer per key, and the body it answered, for one user's "items.add" calls.
struct IdempotencyStore {
    struct Entry {
        std::string body;
        DemoResponse answer;
    };
    // The user is part of the key, so two users who send the same idempotency key do not get each
    // other's answers.
    std::map<std::pair<QString, QByteArray>, Entry> entries;
};

} // namespace

// The handlers keep references into `world`, so it must outlive them.
void addPlanRoutes(RouteHandlers& handlers, DemoWorld& world) {
    PlanState& plan = world.plan;
    // The "items.add" handler captures a copy of this pointer, which keeps the store alive after
    // this function returns.
    auto keys = std::make_shared<IdempotencyStore>();

    handlers["items.list"] = [&plan](const ApiCall& call) {
        const auto list = queryText(call, "list");
        if (!list)
            throw ApiError(QStringLiteral("invalid_input"));
        const std::vector<Item> items = plan.list(*list, dayQuery(call, "from"), dayQuery(call, "to"));
        std::size_t offset = 0;
        if (const auto cursor = queryText(call, "cursor")) {
            bool ok = false;
            // A cursor is "p" and an index into the filtered list: "p20" becomes 20 here, and the
            // letter is checked below. An index equal to the list's size passes and gives an empty
            // page.
            offset = QString::fromStdString(*cursor).mid(1).toULongLong(&ok);
            if (!cursor->starts_with('p') || !ok || offset > items.size())
                throw ApiError(QStringLiteral("invalid_input"));
        }
        ItemPage page;
        // With 45 items and a page size of 20, the first page ends at 20 and hands out "p20";
        // offset 40 ends at 45, holds 5 items and carries no cursor.
        const std::size_t end = std::min(items.size(), offset + plan.pageSize);
        page.data.assign(items.begin() + static_cast<std::ptrdiff_t>(offset),
                         items.begin() + static_cast<std::ptrdiff_t>(end));
        if (end < items.size())
            page.nextCursor = "p" + std::to_string(end);
        return recordAnswer(page);
    };

    handlers["items.get"] = [&plan](const ApiCall& call) {
        const Item& item = plan.get(call.param("id").toStdString());
        return recordAnswer(ItemDetail{item, plan.versionsOf(item)});
    };

    handlers["items.add"] = [&plan, keys](const ApiCall& call) {
        const QByteArray key = call.request.header("idempotency-key");
        if (key.isEmpty())
            throw ApiError(QStringLiteral("idempotency_key_required"));
        const OrderedJson body = jsonBody(call.request);
        // Key order and spacing do not make another body.
        const std::string canonical = nlohmann::json(body).dump();
        const auto slot = std::pair(call.userId, key);
        if (const auto seen = keys->entries.find(slot); seen != keys->entries.end()) {
            if (seen->second.body != canonical)
                throw ApiError(QStringLiteral("idempotency_conflict"));
            // A repeat gets the stored answer, even if the item has changed since, and adds no
            // second item.
            return seen->second.answer;
        }
        const auto kind = optionalText(body, "kind");
        if (!kind)
            throw ApiError(QStringLiteral("invalid_input"));
        DemoResponse answer = recordAnswer(ItemResult{plan.add(*kind, optionalText(body, "date"))}, 201);
        // Reached only when the add succeeded: a refusal throws earlier and stores nothing, so the
        // same key can be used again with a corrected body.
        keys->entries[slot] = {canonical, answer};
        return answer;
    };

    handlers["items.approve"] = [&plan](const ApiCall& call) {
        const OrderedJson body = optionalBody(call.request);
        const auto via = optionalText(body, "via");
        if (!via)
            throw ApiError(QStringLiteral("invalid_input"));
        // A date or time left out stays nullopt, and PlanState::approve then falls back to the
        // item's own.
        const PlanState::Approval at{optionalText(body, "date"), optionalText(body, "time"),
                                     optionalText(body, "until")};
        return recordAnswer(plan.approve(call.param("id").toStdString(), at, call.userId.toStdString()));
    };

    handlers["items.unapprove"] = [&plan](const ApiCall& call) {
        const OrderedJson body = optionalBody(call.request);
        std::optional<std::int64_t> undoOf;
        // A missing or null `undoOf` asks for a plain unapproval; an integer names the approval
        // event to withdraw.
        if (const auto found = body.find("undoOf"); found != body.end() && !found->is_null()) {
            if (!found->is_number_integer())
                throw ApiError(QStringLiteral("invalid_input"));
            undoOf = found->get<std::int64_t>();
        }
        const std::string id = call.param("id").toStdString();
        plan.unapprove(id, undoOf);
        return recordAnswer(ItemResult{plan.get(id)});
    };

    // Makes a handler from a PlanState method that needs only an id: it runs the action, then
    // answers the item as it stands afterwards. The inner lambda copies the member pointer, so it
    // does not depend on this call's parameter.
    const auto itemAction = [&plan](void (PlanState::*action)(const std::string&)) {
        return [&plan, action](const ApiCall& call) {
            const std::string id = call.param("id").toStdString();
            (plan.*action)(id);
            return recordAnswer(ItemResult{plan.get(id)});
        };
    };
    handlers["items.unplan"] = itemAction(&PlanState::unplan);
    handlers["items.toDraft"] = itemAction(&PlanState::toDraft);
    handlers["items.toLibrary"] = itemAction(&PlanState::toLibrary);

    handlers["lockedDays.list"] = [&plan](const ApiCall&) {
        // The days come from a std::set, so they are listed in ascending order.
        return recordAnswer(LockedDayList{{plan.lockedDays.begin(), plan.lockedDays.end()}});
    };
    handlers["lockedDays.lock"] = [&plan](const ApiCall& call) {
        // Locking a day that is already locked changes nothing and gets the same empty answer.
        plan.lock(call.param("date").toStdString());
        return DemoResponse::noContent();
    };
    handlers["lockedDays.unlock"] = [&plan](const ApiCall& call) {
        plan.unlock(call.param("date").toStdString());
        return DemoResponse::noContent();
    };
}
