/*
 * Checks the plan and connections repositories through a real API client, talking over loopback to
 * a service that runs in the same process. Most tests fill the service's world with items or
 * catalog entries, call a repository and then compare both the result and the requests the service
 * recorded. Three tests about connections put their own handler on the server instead, because
 * they care about exact headers and answers. The session is a constant token, so nothing here
 * depends on signing in or refreshing.
 */
#include "cafe_workspace.h"
#include "fake_browser.h"
#include "in_process_service.h"
#include "repositories/auth_repository.h"
#include "repositories/connections_repository.h"
#include "repositories/plan_repository.h"
#include "wait.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

// Reads one decoded value from the raw query of a recorded request. A missing key gives an empty
// string, so it cannot show that a key is absent; the first page of a list is therefore compared
// as a whole query.
QString queryValue(const RecordedRequest& request, const char* key) {
    return QUrlQuery(QString::fromLatin1(request.query)).queryItemValue(QString::fromLatin1(key));
}

// The session a signed-in start restores: the tokens the service admitted.
class StoredSession final : public SessionTokens {
public:
    QCoro::Task<std::optional<QString>> accessToken() override { co_return QStringLiteral("a"); }
    // No other token can be had: a refused request has no refresh to wait for, and the failure
    // stands.
    QCoro::Task<bool> tokenRefused() override { co_return false; }
    void inviteOnlyAnswered() override {}
};

} // namespace

class TestPlanRepository : public QObject {
    Q_OBJECT

    QNetworkAccessManager _http;
    std::unique_ptr<LoopbackServer> _server;
    std::unique_ptr<InProcessService> _service;
    StoredSession _session;
    FakeBrowser _browser;
    std::unique_ptr<ApiClient> _client;
    std::unique_ptr<PlanRepository> _plans;
    std::unique_ptr<ConnectionsRepository> _connections;

private Q_SLOTS:
    // Server, service, client and repositories are built in the order in which they need each
    // other. Building the repositories anew also drops the catalogs they have read and any pending
    // connection token, both of which would otherwise leak into the next test.
    void init() {
        _server = std::make_unique<LoopbackServer>();
        _service = std::make_unique<InProcessService>(*_server, mondayMorning());
        _service->admit();
        _browser = FakeBrowser();
        _client = std::make_unique<ApiClient>(_http, _session, _server->origin(), 500ms, 20ms);
        _plans = std::make_unique<PlanRepository>(*_client);
        _connections = std::make_unique<ConnectionsRepository>(*_client, _browser);
    }

    void readsEveryPageInOrder() {
        for (int i = 0; i < 7; ++i)
            _service->put({makeItem("p" + std::to_string(i), ItemType::post, "2026-03-03", "12:00")});
        // Seven items in pages of three come as 3, 3 and 1. The cursor names the first item of the
        // next page: p0 to p2 are followed by cursor p3, and p3 to p5 by p6.
        _service->world.plan.pageSize = 3;
        const auto items = wait(_plans->items(QStringLiteral("w1"), ItemList::plan));
        QCOMPARE(items.size(), size_t(7));
        QCOMPARE(items.back().id, std::string("p6"));

        const auto pages = _service->requestsTo("/items");
        QCOMPARE(pages.size(), size_t(3));
        // The whole query is compared to show that the first request carries no cursor. The later
        // ones must repeat the list name next to the cursor.
        QCOMPARE(pages[0].query, QByteArray("list=plan"));
        QCOMPARE(queryValue(pages[1], "cursor"), QStringLiteral("p3"));
        QCOMPARE(queryValue(pages[2], "cursor"), QStringLiteral("p6"));
        QCOMPARE(queryValue(pages[2], "list"), QStringLiteral("plan"));
    }

    void emptyLastPageEndsTheLoop() {
        // Nothing was put into the service, so the only page is empty and has no next cursor; one
        // request is enough to know that.
        QVERIFY(wait(_plans->items(QStringLiteral("w1"), ItemList::sosyal)).empty());
        QCOMPARE(_service->requestsTo("/items").size(), size_t(1));
    }

    void aFailedPageFailsTheWholeList() {
        for (int i = 0; i < 4; ++i) {
            Item item = makeItem("l" + std::to_string(i));
            item.inLibrary = true;
            _service->put({item});
        }
        _service->world.plan.pageSize = 2;
        // An empty page with a next cursor does not end the reading. The second request is made,
        // fails, and its failure is thrown instead of a partial list being returned.
        _service->failNext("/items", ScriptedAnswer::json(200, R"({"data":[],"nextCursor":"p2"})"));
        _service->failNext("/items", ScriptedAnswer::error(500, "internal"));
        QVERIFY_THROWS_EXCEPTION(ApiFailure, wait(_plans->items(QStringLiteral("w1"), ItemList::library)));
    }

