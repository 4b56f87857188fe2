// The demo service driven end to end by the app's own client, session and records.

#include "contract/brand_models.h"
#include "contract/domain/turkey_clock.h"
#include "contract/domain/turkey_time.h"
#include "contract/plan_models.h"
#include "demo_service_process.h"
#include "demo_session.h"
#include "fake_browser.h"
#include "memory_secure_store.h"
#include "repositories/auth_repository.h"
#include "repositories/connections_repository.h"
#include "repositories/plan_repository.h"
#include "repositories/render_queue.h"
#include "state/plan_store.h"
#include "test_browser.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <unistd.h>

using namespace std::chrono_literals;
using demo::scheme;
using demo::Session;
using demo::ws;

namespace {

// The failure an action ends with, as text, or "(no failure)".
template <class Action> QString failureOf(Action&& action) {
    // Only ApiFailure is turned into text. Any other exception passes through and fails the
    // running test, so a broken answer is not mistaken for an expected refusal.
    try {
        action();
    } catch (const ApiFailure& failure) {
        // The text holds the error code, the route's name and the HTTP status, as in
        // "ApiFailure(not_authenticated, auth.token, 401)". One comparison therefore checks all
        // three.
        return failure.toString();
    }
    return QStringLiteral("(no failure)");
}

// Dates are counted from the day in Turkey, not from the machine's own time zone, because the
// plan's dates are compared with this value.
QString today() {
    return TurkeyClock().today();
}

// A missing value becomes a visible word, so a failed comparison prints "(none)" instead of an
// empty text.
QString text(const std::optional<std::string>& value) {
    return QString::fromStdString(value.value_or("(none)"));
}

// Expects the error envelope: a body of {"error":{"code":"not_found"}} gives not_found. Use it
// only on answers that should be refusals, since a body without that code has no value to return.
QByteArray errorCodeOf(const BrowserAnswer& answer) {
    const auto object = JsonObject::parse(answer.body.toStdString());
    return QByteArray::fromStdString(std::string(object.value["error"]["code"].get_string().value()));
}

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each one gets a
// fresh service process with freshly seeded data and a session already signed in. Tests may change
// items, connections or settings without putting them back.
class TestDemoService : public QObject {
    Q_OBJECT

    QNetworkAccessManager _http;
    // The network manager above is shared by all tests and declared first, so it outlives the
    // sessions that use it.
    std::unique_ptr<DemoServiceProcess> _service;
    std::unique_ptr<Session> _s;

    // The status of a test control of the service this test started, with its token.
    int control(const QString& action, const QByteArray& body = {}) {
        // The token travels in a header of its own and has nothing to do with the signed-in user,
        // so a control also works while the session is expired or refused.
        const QByteArray token = _service->controlToken();
        return _s->raw("POST", QStringLiteral("/_demo/") + action, body, {{"X-Demo-Token", token}}).status;
    }

private Q_SLOTS:
    // Starts the service before the session, because the session needs the address the process
    // reports. The browser sign-in then leaves tokens in the session's store and the login link in
    // loginLink, which the tests read.
    void init() {
        _service = std::make_unique<DemoServiceProcess>();
        // A failed check returns here, before the session exists, and Qt Test then skips the test
        // function, which would otherwise use an empty _s.
        QVERIFY2(!_service->origin().isEmpty(), "the demo service did not start");
        _s = std::make_unique<Session>(_http, _service->origin());
        _s->signInThroughBrowser();
    }

    // The session goes first, as it talks to the process that is ended after it. Both resets are
    // harmless when init stopped early and left a pointer empty.
    void cleanup() {
        _s.reset();
        _service.reset();
    }

    void signInTokensAreSingleUseAndRotate() {
        QCOMPARE(_s->auth.status(), AuthStatus::signedIn);
        // loginLink is the link the browser sign-in handed back to the app. Its code is taken out
        // here to be offered once more.
        const QString code = QUrlQuery(_s->loginLink).queryItemValue(QStringLiteral("code"));

        // The code was spent by handleLink; a second exchange is refused.
        ApiRequest replay{.body = wire::toJson(AuthTokenBody{code.toStdString(), std::string(43, 'a')})};
        QCOMPARE(failureOf([&] { wait(_s->api.send(routes::authToken, replay)); }),
                 QStringLiteral("ApiFailure(not_authenticated, auth.token, 401)"));

        // Refreshing hands out a new pair; the old refresh token is then dead.
        const std::string oldRefresh = _s->store.values.at(AuthRepository::refreshKey).toStdString();
        // The request is built once and sent twice, so the second send carries exactly the refresh
        // token that the first one used up.
        const ApiRequest refresh{.body = wire::toJson(AuthRefreshBody{oldRefresh})};
        // This is a plain call, not one made by the auth repository. The test holds the new pair
        // itself and puts its access token into the raw requests below.
        const auto tokens = wait(_s->api.call<AuthTokens>(routes::authRefresh, refresh));
        QVERIFY(tokens.refreshToken != oldRefresh);
        QCOMPARE(tokens.userId, std::string("usr_ayse"));
        QCOMPARE(failureOf([&] { wait(_s->api.send(routes::authRefresh, refresh)); }),
                 QStringLiteral("ApiFailure(not_authenticated, auth.refresh, 401)"));

        // Sign-out revokes the session on the service.
        const QByteArray bearer = "Bearer " + QByteArray::fromStdString(tokens.accessToken);
        // The 200 shows that the new access token works, so the 401 further down can only come
        // from the sign-out in between.
        QCOMPARE(_s->raw("GET", QStringLiteral("/api/v1/me"), {}, {{"Authorization", bearer}}).status, 200);
        QCOMPARE(
            _s->raw("POST", QStringLiteral("/api/v1/auth/sign-out"), {}, {{"Authorization", bearer}}).status,
            204);
        const auto after = _s->raw("GET", QStringLiteral("/api/v1/me"), {}, {{"Authorization", bearer}});
        QCOMPARE(after.status, 401);
        QCOMPARE(errorCodeOf(after), QByteArray("not_authenticated"));
    }

    // Walks a second client through the sign-in by hand and stops before the app handles the link.
    // That leaves a code which nobody has exchanged yet.
    void signInRefusesAWrongVerifier() {
        Session other(_http, _service->origin());
        wait(other.auth.signIn());
        const BrowserAnswer start = other.web.get(other.externalBrowser.opened.back());
        // Follows the link on the start page that continues the sign-in. The answer is a redirect
        // whose Location header carries the code, which the next line reads without following it.
        const BrowserAnswer chosen =
            other.web.get(QUrl(other.origin + start.linkWithId(QStringLiteral("devam"))));
        const QString code = QUrlQuery(QUrl(QString::fromLatin1(chosen.location))).queryItemValue("code");
        // The code is fresh and unspent, so the made-up verifier is the only thing the service can
        // object to. It has 43 characters, the shortest length PKCE allows, so its length is no
        // reason to refuse it.
        ApiRequest wrong{.body = wire::toJson(AuthTokenBody{code.toStdString(), std::string(43, 'b')})};
        QCOMPARE(failureOf([&] { wait(other.api.send(routes::authToken, wrong)); }),
                 QStringLiteral("ApiFailure(not_authenticated, auth.token, 401)"));
    }

