/*
 * Answers the planning client's HTTP calls from plain members that a test can set and inspect. The
 * constructor installs a handler on the loopback server; each request first meets the scripted
 * failures, then is routed by its path, and the result is serialised with the contract's own wire
 * functions. Item actions change one copy of an item and then spread that change over the lists,
 * since each list holds its own copies. The handler keeps a pointer to this object, so it must
 * live as long as the server may still receive requests.
 */
#include "plan_service.h"

#include <QUrlQuery>

namespace {

ScriptedAnswer ok(const OrderedJson& json) {
    return ScriptedAnswer::json(200, QByteArray::fromStdString(json.dump()));
}

// A text member of a request body, which leaves out what it does not carry.
std::optional<std::string> textIn(const RecordedRequest& request, const char* key) {
    const auto body = JsonObject::parse(request.body.toStdString());
    std::string_view text;
    // A missing key or a value that is not a string counts as absent. The text is only a view, so
    // it is copied before the parsed body goes away.
    if (body.value[key].get_string().get(text))
        return std::nullopt;
    return std::string(text);
}

} // namespace

PlanService::PlanService(LoopbackServer& server)
    : _server(server) {
    for (const char* list : {"plan", "library", "vitrin", "sosyal"})
        lists[list];
    server.setHandler([this](const RecordedRequest& request) { return _answer(request); });
}

void PlanService::failNext(const QByteArray& pathPart, ScriptedAnswer answer, int count) {
    // One entry per failure: a count of 2 makes the first two matching requests fail and lets the
    // third through.
    for (int i = 0; i < count; ++i)
        _failures.push_back({pathPart, answer});
}

std::vector<RecordedRequest> PlanService::requestsTo(const QByteArray& pathPart,
                                                     const QByteArray& queryPart) const {
    std::vector<RecordedRequest> found;
    for (const auto& request : _server.requests()) {
        if (request.path.contains(pathPart) && (queryPart.isEmpty() || request.query.contains(queryPart)))
            found.push_back(request);
    }
    return found;
}

// Gives the first copy found, in the alphabetical order of the list names. The pointer leads into
// a list's vector, so adding to or removing from that list can invalidate it.
Item* PlanService::_find(const std::string& id) {
    for (auto& [name, items] : lists) {
        for (Item& item : items) {
            if (item.id == id)
                return &item;
        }
    }
    return nullptr;
}

ScriptedAnswer PlanService::_answer(const RecordedRequest& request) {
    // Failures come before any routing, so a failed request changes no state. The oldest matching
    // entry is used, and copied before erasing destroys it.
    for (auto failure = _failures.begin(); failure != _failures.end(); ++failure) {
        if (request.path.contains(failure->first)) {
            ScriptedAnswer answer = failure->second;
            _failures.erase(failure);
            return answer;
        }
    }
    // "/api/v1/workspaces/w1/items/i1/approve" gives "workspaces" at 3, "w1" at 4, "items" at 5,
    // "i1" at 6 and "approve" at 7. Optional parts are read with value(), which is empty past the
    // end.
    const QList<QByteArray> parts = request.path.split('/'); // "", api, v1, …
    const QByteArray& method = request.method;

    const QUrlQuery query(QString::fromLatin1(request.query));

    if (request.path == "/api/v1/auth/handoff" && method == "POST")
        return ok(wire::toJson(HandoffResult{"h" + std::to_string(++handoffs), "2026-03-02T07:01:00Z"}));
    if (request.path == "/api/v1/me")
        return me ? ok(wire::toJson(*me)) : ScriptedAnswer::error(401, "not_authenticated");
    if (request.path == "/api/v1/legal/documents")
        return ok(wire::toJson(LegalDocumentList{documents}));
    if (request.path == "/api/v1/me/consents" && method == "GET")
        return ok(wire::toJson(ConsentList{consents}));
    // Must follow the consent list above, which has the same prefix. Other calls under it are
    // acknowledged and store nothing here; a test checks them through the recorded requests.
    if (request.path.startsWith("/api/v1/me/"))
        return ScriptedAnswer::noContent();
    if (request.path == "/api/v1/catalog/platforms")
        return ok(wire::toJson(PlatformList{platforms}));
    if (request.path == "/api/v1/catalog/special-days")
        return ok(wire::toJson(SpecialDayList{specialDays}));
    if (request.path.startsWith("/api/v1/catalog/sectors/"))
        return ok(wire::toJson(times));
    if (parts.size() < 5 || parts[3] != "workspaces")
        return ScriptedAnswer::error(404, "not_found");

    const QByteArray section = parts.value(5);
    if (section.isEmpty()) {
        // Only the bare workspace path looks the id up; the sections below answer for any id.
        for (const Workspace& workspace : workspaces) {
            if (workspace.id == parts[4].toStdString())
                return ok(wire::toJson(workspace));
        }
        return ScriptedAnswer::error(404, "not_found");
    }
    if (section == "brand") {
        BrandBundle brand{};
        brand.workspaceId = parts[4].toStdString();
        brand.name = "Kahve Durağı";
        brand.sectorId = "cafe";
        return ok(wire::toJson(brand));
    }
    if (section == "connections")
        return _connection(request, parts);
    if (section == "locked-days") {
        if (method == "GET")
            return ok(wire::toJson(LockedDayList{lockedDays}));
        const std::string day = parts.value(6).toStdString();
        if (method == "PUT")
            lockedDays.push_back(day);
        else
            std::erase(lockedDays, day);
        return ScriptedAnswer::noContent();
    }
    if (section != "items")
        return ScriptedAnswer::error(404, "not_found");

    if (parts.size() == 6 && method == "GET") {
        const auto& items = lists[query.queryItemValue(QStringLiteral("list")).toStdString()];
        // The cursor is the index of the next item; without one the number reads as 0, the first
        // page. With 5 items and a page size of 2, the cursors sent are "2" and "4", and the third
        // page holds one item and no cursor.
        const std::size_t start = query.queryItemValue(QStringLiteral("cursor")).toULongLong();
        ItemPage page{};
        for (std::size_t i = start; i < items.size() && i < start + pageSize; ++i)
            page.data.push_back(items[i]);
        if (start + pageSize < items.size())
            page.nextCursor = std::to_string(start + pageSize);
        return ok(wire::toJson(page));
    }
    if (parts.size() == 6 && method == "POST") {
        // An idea, or a body without a kind, becomes a post.
        const std::string kind = textIn(request, "kind").value_or("post");
        // The request being answered is already recorded, so the count is at least 1 and grows
        // with each request; no two created items share an id.
        Item item = makeItem("new-" + std::to_string(_server.requests().size()),
                             wire::fromWire<ItemType>(kind == "idea" ? "post" : kind));
        lists["library"].push_back(item);
        return ScriptedAnswer::json(201, QByteArray::fromStdString(wire::toJson(ItemResult{item}).dump()));
    }

    Item* item = _find(parts.value(6).toStdString());
    if (!item)
        return ScriptedAnswer::error(404, "not_found");
    const QByteArray action = parts.value(7);
    if (action.isEmpty())
        return ok(wire::toJson(ItemDetail{*item, {}}));
    if (action == "approve") {
        // A date or time missing from the body leaves the item's own value in place.
        if (const auto date = textIn(request, "date"))
            item->date = date;
        if (const auto time = textIn(request, "time"))
            item->time = time;
        item->done = true;
        item->onPlan = true;
        const Item approved = *item;
        _share(approved);
        // The number is taken before it is raised: the first approval answers 41 by default, the
        // next 42.
        return ok(wire::toJson(EventResult{nextEventId++, approved}));
    }
    if (action == "unapprove")
        item->done = false;
    if (action == "to-draft")
        item->status = ItemStatus::draft;
    if (action == "unplan")
        item->onPlan = false;
    // The remaining actions share this ending: the change is copied to the other lists and the
    // answer has no body.
    _share(*item);
    return ScriptedAnswer::noContent();
}

