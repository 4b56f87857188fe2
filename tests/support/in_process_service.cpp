/*
 * Answers the requests a LoopbackServer receives from a demo world held in memory. Tests shape
 * that world directly or through the helpers here, and read back what arrived from the server's
 * record. A request passes through stages, and the first that has an answer ends it: the
 * unreachable switch, the queued failures, the fixed social and connection lists, and finally the
 * demo routes, with conversions between the server's types and the demo's on either side.
 */
#include "in_process_service.h"

#include <QDate>
#include <QUrlQuery>
#include <algorithm>

namespace {

DemoRequest demoRequestOf(const RecordedRequest& recorded, const QString& origin) {
    DemoRequest request;
    request.method = recorded.method;
    request.path = QString::fromLatin1(recorded.path);
    request.query = QUrlQuery(QString::fromLatin1(recorded.query));
    for (const auto& [name, value] : recorded.headers)
        request.headers.emplace_back(name, value);
    request.body = recorded.body;
    request.fromLoopback = true;
    request.origin = origin;
    return request;
}

ScriptedAnswer scriptedAnswerOf(const DemoResponse& response) {
    // A stalled answer has no content, so the status, headers and body are not looked at.
    if (response.stall)
        return ScriptedAnswer::stall();
    ScriptedAnswer answer;
    answer.status = response.status;
    answer.contentType = response.contentType;
    answer.body = response.body;
    // The extra headers are one block of raw text, so each needs its own line ending; the content
    // type travels in its own field.
    for (const auto& [name, value] : response.headers)
        answer.extraHeaders += name + ": " + value + "\r\n";
    return answer;
}

} // namespace

InProcessService::InProcessService(LoopbackServer& server, TurkeyClock clock)
    : world(DemoOptions{})
    , _server(server)
    , _routes(world) {
    world.clock = std::move(clock);
    world.origin = server.origin();
    world.seed();
    // Only the seeded plan is emptied; the account, brand and catalog stay. This must follow seed,
    // as must the ids below, which have to agree between account and brand.
    world.plan.clear();
    world.account.workspace.id = workspaceId;
    world.account.brand.workspaceId = workspaceId;
    // The handler holds a bare this, so the service must stay at its address for as long as the
    // server may call it.
    server.setHandler([this](const RecordedRequest& request) { return _answer(request); });
}

void InProcessService::admit(const QString& accessToken, const QString& refreshToken) {
    world.auth.admit(QString::fromStdString(world.account.userId), accessToken, refreshToken);
}

// Appends without looking for duplicate ids; item() would then find the first of them.
void InProcessService::put(std::vector<Item> items) {
    for (Item& item : items)
        world.plan.items.push_back(std::move(item));
}

void InProcessService::putOn(const std::string& list, std::vector<Item> items) {
    for (Item& item : items) {
        if (list == "plan") {
            item.onPlan = true;
        } else if (list == "library") {
            item.inLibrary = true;
        } else if (list == "vitrin") {
            item.shelf = ItemShelf::vitrin;
            // The showcase and the library exclude each other here, while an item can be on the
            // plan and in the library at once.
            item.inLibrary = false;
        } else {
            qFatal("the service lists no %s on %s", item.id.c_str(), list.c_str());
        }
    }
    put(std::move(items));
}

// The reference points into the plan's vector, so it may dangle after the next put or seedPlan. An
// unknown id ends the whole test run.
Item& InProcessService::item(const std::string& id) {
    auto& items = world.plan.items;
    const auto found = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == id; });
    if (found == items.end())
        qFatal("the service holds no item %s", id.c_str());
    return *found;
}

void InProcessService::useTestCatalog() {
    world.catalog.platforms = {instagramPlatform()};
    world.catalog.cafeWindows = cafeTimes().windows;
    world.catalog.specialDays.clear();
}

void InProcessService::connect(const QString& provider) {
    auto& connections = world.connections;
    const QByteArray pending = pendingChoice(provider).toUtf8();
    // An empty code means that the connection is complete. Otherwise an account has to be chosen,
    // and the first one offered is taken.
    if (!pending.isEmpty())
        connections.connect(provider, pending, connections.options(provider, pending).front().id);
}

QString InProcessService::pendingChoice(const QString& provider) {
    auto& connections = world.connections;
    return connections.decide(connections.authorize(provider), true).pending;
}