    void catalogsAreReadOnce() {
        _service->world.catalog.platforms = {instagramPlatform()};
        // A failed read is not remembered. The first call throws, the second asks again and gets
        // the list, and the third is answered from memory, which makes two requests for three
        // calls.
        _service->failNext("/platforms", ScriptedAnswer::error(503, "upstream_error"));
        QVERIFY_THROWS_EXCEPTION(ApiFailure, wait(_plans->platforms()));
        QCOMPARE(wait(_plans->platforms()).size(), size_t(1));
        QCOMPARE(wait(_plans->platforms()).size(), size_t(1));
        QCOMPARE(_service->requestsTo("/platforms").size(), size_t(2));

        wait(_plans->specialDays());
        wait(_plans->specialDays());
        QCOMPARE(_service->requestsTo("/special-days").size(), size_t(1));

        // The times are kept per sector: cafe and restaurant each cost one request, and asking for
        // cafe again costs none and still returns the cafe's own times.
        wait(_plans->times(QStringLiteral("cafe")));
        wait(_plans->times(QStringLiteral("restaurant")));
        QCOMPARE(wait(_plans->times(QStringLiteral("cafe"))).sectorId, std::string("cafe"));
        const auto times = _service->requestsTo("/sectors/");
        QCOMPARE(times.size(), size_t(2));
        QCOMPARE(times[1].path, QByteArray("/api/v1/catalog/sectors/restaurant/times"));
    }

    void actionBodies() {
        _service->put({makeItem("i1", ItemType::post, "2026-03-03", "12:00")});
        const QString ws = QStringLiteral("w1");
        // Empty optional arguments are left out of the body altogether, not sent as null or as
        // empty strings, so this approval sends nothing but where it was made from.
        const auto event =
            wait(_plans->approve(ws, QStringLiteral("i1"), {}, {}, {}, ApproveBodyVia::todayCard));
        QCOMPARE(event.eventId, 41);
        // The event id returned by the approval is what ties the undo to it. Without an id, as in
        // the second undo, the body is an empty object.
        wait(_plans->unapprove(ws, QStringLiteral("i1"), 41));
        // Approved once more so that the undo without an id also starts from an approved item.
        wait(_plans->approve(ws, QStringLiteral("i1"), {}, {}, {}, ApproveBodyVia::todayCard));
        wait(_plans->unapprove(ws, QStringLiteral("i1"), std::nullopt));
        const QString added = wait(_plans->add(ws, QStringLiteral("reel"), std::nullopt));
        // The id returned is the service's own for the new item, which stands last in its list.
        QCOMPARE(added.toStdString(), _service->world.plan.items.back().id);
        wait(_plans->add(ws, QStringLiteral("story"), QStringLiteral("2026-03-05")));
        wait(_plans->lockDay(ws, QStringLiteral("2026-03-04")));

        const auto approve = _service->requestsTo("/approve");
        QCOMPARE(approve.at(0).body, QByteArray(R"({"via":"today_card"})"));
        const auto undo = _service->requestsTo("/unapprove");
        QCOMPARE(undo.at(0).body, QByteArray(R"({"undoOf":41})"));
        QCOMPARE(undo.at(1).body, QByteArray("{}"));
        const auto adds = _service->requestsTo("/workspaces/w1/items");
        // Paths are matched by a part of them, so the requests on single items can be among these
        // too. Method and ending narrow them down to the two adds.
        std::vector<RecordedRequest> posts;
        std::copy_if(adds.begin(), adds.end(), std::back_inserter(posts), [](const RecordedRequest& r) {
            return r.method == "POST" && r.path.endsWith("/items");
        });
        QCOMPARE(posts.size(), size_t(2));
        QCOMPARE(posts[0].body, QByteArray(R"({"kind":"reel"})"));
        QCOMPARE(posts[1].body, QByteArray(R"({"kind":"story","date":"2026-03-05"})"));
        QCOMPARE(posts[0].header("idempotency-key").size(), 36);
        // Each add gets a key of its own; with a shared key the second add could be taken for a
        // repeat of the first.
        QVERIFY(posts[0].header("idempotency-key") != posts[1].header("idempotency-key"));
        const auto lock = _service->requestsTo("/locked-days/");
        // Locking a day names it in the path and uses PUT, so locking the same day twice addresses
        // the same resource.
        QCOMPARE(lock.at(0).method, QByteArray("PUT"));
        QCOMPARE(lock.at(0).path, QByteArray("/api/v1/workspaces/w1/locked-days/2026-03-04"));
    }

    // An unplanned item leaves the plan for the library; approving it on a new day brings it back
    // as a planned item again, no longer marked as taken off.
    void unplanMovesToTheLibraryAndApprovalBringsItBack() {
        _service->put({makeItem("u1", ItemType::post, "2026-03-03", "12:00", ItemStatus::draft)});
        const QString ws = QStringLiteral("w1");
        // Asks the service again on each call, so the comparisons show what it now holds and not
        // what the repository returned for the action.
        const auto ids = [this, &ws](ItemList list) {
            std::vector<std::string> found;
            for (const Item& item : wait(_plans->items(ws, list)))
                found.push_back(item.id);
            return found;
        };
        wait(_plans->unplan(ws, QStringLiteral("u1")));
        QCOMPARE(ids(ItemList::plan), std::vector<std::string>{});
        QCOMPARE(ids(ItemList::library), std::vector<std::string>{"u1"});

        // Date and time are passed here because the item has lost its place on the plan; the
        // approval has to give it a new one.
        const auto event = wait(_plans->approve(ws, QStringLiteral("u1"), QStringLiteral("2026-03-04"),
                                                QStringLiteral("19:00"), {}, ApproveBodyVia::todayCard));
        QVERIFY(event.item.onPlan);
        QVERIFY(!event.item.removedAt);
        QVERIFY(!event.item.unplanned);
        QCOMPARE(ids(ItemList::plan), std::vector<std::string>{"u1"});
    }