ScriptedAnswer PlanService::_connection(const RecordedRequest& request, const QList<QByteArray>& parts) {
    if (parts.size() == 6)
        return ok(wire::toJson(ConnectionCardList{cards}));
    const std::string provider = parts[6].toStdString();
    const QByteArray action = parts.value(7);
    // Options and the consent address are the same for every provider and need no card, so they
    // are answered before the lookup.
    if (action == "options")
        return ok(wire::toJson(PickOptionList{pickOptions}));
    if (action == "authorize")
        return ok(wire::toJson(AuthorizeResult{authorizeUrl}));
    auto card = std::find_if(cards.begin(), cards.end(), [&provider](const ConnectionCard& c) {
        // The unknown provider is ruled out before its wire name is compared, so such a card never
        // matches.
        return c.provider != ConnectionCardProvider::unknown && wire::wire(c.provider) == provider;
    });
    if (card == cards.end())
        return ScriptedAnswer::error(404, "not_found");
    // Disconnecting keeps the card and clears only its connection, so the provider stays listed.
    if (request.method == "DELETE") {
        card->connectionId.reset();
        card->account.reset();
        card->status.reset();
        return ScriptedAnswer::noContent();
    }
    // What is left is the user's choice of account. For provider "instagram" the connection
    // becomes "con_instagram", so connecting again gives the same id. An option that isn't offered
    // answers 400 and leaves the card as it was.
    const std::string optionId = textIn(request, "optionId").value_or("");
    for (const PickOption& option : pickOptions) {
        if (option.id == optionId) {
            card->connectionId = "con_" + provider;
            card->account = option.label;
            card->status = ConnectionCardStatus::active;
            return ok(wire::toJson(*card));
        }
    }
    return ScriptedAnswer::error(400, "invalid_input");
}

// Matches copies by id and overwrites each whole, so the caller changes one copy first and passes
// it here.
void PlanService::_share(const Item& changed) {
    // One item, several lists: every copy shows the change, and an item on the plan is in its list.
    bool planned = false;
    for (auto& [name, items] : lists) {
        for (Item& copy : items) {
            if (copy.id != changed.id)
                continue;
            copy = changed;
            planned = planned || name == "plan";
        }
    }
    // An item approved from the library alone is appended to the plan here; one already there was
    // updated above and isn't added twice. Appending after the loop keeps the vectors unchanged
    // while they are walked.
    if (changed.onPlan && !planned)
        lists["plan"].push_back(changed);
}