    // Reads what the app needs at its start, in one pass over the seeded data: the user, legal
    // documents, workspace, brand and catalogue. Apart from the accepted terms, it changes
    // nothing.
    void bootReads() {
        const Me me = _s->get<Me>(routes::meGet);
        QCOMPARE(me.displayName, std::optional<std::string>("Ayşe Demir"));
        QCOMPARE(me.workspaces.size(), size_t(1));
        const WorkspaceSummary& summary = me.workspaces.front();
        QCOMPARE(QString::fromStdString(summary.id), ws);
        QVERIFY(summary.onboardingCompletedAt && summary.planStartDate && !summary.deletionPending);

        // The newest terms are the one missing consent; accepting them fills the gap.
        const auto documents = _s->get<LegalDocumentList>(routes::legalDocuments).data;
        // The pair compares "is it terms" first and the date second. As false sorts before true,
        // terms of 2025 beat another kind of document dated 2026, and among several terms the
        // latest date wins.
        const auto newestTerms =
            std::max_element(documents.begin(), documents.end(), [](const auto& a, const auto& b) {
                return std::pair(a.kind == LegalDocumentKind::terms, a.effectiveDate) <
                       std::pair(b.kind == LegalDocumentKind::terms, b.effectiveDate);
            });
        // Reads the consents from the service on each call, so the same question can be asked
        // before and after accepting. A consent to older terms does not count, because the version
        // must match as well.
        const auto accepted = [&] {
            const auto consents = _s->get<ConsentList>(routes::meConsents).data;
            return std::any_of(consents.begin(), consents.end(), [&](const Consent& consent) {
                return consent.kind == ConsentKind::terms && consent.version == newestTerms->version;
            });
        };
        QVERIFY(!accepted());
        // Accepting names the document by its id, while the consent that results is found by kind
        // and version.
        const ApiRequest accept{.body = wire::toJson(AcceptLegalBody{{newestTerms->id}})};
        wait(_s->api.send(routes::meAcceptLegal, accept));
        QVERIFY(accepted());

        const Workspace workspace = _s->get<Workspace>(routes::workspaceGet, {{"ws", ws}});
        QCOMPARE(workspace.sectorId, std::string("cafe"));
        const BrandBundle brand = _s->get<BrandBundle>(routes::brandGet, {{"ws", ws}});
        QVERIFY(brand.kit && brand.identity);
        // The seed colour is optional, so text() lets a missing one fail the comparison with a
        // readable word.
        QCOMPARE(text(brand.kit->settledSeed), QStringLiteral("#7A4B2A"));
        QCOMPARE(QString::fromStdString(brand.identity->secondary), QStringLiteral("#E8C39E"));

        const auto platforms = _s->get<PlatformList>(routes::catalogPlatforms).data;
        // Collected into a map so that the order of the list does not matter here, while a
        // missing, extra or wrongly flagged platform still fails the comparison.
        std::map<std::string, bool> live;
        for (const Platform& platform : platforms)
            live[platform.id] = platform.live;
        QCOMPARE(live, (std::map<std::string, bool>{{"facebook", true},
                                                    {"instagram", true},
                                                    {"linkedin", false},
                                                    {"tiktok", false},
                                                    {"youtube", false}}));
        // Here the order does matter: Instagram has to be the first platform, as the ig_ keys
        // below are looked up in the formats of the first entry.
        const auto& instagram = platforms.front().formats;
        const auto aspectOf = [&](const char* key) {
            return std::find_if(instagram.begin(), instagram.end(),
                                [&](const auto& f) { return f.key == key; })
                ->aspect;
        };
        QCOMPARE(aspectOf("ig_post"), ContentFormatAspect::v45);
        QCOMPARE(aspectOf("ig_reel"), ContentFormatAspect::v916);
        QCOMPARE(aspectOf("ig_story"), ContentFormatAspect::v916);

        // The sector is the one the workspace has, cafe. Its posting times must cover both
        // weekends and weekdays.
        const SectorTimes times = _s->get<SectorTimes>(routes::catalogTimes, {{"sector", "cafe"}});
        QVERIFY(std::any_of(times.windows.begin(), times.windows.end(),
                            [](const TimeWindow& w) { return w.dayKind == TimeWindowDayKind::weekend; }));
        QVERIFY(std::any_of(times.windows.begin(), times.windows.end(),
                            [](const TimeWindow& w) { return w.dayKind == TimeWindowDayKind::weekday; }));

        const auto days = _s->get<SpecialDayList>(routes::catalogSpecialDays).data;
        // Looked up by its date, so the check does not depend on how the day is named or where it
        // stands in the list.
        const auto remembrance = std::find_if(
            days.begin(), days.end(), [](const SpecialDay& d) { return d.startDate == "2026-11-10"; });
        QVERIFY(remembrance != days.end());
        QCOMPARE(remembrance->tone, SpecialDayTone::respectfulNoSales);
    }

    // Checks that the seeded data has an example of each state the app's lists must show. Other
    // tests search these lists for a fitting item and rely on finding one, so a change to the seed
    // data shows up here first.
    void itemListsHoldEveryState() {
        const auto plan = _s->items(QStringLiteral("plan"));
        const auto library = _s->items(QStringLiteral("library"));
        const auto vitrin = _s->items(QStringLiteral("vitrin"));
        const auto sosyal = _s->items(QStringLiteral("sosyal"));
        // An item can be in more than one list, such as the plan and the library. The set counts
        // it once, so the range below is about distinct items.
        std::set<std::string> ids;
        for (const auto* list : {&plan, &library, &vitrin, &sosyal})
            for (const Item& item : *list)
                ids.insert(item.id);
        QVERIFY2(ids.size() >= 55 && ids.size() <= 70, qPrintable(QString::number(ids.size())));
        QVERIFY2(plan.size() > 20, "the plan is read over more than one page");

        const auto any = [](const std::vector<Item>& list, auto predicate) {
            return std::any_of(list.begin(), list.end(), predicate);
        };
        // Dates are written year first, as in 2026-11-10, so comparing them as text gives calendar
        // order. This one looks for an approved item whose day has already passed.
        QVERIFY(any(plan, [](const Item& i) { return i.done && i.date < today().toStdString(); }));
        QVERIFY(any(plan, [](const Item& i) { return !i.done && i.status == ItemStatus::ready; }));
        QVERIFY(any(plan, [](const Item& i) { return i.status == ItemStatus::draft; }));
        QVERIFY(any(plan, [](const Item& i) { return i.status == ItemStatus::idea; }));
        // An idea that is not on the plan must be found in the library, which therefore holds more
        // than what is planned.
        QVERIFY(any(library, [](const Item& i) { return i.status == ItemStatus::idea && !i.onPlan; }));
        QVERIFY(any(library, [](const Item& i) { return i.photoPath.has_value(); }));
        QVERIFY(any(vitrin, [](const Item& i) { return i.templateKey.has_value(); }));
        // The catalogue ends with 2027; from then on no template can be tied to a coming day.
        const auto days = _s->get<SpecialDayList>(routes::catalogSpecialDays).data;
        // Looks 90 days ahead, both ends included: on 1 August 2026 the window ends on 30 October
        // 2026.
        const bool dayComing = std::any_of(days.begin(), days.end(), [](const SpecialDay& d) {
            return d.startDate >= today().toStdString() && d.startDate <= addDays(today(), 90).toStdString();
        });
        // The two sides must agree. With a special day in the window some template must carry its
        // id, and without one no special template may.
        QCOMPARE(any(vitrin, [](const Item& i) { return i.special && i.specialDayId.has_value(); }),
                 dayComing);
        QVERIFY(any(sosyal, [](const Item& i) { return i.type == ItemType::reel; }));
        QVERIFY(any(sosyal, [](const Item& i) { return i.type == ItemType::story; }));
        // Sorted by date, then by time within a day. The strict comparison lets two items with the
        // same date and time follow each other in either order.
        QVERIFY(std::is_sorted(plan.begin(), plan.end(), [](const Item& a, const Item& b) {
            return std::pair(a.date, a.time) < std::pair(b.date, b.time);
        }));
    }