    // Follows the pending token through five requests: none set, set, a refused connect, a
    // successful connect, and one after it. The header must be present on exactly the middle
    // three.
    void pendingConnectionHeader() {
        const QString ws = QStringLiteral("w1");
        const QString instagram = QStringLiteral("instagram");
        _server->setHandler([](const RecordedRequest& request) {
            if (request.path.endsWith("/options"))
                return ScriptedAnswer::json(200, R"({"options":[{"id":"page-1","label":"Kahve Durağı"}]})");
            return ScriptedAnswer::noContent();
        });
        QCOMPARE(wait(_connections->options(ws, instagram)).size(), size_t(1));
        _connections->pending = QStringLiteral("pend-1");
        wait(_connections->options(ws, instagram));
        // A queued answer is used before the handler is asked, so only the next request, the first
        // connect, is refused.
        _server->enqueue(ScriptedAnswer::error(409, "stale"));
        QVERIFY_THROWS_EXCEPTION(ApiFailure,
                                 wait(_connections->connect(ws, instagram, QStringLiteral("page-1"))));
        // A refused connect keeps the token, since the user can still choose again with it. Only a
        // connect that succeeds uses it up.
        QCOMPARE(_connections->pending, std::optional(QStringLiteral("pend-1")));
        wait(_connections->connect(ws, instagram, QStringLiteral("page-1")));
        QVERIFY(!_connections->pending);
        wait(_connections->options(ws, instagram));

        const auto& sent = _server->requests();
        QCOMPARE(sent.size(), size_t(5));
        QVERIFY(!sent[0].hasHeader("x-connection-pending"));
        QCOMPARE(sent[1].header("x-connection-pending"), QByteArray("pend-1"));
        QCOMPARE(sent[2].header("x-connection-pending"), QByteArray("pend-1"));
        QCOMPARE(sent[3].header("x-connection-pending"), QByteArray("pend-1"));
        QCOMPARE(sent[3].body, QByteArray(R"({"optionId":"page-1"})"));
        QVERIFY(!sent[4].hasHeader("x-connection-pending"));
    }

    void authorizeOpensTheConsentPage() {
        _server->setHandler([](const RecordedRequest&) {
            // No raw string here: moc reads the "//" in one as the start of a comment.
            return ScriptedAnswer::json(200, "{\"authorizeUrl\":\"https://consent.example/ig?state=s\"}");
        });
        QVERIFY(wait(_connections->authorize(QStringLiteral("w1"), QStringLiteral("instagram"))));
        QCOMPARE(_browser.opened.at(0), QUrl("https://consent.example/ig?state=s"));
        // The kind of client goes with the request for the address, before any page is opened.
        QCOMPARE(_server->requests().at(0).body, QByteArray(R"({"client":"desktop"})"));
        _browser.refuse = true;
        // The result is false when the browser does not open the page, even though the service
        // answered properly.
        QVERIFY(!wait(_connections->authorize(QStringLiteral("w1"), QStringLiteral("instagram"))));

        // An address the service sends that is not https never reaches the browser.
        _browser.refuse = false;
        _server->setHandler([](const RecordedRequest&) {
            return ScriptedAnswer::json(200, "{\"authorizeUrl\":\"file:///etc/passwd\"}");
        });
        QVERIFY(!wait(_connections->authorize(QStringLiteral("w1"), QStringLiteral("instagram"))));
        // The fake browser also records a page it refuses, so two entries stand for the accepted
        // and the refused attempt. The third address was turned down before it got there.
        QCOMPARE(_browser.opened.size(), size_t(2));
    }

    // A pending token from a link becomes a header only when it is plain token characters.
    void pendingTokenMustBePlain() {
        _server->setHandler(
            [](const RecordedRequest&) { return ScriptedAnswer::json(200, R"({"options":[]})"); });
        // The line break would end the header and start another one. The token is dropped as a
        // whole, not trimmed to its plain beginning "pend-1", and the request itself still goes
        // out without it.
        _connections->pending = QStringLiteral("pend-1\r\nX-Injected: 1");
        wait(_connections->options(QStringLiteral("w1"), QStringLiteral("instagram")));
        QVERIFY(!_server->requests().back().hasHeader("x-connection-pending"));
        QVERIFY(!_server->requests().back().hasHeader("x-injected"));
    }
};

// The event loop of a core application is all that the loopback server, the client and the waiting
// helpers need.
QTEST_GUILESS_MAIN(TestPlanRepository)
#include "test_plan_repository.moc"