void InProcessService::seedPlan(int count) {
    const QDate today = QDate::fromString(world.clock.today(), Qt::ISODate);
    const ItemType types[] = {ItemType::post, ItemType::reel, ItemType::story};
    for (int i = 0; i < count; ++i) {
        // Days run from ten before today to 49 after it, then start over: items 0 and 60 share a
        // day.
        const QString day = today.addDays(i % 60 - 10).toString(Qt::ISODate);
        // Hours go from 9 to 20 and minutes in quarters, padded to two digits: item 13 gets 10:15.
        const QString time =
            QStringLiteral("%1:%2").arg(9 + i % 12, 2, 10, QChar(u'0')).arg(i % 4 * 15, 2, 10, QChar(u'0'));
        Item item = makeItem("i" + std::to_string(i), types[i % 3], day.toStdString(), time.toStdString());
        item.done = i % 5 == 0;
        item.title = "Paylaşım " + std::to_string(i);
        world.plan.items.push_back(std::move(item));
    }
    // Raises the page size so that a large plan can come in a single page.
    world.plan.pageSize = 1000;
}

int InProcessService::handoffs() const {
    // Looked up with find, since a call that was never made has no entry and counts as zero.
    const auto made = world.controls.calls.find(QStringLiteral("auth.handoffCreate"));
    return made == world.controls.calls.end() ? 0 : made->second;
}

bool InProcessService::handedOut(const QString& code) const {
    const auto& seen = world.auth.secretsSeen();
    // An empty code is never reported as handed out.
    return !code.isEmpty() && std::find(seen.begin(), seen.end(), code) != seen.end();
}

// Each entry answers one request and is then gone, so count repeats it. An entry that nothing
// matches stays queued for a later request.
void InProcessService::failNext(const QByteArray& pathPart, ScriptedAnswer answer, int count) {
    for (int i = 0; i < count; ++i)
        _failures.emplace_back(pathPart, answer);
}

std::vector<RecordedRequest> InProcessService::requestsTo(const QByteArray& pathPart,
                                                          const QByteArray& queryPart) const {
    std::vector<RecordedRequest> found;
    for (const auto& request : _server.requests()) {
        // Both parts match anywhere in the text, and an empty query part accepts any query. The
        // leading slash matters: "/approve" does not match "/unapprove".
        if (request.path.contains(pathPart) && (queryPart.isEmpty() || request.query.contains(queryPart)))
            found.push_back(request);
    }
    return found;
}

std::optional<ScriptedAnswer> InProcessService::_arranged(const RecordedRequest& request) const {
    // Only reads are replaced, so changes still reach the demo routes and its world.
    if (request.method != "GET")
        return std::nullopt;
    const auto answer = [](const auto& record) {
        return scriptedAnswerOf(DemoResponse::json(200, wire::toJson(record)));
    };
    const QUrlQuery query(QString::fromLatin1(request.query));
    if (social && request.path.endsWith("/items") &&
        query.queryItemValue(QStringLiteral("list")) == u"sosyal")
        return answer(ItemPage{*social, std::nullopt});
    if (cards && request.path.endsWith("/connections"))
        return answer(ConnectionCardList{*cards});
    return std::nullopt;
}

ScriptedAnswer InProcessService::_answer(const RecordedRequest& request) {
    // Checked first, so queued failures are not used up while the service is unreachable.
    if (unreachable)
        return ScriptedAnswer::cut();
    for (auto failure = _failures.begin(); failure != _failures.end(); ++failure) {
        if (request.path.contains(failure->first)) {
            // Copied before the erase, which destroys the entry. The request never reaches the
            // routes, so a scripted failure changes nothing in the world, and the general latency
            // is not added to it.
            ScriptedAnswer answer = failure->second;
            _failures.erase(failure);
            return answer;
        }
    }
    const auto arranged = _arranged(request);
    const ScriptedAnswer answer =
        arranged ? *arranged : scriptedAnswerOf(_routes.answer(demoRequestOf(request, origin())));
    // Requests to the demo's own controls are answered at once, whatever latency is set.
    if (request.path.startsWith("/_demo/") || world.controls.latency.count() == 0)
        return answer;
    return answer.after(world.controls.latency);
}