    // Each row is one request and the answer it must get. Rows with an empty code are successes,
    // for which no error code is checked.
    void accessKinds_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("public without token")
            << QByteArray("GET") << QStringLiteral("/api/v1/legal/documents") << false << 200 << QByteArray();
        QTest::newRow("session without token") << QByteArray("GET") << QStringLiteral("/api/v1/me") << false
                                               << 401 << QByteArray("not_authenticated");
        QTest::newRow("member without token")
            << QByteArray("GET") << QStringLiteral("/api/v1/workspaces/ws_kahve_duragi") << false << 401
            << QByteArray("not_authenticated");
        // Answered with the same 404 as an item that does not exist, so the answer does not say
        // whether there is such a workspace.
        QTest::newRow("another workspace")
            << QByteArray("GET") << QStringLiteral("/api/v1/workspaces/ws_other/brand") << true << 404
            << QByteArray("not_found");
        QTest::newRow("unknown item")
            << QByteArray("GET") << QStringLiteral("/api/v1/workspaces/ws_kahve_duragi/items/nope") << true
            << 404 << QByteArray("not_found");
        // The escaped slash has to stay inside the workspace's id. If the path were decoded before
        // it is split, this would become the brand route of the user's own workspace and answer
        // 200.
        QTest::newRow("slash in a value")
            << QByteArray("GET") << QStringLiteral("/api/v1/workspaces/ws_kahve_duragi%2Fbrand") << true
            << 404 << QByteArray("not_found");
        QTest::newRow("unknown route") << QByteArray("GET") << QStringLiteral("/api/v1/nothing") << true
                                       << 404 << QByteArray("not_found");
        // The path exists but not for this method, which gives 405 instead of the 404 of an
        // unknown path.
        QTest::newRow("wrong method") << QByteArray("DELETE") << QStringLiteral("/api/v1/me") << true << 405
                                      << QByteArray("bad_request");
        // The items route serves several lists, so leaving out which one is an input error and not
        // an empty answer.
        QTest::newRow("list name missing")
            << QByteArray("GET") << QStringLiteral("/api/v1/workspaces/ws_kahve_duragi/items") << true << 422
            << QByteArray("invalid_input");
    }
    void accessKinds() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(bool, withToken);
        QFETCH(int, status);
        QFETCH(QByteArray, code);
        // Without a token the header is left out altogether, so the row tests a missing header and
        // not an empty one.
        std::vector<std::pair<QByteArray, QByteArray>> headers;
        if (withToken)
            headers.push_back({"Authorization", _s->bearer()});
        const BrowserAnswer answer = _s->raw(method, path, {}, headers);
        QCOMPARE(answer.status, status);
        // Holds for every row, so refusals are JSON just like successes.
        QVERIFY(answer.contentType.startsWith("application/json"));
        if (!code.isEmpty())
            QCOMPARE(errorCodeOf(answer), code);
    }

    // Follows one item from approval to undo. Approving twice is harmless, while an undo must name
    // the event it takes back and works only once.
    void approveThenUndoWithTheEventId() {
        const auto plan = _s->items(QStringLiteral("plan"));
        // Takes a day after tomorrow, so the item's time cannot be over by the time it is
        // approved, whatever the hour of the run. Undated items never match, because an empty
        // optional is smaller than any date.
        const auto waiting = std::find_if(plan.begin(), plan.end(), [](const Item& i) {
            return !i.done && i.status == ItemStatus::ready && i.date > addDays(today(), 1).toStdString();
        });
        QVERIFY(waiting != plan.end());
        // The first two fields are the day and time to approve for. Left empty, they keep the slot
        // the item already has, which the date comparison below confirms.
        const ApiRequest approve{.path = Session::itemPath(waiting->id),
                                 .body = wire::toJson(ApproveBody{{}, {}, ApproveBodyVia::todayCard, {}})};
        const EventResult first = wait(_s->api.call<EventResult>(routes::itemsApprove, approve));
        QVERIFY(first.item.done && first.item.approvedAt);
        QCOMPARE(first.item.date, waiting->date);
        // The same approval again is the same event.
        QCOMPARE(wait(_s->api.call<EventResult>(routes::itemsApprove, approve)).eventId, first.eventId);

        const auto undo = [&](std::optional<std::int64_t> event) {
            const ApiRequest request{.path = Session::itemPath(waiting->id),
                                     .body = wire::toJson(UndoBody{event})};
            wait(_s->api.send(routes::itemsUnapprove, request));
        };
        // An event number that is not this approval's is refused, and the approval stays in place.
        // The undo with the right number would otherwise have nothing left to withdraw.
        QCOMPARE(failureOf([&] { undo(first.eventId + 100); }),
                 QStringLiteral("ApiFailure(undo_invalid, items.unapprove, 409)"));
        QCOMPARE(failureOf([&] { undo(first.eventId); }), QStringLiteral("(no failure)"));
        // Read again from the service, since the undo's own answer is not looked at. The item has
        // lost its approval but kept its time.
        const Item after = _s->item(waiting->id);
        QVERIFY(!after.done && !after.approvedAt);
        QCOMPARE(after.time, waiting->time);
        // Repeating the undo is an error, unlike repeating the approval: there is no approval
        // left, so the refusal is not_approved and no longer undo_invalid.
        QCOMPARE(failureOf([&] { undo(first.eventId); }),
                 QStringLiteral("ApiFailure(not_approved, items.unapprove, 409)"));
    }

    // Picks items in the states the rules depend on, tries each forbidden action on them, and then
    // shows that nothing changed and that allowed actions still go through.
    void planRules() {
        const auto plan = _s->items(QStringLiteral("plan"));
        // Returns a copy of the item as it was before any action, so it can later be compared with
        // what the service holds. The seed data must contain a match.
        const auto find = [&](auto predicate) { return *std::find_if(plan.begin(), plan.end(), predicate); };
        const std::string tomorrow = addDays(today(), 1).toStdString();
        const Item idea = find([](const Item& i) { return i.status == ItemStatus::idea; });
        const Item approved = find([&](const Item& i) { return i.done && i.date >= tomorrow; });
        // Ready, not yet approved and later than tomorrow, so that each refusal below comes from
        // the rule under test and not from the item's own state or time.
        const Item waiting = find([&](const Item& i) {
            return !i.done && i.status == ItemStatus::ready && i.type == ItemType::post && i.date > tomorrow;
        });
        // An approved post on a later day. Its date and time serve as the slot that is already
        // taken.
        const Item otherPost = find([&](const Item& i) {
            return i.id != waiting.id && i.type == ItemType::post && i.done && i.date > tomorrow;
        });
        // The day must be free when it is locked, because locking a day with content is itself
        // refused, as a case below shows. The lock has to be in place before the cases run.
        const QString farDay = addDays(today(), 40);
        wait(_s->api.send(routes::lockedDaysLock, ApiRequest{.path = {{"ws", ws}, {"date", farDay}}}));

        // Returns the action without running it, so that failureOf can run it later. The item, day
        // and time are captured by value because these parameters are gone by then.
        const auto approveAt = [&](const Item& item, std::optional<std::string> day,
                                   std::optional<std::string> time) {
            return [&, item, day, time] {
                const ApiRequest request{
                    .path = Session::itemPath(item.id),
                    .body = wire::toJson(ApproveBody{day, time, ApproveBodyVia::detail, {}})};
                wait(_s->api.send(routes::itemsApprove, request));
            };
        };
        // The same idea for routes that need only the item's path and no body. The route and the
        // item are copied into the action for the same reason.
        const auto itemRoute = [&](const ApiRoute& route, const Item& item) {
            return [&, route, item] {
                const ApiRequest request{.path = Session::itemPath(item.id)};
                wait(_s->api.send(route, request));
            };
        };
        // The name appears in the message when a case fails, and failure is the exact text that
        // failureOf must return.
        struct Case {
            const char* name;
            std::function<void()> action;
            QString failure;
        };
        // All cases work on the same plan. As each one is refused and changes nothing, their order
        // does not matter. The waiting item is ready and not an idea, which is why turning it into
        // a draft fails with not_idea.
        const std::vector<Case> cases{
            {"an idea", approveAt(idea, {}, {}), "ApiFailure(idea_not_approvable, items.approve, 409)"},
            {"a locked day", approveAt(waiting, farDay.toStdString(), "12:00"),
             "ApiFailure(day_locked, items.approve, 409)"},
            {"a taken slot", approveAt(waiting, otherPost.date, otherPost.time),
             "ApiFailure(slot_taken, items.approve, 409)"},
            {"a past time", approveAt(waiting, addDays(today(), -1).toStdString(), "12:00"),
             "ApiFailure(time_gone, items.approve, 409)"},
            {"unplanning an approved item", itemRoute(routes::itemsUnplan, approved),
             "ApiFailure(approved, items.unplan, 409)"},
            {"a draft turned into a draft", itemRoute(routes::itemsToDraft, waiting),
             "ApiFailure(not_idea, items.toDraft, 409)"},
            {"locking a day with content",
             [&] {
                 // The approved item's own date is used, so the day is certain to have content.
                 const ApiRequest request{
                     .path = {{"ws", ws}, {"date", QString::fromStdString(*approved.date)}}};
                 wait(_s->api.send(routes::lockedDaysLock, request));
             },
             "ApiFailure(day_has_content, lockedDays.lock, 409)"},
        };
        // The action appears a second time in the message and may run again there. Since a refusal
        // leaves the data alone, the second run gives the same text as the first.
        for (const Case& rule : cases)
            QVERIFY2(failureOf(rule.action) == rule.failure,
                     qPrintable(QStringLiteral("%1: %2").arg(rule.name, failureOf(rule.action))));

        // The refusals changed nothing, and a free time is accepted.
        QCOMPARE(_s->item(waiting.id), waiting);
        // The same item that was refused three times is accepted on a day that is neither locked
        // nor taken nor past.
        QCOMPARE(failureOf(approveAt(waiting, addDays(today(), 20).toStdString(), "12:00")),
                 QStringLiteral("(no failure)"));
        QCOMPARE(failureOf(itemRoute(routes::itemsToDraft, idea)), QStringLiteral("(no failure)"));
        QCOMPARE(_s->item(idea.id).status, ItemStatus::draft);
        // Exactly one locked day is left, the one locked at the start, so the refused lock left no
        // entry behind.
        QCOMPARE(_s->get<LockedDayList>(routes::lockedDaysList, {{"ws", ws}}).data,
                 std::vector<std::string>{farDay.toStdString()});
    }

    // Shows that an idempotency key ties a request to its first answer: a repeat adds nothing, and
    // the key cannot be used again for something else.
    void addWithAKeyAnswersItsReplay() {
        // Made once, outside the lambda, so that every add below is sent with the same key.
        const QString key = newActionKey();
        const auto add = [&](const char* kind) {
            const ApiRequest request{
                .path = {{"ws", ws}},
                .body = OrderedJson{{"kind", kind}, {"date", addDays(today(), 2).toStdString()}},
                .key = key};
            return wait(_s->api.call<ItemResult>(routes::itemsAdd, request)).item;
        };
        // Counted before the first add. After two equal requests the library must be longer by one
        // and not by two.
        const size_t before = _s->items(QStringLiteral("library")).size();
        const Item added = add("story");
        QCOMPARE(added.type, ItemType::story);
        QCOMPARE(added.status, ItemStatus::draft);
        QCOMPARE(added.date, std::optional(addDays(today(), 2).toStdString()));
        // Same key and same body: the whole item comes back as it was, id included.
        QCOMPARE(add("story"), added);
        QCOMPARE(_s->items(QStringLiteral("library")).size(), before + 1);
        // Same key but another kind, so the body no longer matches the first request. It is
        // refused instead of answered with the story.
        QCOMPARE(failureOf([&] { add("reel"); }),
                 QStringLiteral("ApiFailure(idempotency_conflict, items.add, 409)"));

        // Sent raw, with the bearer token but no key. The 400 is therefore about the missing key
        // and not about the sign-in.
        const BrowserAnswer withoutKey =
            _s->raw("POST", QStringLiteral("/api/v1/workspaces/ws_kahve_duragi/items"), "{\"kind\":\"post\"}",
                    {{"Authorization", _s->bearer()}});
        QCOMPARE(withoutKey.status, 400);
        QCOMPARE(errorCodeOf(withoutKey), QByteArray("idempotency_key_required"));
    }

    // Takes a one-time code from the app's session into a web session, then does by hand what the
    // render page does: open the page, store the picture and sign out.
    void handoffSignsTheRenderPageIn() {
        const auto plan = _s->items(QStringLiteral("plan"));
        // A post without a picture, so the media id found at the end can only come from the upload
        // in this test.
        const Item post = *std::find_if(plan.begin(), plan.end(), [](const Item& i) {
            return i.type == ItemType::post && i.status != ItemStatus::idea && !i.mediaAssetId;
        });
        const QString renderPath = QStringLiteral("/render/") + QString::fromStdString(post.id);
        // Nothing has signed the browser in yet. The app's own session does not count for pages.
        QCOMPARE(_s->raw("GET", renderPath).status, 401);

        // The app asks for the code with its own session, and opening the URL made from it signs
        // the browser in and redirects to the page. Later raw requests without a bearer token use
        // that web session.
        const HandoffResult handoff = wait(_s->auth.createHandoff());
        const QUrl url = _s->auth.handoffUrl(QString::fromStdString(handoff.code), renderPath);
        const BrowserAnswer signedIn = _s->web.get(url);
        QCOMPARE(signedIn.status, 302);
        QCOMPARE(signedIn.location, renderPath.toLatin1());
        QCOMPARE(_s->web.get(url).status, 401); // one use only

        // The second use of the code failed, but the session opened by the first use still holds.
        const BrowserAnswer page = _s->raw("GET", renderPath);
        QCOMPARE(page.status, 200);
        QVERIFY(page.contentType.startsWith("text/html"));
        QVERIFY(page.body.contains("QuorvanelRender") && page.body.contains("render:ok"));
        QVERIFY(page.body.contains(QByteArray::fromStdString(post.title)));

        // What the page's script does once it has drawn: store the picture as the item's media.
        const QByteArray png = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQV"
                                                      "R42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
        // The picture is sent as base64 inside JSON together with its type. Both are checked on
        // the way back: the media address must answer with the same type and the same bytes.
        const BrowserAnswer stored = _s->raw("POST",
                                             QStringLiteral("/web-api/items/") +
                                                 QString::fromStdString(post.id) + QStringLiteral("/media"),
                                             "{\"mime\":\"image/png\",\"data\":\"" + png.toBase64() + "\"}");
        QCOMPARE(stored.status, 200);
        const Item drawn = _s->item(post.id);
        // The upload gives the item a media id, which is also the last part of the picture's
        // address.
        QVERIFY(drawn.mediaAssetId && drawn.mediaAssetId != post.mediaAssetId);
        const BrowserAnswer picture = _s->raw("GET", QStringLiteral("/media/") + text(drawn.mediaAssetId));
        QCOMPARE(picture.contentType, QByteArray("image/png"));
        QCOMPARE(picture.body, png);

        // The page's own sign-out ends the web session; the app's session stays.
        QCOMPARE(_s->raw("POST", QStringLiteral("/api/v1/auth/sign-out")).status, 204);
        QCOMPARE(_s->raw("GET", renderPath).status, 401);
        QCOMPARE(_s->get<Me>(routes::meGet).userId, std::string("usr_ayse"));
    }

    void handoffNextStaysOnTheService_data() {
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("status");
        QTest::newRow("page with query") << QStringLiteral("/sosyal?film=1") << 302;
        // It begins with a slash like a local path, but a browser reads two slashes as the start
        // of another host's address. Checking only the first character would let it through.
        QTest::newRow("another host") << QStringLiteral("//elsewhere.example/x") << 400;
        QTest::newRow("absolute address") << QStringLiteral("https://elsewhere.example/") << 400;
        // Has no leading slash, so it is refused even though it names no other host.
        QTest::newRow("relative path") << QStringLiteral("rehber") << 400;
    }
    // The hand-off code is valid in every row, so the answer depends on the target alone. A
    // refused target gets 400 and no redirect.
    void handoffNextStaysOnTheService() {
        QFETCH(QString, next);
        QFETCH(int, status);
        const HandoffResult handoff = wait(_s->auth.createHandoff());
        const BrowserAnswer answer =
            _s->web.get(_s->auth.handoffUrl(QString::fromStdString(handoff.code), next));
        QCOMPARE(answer.status, status);
        if (status == 302) {
            // The Location header may be percent-encoded, so it is decoded before it is compared
            // with the plain text of the row.
            QCOMPARE(QUrl::fromEncoded(answer.location).toString(), next);
            // Opens the target as well, which shows that the page, query included, is served after
            // the hand-off.
            QCOMPARE(_s->web.get(QUrl(_s->origin + next)).status, 200);
        }
    }

    void studioEdits_data() {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QByteArray>("origin"); // "self" stands for the service's own origin
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("caption") << true << QByteArray() << QByteArray("{\"caption\":\"Yeni açıklama\"}")
                                 << 200 << QByteArray();
        QTest::newRow("title from the page")
            << true << QByteArray("self") << QByteArray("{\"title\":\"Yeni\"}") << 200 << QByteArray();
        // The browser is signed in and the body is fine, so the refusal comes from the Origin
        // header alone. The rows with an empty origin send no such header.
        QTest::newRow("another site")
            << true << QByteArray("http://elsewhere.example") << QByteArray("{\"title\":\"Yeni\"}") << 403
            << QByteArray("forbidden_origin");
        QTest::newRow("empty title") << true << QByteArray() << QByteArray("{\"title\":\"\"}") << 422
                                     << QByteArray("title_required");
        // The date is well formed and only the hour is out of range, so the time must be checked
        // as a clock time and not just for its shape.
        QTest::newRow("no such time")
            << true << QByteArray() << QByteArray("{\"date\":\"2030-01-02\",\"time\":\"25:00\"}") << 422
            << QByteArray("invalid_input");
        QTest::newRow("no web session") << false << QByteArray() << QByteArray("{\"title\":\"Yeni\"}") << 401
                                        << QByteArray("not_authenticated");
    }
    // Sends one edit as the studio page would and then reads the item through the app's API, so
    // the check does not rest on the edit's answer alone.
    void studioEdits() {
        QFETCH(bool, signedIn);
        QFETCH(QByteArray, origin);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QByteArray, code);
        const Item item = _s->items(QStringLiteral("library")).front();
        const QString id = QString::fromStdString(item.id);
        // A hand-off to the item's studio page opens the web session. The page is then loaded
        // once, so a failed hand-off is noticed here and not as a refused edit.
        if (signedIn) {
            const HandoffResult handoff = wait(_s->auth.createHandoff());
            _s->web.get(
                _s->auth.handoffUrl(QString::fromStdString(handoff.code), QStringLiteral("/studyo/") + id));
            QCOMPARE(_s->raw("GET", QStringLiteral("/studyo/") + id).status, 200);
        }
        std::vector<std::pair<QByteArray, QByteArray>> headers;
        // The service's port is known only at run time, so the row says "self" and the real origin
        // is filled in here.
        if (!origin.isEmpty())
            headers.push_back({"Origin", origin == "self" ? _s->origin.toLatin1() : origin});
        const BrowserAnswer answer = _s->raw("POST", QStringLiteral("/web-api/items/") + id, body, headers);
        QCOMPARE(answer.status, status);
        if (status != 200) {
            QCOMPARE(errorCodeOf(answer), code);
            // Compares the whole item, so a refused edit must not have stored any part of what was
            // sent.
            QCOMPARE(_s->item(item.id), item);
        } else {
            // An accepted edit must make a difference, so the texts in the rows have to differ
            // from the seeded ones.
            QVERIFY(_s->item(item.id) != item);
        }
    }

    // Goes through a provider's consent, the choice of an account, connecting and disconnecting.
    // The pending value from the consent ties these steps together: it is needed both to list the
    // accounts and to connect one.
    void connectionFlowUpToConnect() {
        // Plays the user: asks for the consent address, opens the page, follows the link for the
        // decision and returns the query of the callback. When a step fails it returns an empty
        // query, so the comparisons below fail with a readable difference.
        const auto consent = [&](const char* provider, const char* decision) {
            const ApiRequest request{.path = {{"ws", ws}, {"provider", provider}},
                                     .body = wire::toJson(AuthorizeBody{})};
            const auto result = wait(_s->api.call<AuthorizeResult>(routes::connectionsAuthorize, request));
            const BrowserAnswer page = _s->web.get(QUrl(QString::fromStdString(result.authorizeUrl)));
            if (page.status != 200)
                return QUrlQuery();
            const BrowserAnswer back =
                _s->web.get(QUrl(_s->origin + page.linkWithId(QString::fromLatin1(decision))));
            const QUrl link(QString::fromLatin1(back.location));
            // Only a redirect to the app's own scheme and callback host counts. Any other target
            // is treated as no answer.
            return link.scheme() == scheme && link.host() == QLatin1String("connection-callback")
                       ? QUrlQuery(link)
                       : QUrlQuery();
        };
        // For Instagram, consent is not yet a connection: the callback reports that an account has
        // to be picked and brings the pending value for it.
        const QUrlQuery picked = consent("instagram", "izin-ver");
        QCOMPARE(picked.queryItemValue("baglanti"), QStringLiteral("instagram"));
        QCOMPARE(picked.queryItemValue("durum"), QStringLiteral("sec"));
        // Fully decoded, because the value goes into a header next, where percent escapes would be
        // taken literally.
        const QByteArray pending = picked.queryItemValue("pending", QUrl::FullyDecoded).toLatin1();
        QVERIFY(!pending.isEmpty());

        const PathValues instagram{{"ws", ws}, {"provider", "instagram"}};
        // The same request without the header is refused, so the service does not fall back to the
        // latest consent.
        const ApiRequest withoutHeader{.path = instagram};
        QCOMPARE(failureOf([&] { wait(_s->api.send(routes::connectionsOptions, withoutHeader)); }),
                 QStringLiteral("ApiFailure(bad_request, connections.options, 400)"));
        const ApiRequest options{.path = instagram, .headers = {{"X-Connection-Pending", pending}}};
        const auto offered = wait(_s->api.call<PickOptionList>(routes::connectionsOptions, options)).options;
        QVERIFY(offered.size() >= 1);

        // Connects the first account offered. The request is kept, as it is sent again unchanged
        // after the disconnect.
        const ApiRequest connect{.path = instagram,
                                 .body = wire::toJson(ConnectBody{offered.front().id}),
                                 .headers = {{"X-Connection-Pending", pending}}};
        wait(_s->api.send(routes::connectionsConnect, connect));
        const auto cards = _s->get<ConnectionCardList>(routes::connectionsList, {{"ws", ws}}).data;
        // There is a card for each provider, connected or not. A connection shows by its id, which
        // is why later checks look at connectionId and not at the number of cards.
        QCOMPARE(cards.size(), size_t(4));
        QCOMPARE(cards.front().provider, ConnectionCardProvider::instagram);
        QVERIFY(cards.front().connectionId);
        QCOMPARE(cards.front().account, std::optional(offered.front().label));
        QCOMPARE(cards.front().status, std::optional(ConnectionCardStatus::active));

        // Canva has no account to pick and is connected as soon as consent is given. Refusing
        // Facebook's consent comes back to the app as an answer too, and not as an error.
        QCOMPARE(consent("canva", "izin-ver").queryItemValue("durum"), QStringLiteral("baglandi"));
        QCOMPARE(consent("facebook", "vazgec").queryItemValue("durum"), QStringLiteral("iptal"));

        const ApiRequest disconnect{.path = instagram};
        wait(_s->api.send(routes::connectionsDisconnect, disconnect));
        const auto after = _s->get<ConnectionCardList>(routes::connectionsList, {{"ws", ws}}).data;
        // The card is still there after disconnecting and has only lost its connection id.
        QVERIFY(!after.front().connectionId);
        QVERIFY(after.back().connectionId); // Canva stayed

        // The consent was spent on the ended connection; connecting again needs a new one.
        QCOMPARE(failureOf([&] { wait(_s->api.send(routes::connectionsConnect, connect)); }),
                 QStringLiteral("ApiFailure(invalid_reference, connections.connect, 409)"));
        // The refused attempt must not have brought the connection back.
        QVERIFY(
            !_s->get<ConnectionCardList>(routes::connectionsList, {{"ws", ws}}).data.front().connectionId);
    }

    // Runs the controls one after another on a single service. The order counts, since each
    // setting lasts until it is used up, set back or cleared by the reset at the end.
    void testControls() {
        // A count of one spends the failure on the next call. The first read shows that the client
        // passes this error on, and the second shows that it is gone.
        QCOMPARE(control("fail", "{\"route\":\"me.get\",\"code\":\"upstream_error\",\"count\":1}"), 204);
        QCOMPARE(failureOf([&] { _s->get<Me>(routes::meGet); }),
                 QStringLiteral("ApiFailure(upstream_error, me.get, 502)"));
        QCOMPARE(failureOf([&] { _s->get<Me>(routes::meGet); }), QStringLiteral("(no failure)"));

        // An expired token is refused once; the session refreshes and the call goes through.
        const QString access = _s->store.values.at(AuthRepository::accessKey);
        QCOMPARE(control("expire-access"), 204);
        QCOMPARE(failureOf([&] { _s->get<Me>(routes::meGet); }), QStringLiteral("(no failure)"));
        QVERIFY(_s->store.values.at(AuthRepository::accessKey) != access);

        // A stalled read is timed out by the client and repeated.
        QCOMPARE(control("stall", "{\"route\":\"lockedDays.list\",\"count\":1}"), 204);
        QCOMPARE(failureOf([&] {
                     _s->get<LockedDayList>(routes::lockedDaysList, {{"ws", ws}});
                 }),
                 QStringLiteral("(no failure)"));

        QCOMPARE(control("latency", "{\"ms\":300}"), 204);
        QElapsedTimer clock;
        clock.start();
        _s->get<Me>(routes::meGet);
        // Only the lower bound is checked, because a slow machine may take longer. The delay is
        // then set back to zero so that it does not slow the calls below.
        QVERIFY(clock.elapsed() >= 300);
        QCOMPARE(control("latency", "{\"ms\":0}"), 204);

        // Affects a user who is already signed in: the next read is refused, and the client's auth
        // status follows from that error.
        QCOMPARE(control("invite-only", "{\"on\":true}"), 204);
        QCOMPARE(failureOf([&] { _s->get<Me>(routes::meGet); }),
                 QStringLiteral("ApiFailure(invite_only, me.get, 403)"));
        QCOMPARE(_s->auth.status(), AuthStatus::inviteOnly);

        // A reset seeds everything again, here for a user without a workspace.
        QCOMPARE(control("reset", "{\"user\":\"no-workspace\"}"), 204);
        QVERIFY(_s->get<Me>(routes::meGet).workspaces.empty());
    }

    void controlsNeedTheRunToken_data() {
        QTest::addColumn<QByteArray>("token"); // "run" stands for the token of this run
        QTest::addColumn<int>("status");
        QTest::newRow("no token") << QByteArray() << 403;
        // As long as a real-looking token but with other content, so it is refused for its value.
        // Both refusals give the same 403.
        QTest::newRow("wrong token") << QByteArray(43, 'A') << 403;
        QTest::newRow("the run's token") << QByteArray("run") << 204;
    }
    void controlsNeedTheRunToken() {
        QFETCH(QByteArray, token);
        QFETCH(int, status);
        std::vector<std::pair<QByteArray, QByteArray>> headers;
        if (!token.isEmpty())
            headers.push_back({"X-Demo-Token", token == "run" ? _service->controlToken() : token});
        // Tries to make the next me.get fail. Its effect can be seen from outside, which the last
        // check of this test uses.
        const BrowserAnswer answer = _s->raw("POST", QStringLiteral("/_demo/fail"),
                                             R"({"route":"me.get","code":"upstream_error"})", headers);
        QCOMPARE(answer.status, status);
        if (status == 403)
            QCOMPARE(errorCodeOf(answer), QByteArray("forbidden"));
        // Shows what the control did, beyond its status: with the run's token the read fails as
        // ordered, and after a refused control it works as usual.
        QCOMPARE(failureOf([&] { _s->get<Me>(routes::meGet); }),
                 status == 204 ? QStringLiteral("ApiFailure(upstream_error, me.get, 502)")
                               : QStringLiteral("(no failure)"));
    }

    // Each request is refused with the error envelope, and the service answers the next one.
    void badRequestsGetAnEnvelope_data() {
        QTest::addColumn<QByteArray>("throwIn"); // a route told to throw first, by the test controls
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("code");
        const QString tokenRoute = QStringLiteral("/api/v1/auth/token");
        // The depth includes the outer object, so nested(33) is one object around 32 arrays and
        // nested(32) is one object around 31.
        const auto nested = [](int depth) {
            return "{\"authCode\":" + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + "}";
        };
        // Exactly 1 MiB, or 1048576 bytes. The JSON wrapped around it in the first size row takes
        // that body over the cap.
        const QByteArray mib(1024 * 1024, 'a');
        QTest::newRow("handler throws")
            << QByteArray("me.get") << QByteArray("GET") << QStringLiteral("/api/v1/me") << QByteArray()
            << 500 << QByteArray("internal");
        QTest::newRow("body over 1 MiB")
            << QByteArray() << QByteArray("POST") << tokenRoute << "{\"authCode\":\"" + mib + "\"}" << 413
            << QByteArray("payload_too_large");
        QTest::newRow("nested 33 deep") << QByteArray() << QByteArray("POST") << tokenRoute << nested(33)
                                        << 400 << QByteArray("bad_request");
        // Just within the cap, the route's own checks answer.
        QTest::newRow("nested 32 deep") << QByteArray() << QByteArray("POST") << tokenRoute << nested(32)
                                        << 422 << QByteArray("invalid_input");
        // The string starts with an escaped quote, followed by 40 brackets. A depth count that
        // took this quote for the end of the string would see 40 levels and answer 400. The 401
        // shows that the body was read and its code looked up.
        QTest::newRow("brackets inside strings")
            << QByteArray() << QByteArray("POST") << tokenRoute
            << "{\"authCode\":\"\\\"" + QByteArray(40, '[') + "\",\"codeVerifier\":\"x\"}" << 401
            << QByteArray("not_authenticated");
        // A picture travels as base64 in JSON: its page may send more than the general cap.
        QTest::newRow("picture of 2 MiB")
            << QByteArray() << QByteArray("POST") << QStringLiteral("/web-api/items/itm_1/media") << mib + mib
            << 401 << QByteArray("not_authenticated");
        QTest::newRow("picture of 13 MiB")
            << QByteArray() << QByteArray("POST") << QStringLiteral("/web-api/items/itm_1/media")
            << mib.repeated(13) << 413 << QByteArray("payload_too_large");
    }
    void badRequestsGetAnEnvelope() {
        QFETCH(QByteArray, throwIn);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QByteArray, code);
        // Must come before the request, as it prepares the route to throw when it is called.
        if (!throwIn.isEmpty())
            QCOMPARE(control("throw", "{\"route\":\"" + throwIn + "\"}"), 204);
        // The bearer token goes with every row. It does not open the page routes, where the 2 MiB
        // picture still gets 401 for want of a web session.
        const BrowserAnswer answer = _s->raw(method, path, body, {{"Authorization", _s->bearer()}});
        QCOMPARE(answer.status, status);
        QVERIFY(answer.contentType.startsWith("application/json"));
        QCOMPARE(errorCodeOf(answer), code);
        const auto envelope = JsonObject::parse(answer.body.toStdString());
        // Every refusal carries a request id with this prefix, even the one for a handler that
        // threw.
        QVERIFY(envelope.value["error"]["requestId"].get_string().value().starts_with("req_"));
        // An ordinary read must work right after the refusal. For the thrown error this also shows
        // that it happened only once.
        QCOMPARE(failureOf([&] { _s->get<Me>(routes::meGet); }), QStringLiteral("(no failure)"));
    }

    // A body over the cap is refused from the request's head, before any of it is read: here the
    // head declares far more than is ever sent, and the refusal comes at once. On a connection kept
    // open, the bytes of a body are never taken for a head.
    void overLongBodiesAreRefusedFromTheHead_data() {
        QTest::addColumn<QList<QByteArray>>("requests"); // on one connection, each once the last is answered
        QTest::addColumn<QList<QByteArray>>("statuses");
        QTest::addColumn<QByteArray>("code"); // of the last answer
        // The start of a head without its closing blank line, so each row can add its own length
        // header and then end the head.
        const QByteArray token = "POST /api/v1/auth/token HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        QTest::newRow("a gibibyte declared")
            << QList<QByteArray>{token + "Content-Length: 1073741824\r\n\r\n{\"authCode\""}
            << QList<QByteArray>{"413"} << QByteArray("payload_too_large");
        // 1048577 is 1048576 plus one, the smallest length that must be refused. The header's name
        // is in lower case, as HTTP header names are matched without regard to case.
        QTest::newRow("one byte over the cap")
            << QList<QByteArray>{token + "content-length: 1048577\r\n\r\n{"} << QList<QByteArray>{"413"}
            << QByteArray("payload_too_large");
        // 13 times 1048576 is 13631488. The picture route has a higher cap than the others, and
        // this length is over that one too.
        QTest::newRow("picture of 13 MiB declared")
            << QList<QByteArray>{"POST /web-api/items/itm_1/media?x=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 "Content-Length: 13631488\r\n\r\n{"}
            << QList<QByteArray>{"413"} << QByteArray("payload_too_large");
        // A chunked body has no total length in its head, so the cap cannot be checked in advance.
        // The service asks for a length with 411 instead of reading on.
        QTest::newRow("length not declared up front")
            << QList<QByteArray>{token + "Transfer-Encoding: chunked\r\n\r\n100000\r\n{"}
            << QList<QByteArray>{"411"} << QByteArray("bad_request");
        // The first body looks like a head that asks too much; it is a body, answered as one.
        const QByteArray body = "\r\n\r\nPOST / HTTP/1.1\r\nContent-Length: 9999999\r\n\r\n";
        // The first request declares its true length and gets 400 for a body that is not JSON.
        // Taken for a head, its text would give 413 instead. The second request then declares
        // 2000000 bytes, over the cap of 1048576, and must be judged by its own head.
        QTest::newRow("second request of a connection")
            << QList<QByteArray>{token + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                                     body,
                                 token + "Content-Length: 2000000\r\n\r\n{"}
            << QList<QByteArray>{"400", "413"} << QByteArray("payload_too_large");
    }
    void overLongBodiesAreRefusedFromTheHead() {
        QFETCH(QList<QByteArray>, requests);
        QFETCH(QList<QByteArray>, statuses);
        QFETCH(QByteArray, code);
        const QUrl origin(_service->origin());
        // A bare socket is used because these requests declare more than they send, which an
        // ordinary HTTP client would not do.
        QTcpSocket socket;
        socket.connectToHost(origin.host(), static_cast<quint16>(origin.port()));
        QVERIFY(socket.waitForConnected(5000));
        QByteArray answers;
        for (qsizetype n = 0; n < requests.size(); ++n) {
            socket.write(requests[n]);
            // The condition is evaluated again and again until it holds. Each time it appends what
            // has arrived since, so nothing is read twice. It waits for one more error body than
            // before, so the next request is written only after the last was answered.
            QTRY_VERIFY_WITH_TIMEOUT((answers += socket.readAll()).count("\"error\"") == n + 1, 5000);
        }
        QList<QByteArray> seen; // each answer's status; the next follows right after a body
        // "HTTP/1.1 " is nine characters long, so the three characters after it are the status:
        // "HTTP/1.1 413" gives 413.
        for (qsizetype at = answers.indexOf("HTTP/1.1 "); at >= 0; at = answers.indexOf("HTTP/1.1 ", at + 1))
            seen << answers.mid(at + 9, 3);
        QCOMPARE(seen, statuses);
        // Cuts off the earlier answers, so the code is looked for in the last one only.
        const QByteArray last = answers.mid(answers.lastIndexOf("HTTP/1.1 "));
        QVERIFY2(last.contains("\"code\":\"" + code + "\""), answers.constData());
        QCOMPARE(failureOf([&] { _s->get<Me>(routes::meGet); }), QStringLiteral("(no failure)"));
    }

    // The list of secrets seen keeps the newest thousand, however often anyone calls a public route.
    void secretsSeenStayBounded() {
        // Pads the number with zeros to 42 digits after the "v", 43 characters in all, so every
        // verifier is different and has the length of a real one.
        const auto verifier = [](int n) { return QStringLiteral("v%1").arg(n, 42, 10, QLatin1Char('0')); };
        // Each call is refused, yet its verifier must still be listed below, so the service notes
        // secrets from failed exchanges too.
        for (int n = 0; n < 1100; ++n) {
            const QByteArray body =
                "{\"authCode\":\"nope\",\"codeVerifier\":\"" + verifier(n).toLatin1() + "\"}";
            QCOMPARE(_s->raw("POST", QStringLiteral("/api/v1/auth/token"), body).status, 401);
        }
        // Sent raw and not through control(), which returns only the status, while this test needs
        // the body.
        const BrowserAnswer answer = _s->raw("POST", QStringLiteral("/_demo/secrets"), {},
                                             {{"X-Demo-Token", _service->controlToken()}});
        QCOMPARE(answer.status, 200);
        const OrderedJson secrets = OrderedJson::parse(answer.body.toStdString());
        std::set<QString> seen;
        for (const auto& value : secrets.at("values"))
            seen.insert(QString::fromStdString(value.get<std::string>()));
        // Collected in a set, so a value listed twice would bring the count below a thousand.
        QCOMPARE(seen.size(), size_t(1000));
        QVERIFY(seen.contains(verifier(1099)));
        // Of 1100 different verifiers at least the first hundred, 0 to 99, cannot fit in a
        // thousand places. Number 99 is the last of these, so it must be gone while 1099, the
        // newest, is still there.
        QVERIFY(!seen.contains(verifier(99)));
    }

    // The control token is in a file only this user can read, and nowhere in the service's output.
    void controlTokenIsTheUsersOnly() {
        QVERIFY(!_service->controlToken().isEmpty());
        const QFileInfo file(_service->tokenFile());
        QCOMPARE(file.ownerId(), static_cast<uint>(getuid()));
        // Qt also reports what the current user may do, which repeats the owner's rights here.
        // With those two flags removed, exactly read and write for the owner must remain, and
        // nothing for the group or others.
        QCOMPARE(file.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!_service->firstLine().contains(QString::fromLatin1(_service->controlToken())));
    }

    // With lifetimes of two seconds: a sign-in left at its start page, and a page's session.
    void startedSignInsAndPageSessionsExpire() {
        // Lifetimes are set when the process starts, so this test needs a service of its own next
        // to the one from init.
        DemoServiceProcess service({QStringLiteral("--sign-in-lifetime"), QStringLiteral("2"),
                                    QStringLiteral("--web-session-lifetime"), QStringLiteral("2")});
        QVERIFY(!service.origin().isEmpty());
        Session session(_http, service.origin());
        session.signInThroughBrowser();
        const QString page = QStringLiteral("/sosyal");
        const QString studio = QStringLiteral("/studyo/") +
                               QString::fromStdString(session.items(QStringLiteral("library")).front().id);
        // Opens a new web session from the app's session. It is called again after the wait, when
        // the first web session has run out.
        const auto signPageIn = [&] {
            const HandoffResult handoff = wait(session.auth.createHandoff());
            session.web.get(session.auth.handoffUrl(QString::fromStdString(handoff.code), page));
        };
        signPageIn();
        // The page works before the wait, so the 401 after it is due to the time passed.
        QCOMPARE(session.raw("GET", studio).status, 200);

        Session other(_http, service.origin());
        wait(other.auth.signIn());
        const BrowserAnswer start = other.web.get(other.externalBrowser.opened.back());
        // The address is prepared but not opened, which leaves this sign-in waiting at its start
        // page.
        const QUrl chosen(other.origin + start.linkWithId(QStringLiteral("devam")));

        // Half a second more than the two-second lifetimes, as a margin. Qt's event loop keeps
        // running during the wait.
        QTest::qWait(2500);
        QCOMPARE(other.web.get(chosen).status, 400);
        QCOMPARE(session.raw("GET", studio).status, 401);
        // The app's own session is not bound by the web session's lifetime, so it can still hand
        // off and open the page again.
        signPageIn();
        QCOMPARE(session.raw("GET", studio).status, 200);
    }

    // Puts the app's real repositories, render queue and plan store on top of the service. It
    // follows one approval through to the stored picture and then takes it back.
    void planViewModelOverTheService() {
        PlanRepository plans(_s->api);
        ConnectionsRepository connections(_s->api, _s->externalBrowser);
        // Created before the store, which is given the queue and both repositories, and so
        // destroyed after it.
        RenderQueue render(_s->auth, plans, 10s, 100ms);
        PlanStore plan(TurkeyClock(), connections, plans, render);
        // Opening loads everything the checks below look at, from the items to the special days,
        // so it has to finish first.
        wait(plan.open(_s->get<Workspace>(routes::workspaceGet, {{"ws", ws}})));
        QCOMPARE(plan.phase(), LoadPhase::ready);
        QVERIFY(!plan.planItems().empty() && !plan.libraryItems().empty());
        QVERIFY(!plan.vitrinItems().empty() && !plan.sosyalItems().empty());
        QCOMPARE(plan.cards().size(), size_t(4));
        QCOMPARE(plan.platforms().size(), size_t(5));
        QVERIFY(plan.brand() && plan.times() && !plan.specialDays().empty());
        QVERIFY(!plan.slots().empty());

        // Approving starts a picture job; here the test plays the render page the job mounts.
        const auto& items = plan.planItems();
        // Copied out of the list, because approving changes the store's own item, as the byId
        // check shows, while the test still needs the original id.
        const Item waiting = *std::find_if(items.begin(), items.end(), [](const Item& i) {
            return !i.done && i.status == ItemStatus::ready && i.type == ItemType::post &&
                   i.date > addDays(today(), 1).toStdString();
        });
        std::optional<RenderJob> job;
        // Connected before the approval so that the job's start is not missed. The job is copied,
        // since the queue may have moved on by the time the test looks at it.
        QObject::connect(&render, &RenderQueue::changed, &render, [&] {
            if (render.current())
                job = render.current();
        });
        const auto approved = wait(plan.approve(waiting));
        QVERIFY(approved && approved->done);
        QVERIFY(plan.byId(QString::fromStdString(waiting.id))->done);
        QTRY_VERIFY(job.has_value());
        // The job's address is a hand-off: opening it redirects and signs the browser in, which
        // the page and the upload below depend on.
        QCOMPARE(_s->web.get(job->url).status, 302);
        const QString id = QString::fromStdString(waiting.id);
        QCOMPARE(_s->raw("GET", QStringLiteral("/render/") + id).status, 200);
        // The picture has to be stored before the queue is told of success, in the order the real
        // page would follow.
        QCOMPARE(_s->raw("POST", QStringLiteral("/web-api/items/") + id + QStringLiteral("/media"),
                         "{\"mime\":\"image/png\",\"data\":\"iVBORw0KGgo=\"}")
                     .status,
                 200);
        // Stands for the message the page sends when it is done. The queue ends the job on this
        // answer and must record no failure.
        render.pageAnswered(QStringLiteral("{\"type\":\"quorvanel:render\",\"ok\":true}"));
        QTRY_VERIFY(!render.isPumping());
        QVERIFY(render.failures().empty());
        QVERIFY(_s->item(waiting.id).mediaAssetId);

        // The toast's "Geri al" withdraws exactly that approval.
        QVERIFY(plan.toast().value() && plan.toast().value()->action);
        plan.toast().value()->action();
        // The toast's action gives the test nothing to wait for, so the item is read from the
        // service repeatedly until the approval is gone.
        QTRY_VERIFY(!_s->item(waiting.id).done);
    }

    void startingUsers() {
        // Starts a service for the given user, signs in and runs the check while both are still
        // alive. Each user needs a separate process because the user is a start option.
        const auto signedInAs = [&](const QString& user, auto check) {
            DemoServiceProcess service({QStringLiteral("--user"), user});
            QVERIFY(!service.origin().isEmpty());
            Session session(_http, service.origin());
            session.signInThroughBrowser();
            check(session);
        };
        // The sign-in itself runs to its end for this user, and the client finishes in the
        // invite-only status.
        signedInAs(QStringLiteral("invite-only"),
                   [](Session& session) { QCOMPARE(session.auth.status(), AuthStatus::inviteOnly); });
        signedInAs(QStringLiteral("no-workspace"),
                   [](Session& session) { QVERIFY(session.get<Me>(routes::meGet).workspaces.empty()); });
        signedInAs(QStringLiteral("onboarding"), [](Session& session) {
            // This user does have a workspace, unlike the one before, but its set-up is not
            // finished.
            QVERIFY(!session.get<Me>(routes::meGet).workspaces.front().onboardingCompletedAt);
            // The set-up page, signed in by a hand-off, finishes the workspace.
            const HandoffResult handoff = wait(session.auth.createHandoff());
            session.web.get(session.auth.handoffUrl(QString::fromStdString(handoff.code), "/onboarding"));
            QCOMPARE(session.raw("GET", "/onboarding").status, 200);
            // Needs the web session from the hand-off above. An empty object is enough to finish
            // the set-up.
            QCOMPARE(session.raw("POST", "/web-api/onboarding", "{}").status, 200);
            // Read again through the app's session, which must see what the page did: the set-up
            // is complete and the plan has a start date.
            const WorkspaceSummary summary = session.get<Me>(routes::meGet).workspaces.front();
            QVERIFY(summary.onboardingCompletedAt && summary.planStartDate);
        });
    }
};

// Gives the tests an event loop, which the network calls and timed waits need, without requiring a
// display.
QTEST_GUILESS_MAIN(TestDemoService)
#include "test_demo_service.moc"
