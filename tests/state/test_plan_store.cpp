/*
 * Drives a PlanStore against a service that runs in the same process, and checks what the store
 * shows for it: phase, items, signals, toasts and the requests it sends. Before each test a new
 * stack is signed in and given four items, but no workspace is open yet. A test therefore arranges
 * the service's world or its failures first and then opens the café, because the store learns of
 * such changes only when it loads. The clock stands still at Monday 2 March 2026, 10:00 in Turkey,
 * which fixes what "today" and "tomorrow" mean in the expected texts.
 */
#include "cafe_workspace.h"
#include "service_stack.h"
#include "state/plan_store.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace std::chrono_literals;

namespace {

// Keeps the order of the items, so comparing with a QStringList checks sorting as well as
// membership.
template <class Items> QStringList ids(const Items& items) {
    QStringList result;
    for (const Item* item : items)
        result << QString::fromStdString(item->id);
    return result;
}

// With no toast showing this gives an empty string, so a comparison fails with a readable message
// instead of reading an empty optional.
QString toastText(PlanStore& plan) {
    const auto& toast = plan.toast().value();
    return toast ? toast->message : QString();
}

} // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and those ending in _data,
// which supply the rows for the test of the same name. The helpers stay above that section so that
// they are not run as tests.
class TestPlanStore : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;

    // Counts from the creation of the stack, so the loads of openCafe are included. Tests take the
    // number before an action and compare the difference.
    size_t listReads() const { return _s->service.requestsTo("/items", "list=plan").size(); }

    // A failing QCOMPARE returns only from this helper: the failure is recorded, but the calling
    // test goes on.
    void openCafe() {
        wait(_s->plan.open(cafe()));
        QCOMPARE(_s->plan.phase(), LoadPhase::ready);
    }

    // A café whose plan for today holds four items, with the service and the store at `clock`.
    void start(TurkeyClock clock) {
        // The new stack is built before the old one is destroyed. A test that calls start again
        // must redo on the new stack whatever it had arranged on the old.
        _s = std::make_unique<ServiceStack>(std::move(clock), StackTiming{.mediaTimeout = 100ms});
        _s->signIn();
        // Deliberately out of time order and with one idea among them: dayQueries relies on both
        // to show what planOn sorts and what it leaves out.
        _s->service.put({makeItem("late", ItemType::post, "2026-03-02", "19:00"),
                         makeItem("untimed", ItemType::post, "2026-03-02"),
                         makeItem("idea", ItemType::post, "2026-03-02", "09:00", ItemStatus::idea),
                         makeItem("early", ItemType::story, "2026-03-02", "09:00")});
    }

private Q_SLOTS:
    void init() { start(mondayMorning()); }

    // Approvals start picture jobs that outlive the action; let them end before the next test.
    void cleanup() { QTRY_VERIFY_WITH_TIMEOUT(!_s->render.isPumping(), 5000); }

    // init signs in but opens nothing. The check for no requests covers the whole life of the
    // stack, so it also requires that signing in sends none.
    void refreshWithoutWorkspaceDoesNothing() {
        QSignalSpy notified(&_s->plan, &PlanStore::changed);
        wait(_s->plan.refresh());
        QCOMPARE(notified.size(), 0);
        QVERIFY(_s->server.requests().empty());
    }

    void openLoadsTenThingsAtOnce() {
        QSignalSpy notified(&_s->plan, &PlanStore::changed);
        openCafe();
        QCOMPARE(notified.size(), 2); // the start of the load and its end
        // An exact count: whoever adds a read to the load, or takes one away, has to change this
        // number and the test's name.
        QCOMPARE(_s->server.requests().size(), size_t(10));
        QCOMPARE(_s->plan.planItems().size(), size_t(4));
        QCOMPARE(_s->plan.brand()->name, std::string("Kahve Durağı"));
        QCOMPARE(_s->plan.times()->sectorId, std::string("cafe"));
        QCOMPARE(_s->service.requestsTo("/sectors/cafe/times").size(), size_t(1));
    }

    void loadFailures() {
        // The scripted error is used up by the first request whose path contains "/brand", so the
        // refresh further down succeeds without any clean-up.
        _s->service.failNext("/brand", ScriptedAnswer::error(503, "upstream_error"));
        wait(_s->plan.open(cafe()));
        QCOMPARE(_s->plan.phase(), LoadPhase::failed);
        QCOMPARE(_s->plan.failure()->toString(),
                 QStringLiteral("ApiFailure(upstream_error, brand.get, 503)"));
        // Only the brand read was made to fail, yet the items are withheld too.
        QVERIFY2(_s->plan.planItems().empty(), "all or nothing");

        wait(_s->plan.refresh());
        QCOMPARE(_s->plan.phase(), LoadPhase::ready);
        QVERIFY(!_s->plan.failure());

        // In the background a failure only speaks through the toast.
        _s->service.world.plan.items.clear();
        // The service's plan is now empty, so a store that took over part of a failed reload would
        // show no items.
        _s->service.failNext("/brand", ScriptedAnswer::error(503, "upstream_error"));
        wait(_s->plan.refresh());
        QCOMPARE(_s->plan.phase(), LoadPhase::ready);
        // Still the four from the last good load. With content on screen the phase stays ready,
        // unlike after the failed first load above.
        QCOMPARE(_s->plan.planItems().size(), size_t(4));
        QCOMPARE(toastText(_s->plan), errorMessageTr(u"upstream_error"));
    }

    void clearForgetsTheWorkspace() {
        openCafe();
        _s->plan.clear();
        QCOMPARE(_s->plan.phase(), LoadPhase::loading);
        QVERIFY(!_s->plan.byId(QStringLiteral("late")));
        QVERIFY(_s->plan.slots().empty());
        QVERIFY(!_s->plan.connected());
        // Even with no workspace open the store offers one platform, so this list is not empty
        // like the slots.
        QCOMPARE(_s->plan.platforms().size(), size_t(1));
        QVERIFY(!_s->plan.toast().value());
        // With no workspace to add to, the task still finishes and gives no id.
        QCOMPARE(wait(_s->plan.add(QStringLiteral("post"))), std::nullopt);
    }

    // The screens drop what they keep for a user when the workspace closes or another one takes
    // its place; opening the same one again (a retried boot) or the first one after a sign-out keeps
    // the toast that is showing.
    void closingOrReplacingTheWorkspaceTellsTheScreens() {
        QSignalSpy reset(&_s->plan, &PlanStore::workspaceReset);
        openCafe();
        wait(_s->plan.open(cafe()));
        QCOMPARE(reset.size(), 0);

        _s->plan.toast().set(Toast{QStringLiteral("Kafe"), {}, {}});
        Workspace other = cafe();
        // Only the id differs from cafe(), so the id alone decides whether this counts as another
        // workspace.
        other.id = "w2";
        wait(_s->plan.open(other));
        QCOMPARE(reset.size(), 1);
        QVERIFY(!_s->plan.toast().value());

        _s->plan.clear();
        // One reset for replacing w1 and a second for closing w2.
        QCOMPARE(reset.size(), 2);
        _s->plan.toast().set(Toast{QStringLiteral("Oturum saklanamadı"), {}, {}});
        // Nothing is open after clear, so this open replaces nothing: the count stays at 2 and the
        // toast set a moment ago survives.
        wait(_s->plan.open(cafe()));
        QCOMPARE(reset.size(), 2);
        QVERIFY(_s->plan.toast().value());
    }

    void dayQueries() {
        openCafe();
        // Untimed items come first, then the others by time. The idea at 09:00 is missing,
        // although planItems counts it.
        QCOMPARE(ids(_s->plan.planOn(QStringLiteral("2026-03-02"))),
                 QStringList({"untimed", "early", "late"}));
        // The day has dated items and the answer is still empty: a date alone does not make an
        // item scheduled.
        QVERIFY(_s->plan.scheduledOn(QStringLiteral("2026-03-02")).empty());
        QCOMPARE(_s->plan.rel(QStringLiteral("2026-03-03")), QStringLiteral("Yarın"));
    }

    // The queries answer with the store's own items, never copies.
    void queriesAnswerInPlace() {
        openCafe();
        // A reference to the store's vector, not a copy: the lambda checks that an item's address
        // lies inside this vector's storage. Nothing may reload between here and the checks, since
        // replacing the vector's content could leave the pointers dangling.
        const std::vector<Item>& plan = _s->plan.planItems();
        const auto inPlan = [&plan](const Item* item) {
            return !plan.empty() && item >= plan.data() && item < plan.data() + plan.size();
        };
        const PlanStore::ItemRefs day = _s->plan.planOn(QStringLiteral("2026-03-02"));
        QVERIFY(!day.empty());
        QVERIFY(std::all_of(day.begin(), day.end(), inPlan));
        const Item* late = _s->plan.byId(QStringLiteral("late"));
        QVERIFY(inPlan(late));
        // Asking twice gives the same address, not just an equal item.
        QCOMPARE(_s->plan.byId(QStringLiteral("late")), late);
    }

    void nextFreeSlot() {
        // Monday 12:00 has a post window and a story window; an approved post holds 12:00.
        Item holder = makeItem("holder", ItemType::post, "2026-03-02", "12:00");
        // An item holds its time once it is approved, so without this flag 12:00 would still be
        // free for a post.
        holder.done = true;
        // Replaces the four items from start, so the holder is the only thing on the plan.
        _s->service.world.plan.items = {holder};
        openCafe();

        const Item story = makeItem("story", ItemType::story);
        // At 10:00 the 12:00 windows are still ahead. The holder is a post and takes only the post
        // window, so a story can go out at the same hour.
        const auto forStory = _s->plan.peekNext(story);
        QCOMPARE(forStory->date, QStringLiteral("2026-03-02"));
        QCOMPARE(forStory->time, QStringLiteral("12:00"));
        QCOMPARE(forStory->kind, QStringLiteral("story"));

        // The post window at 12:00 is held and the story window does not fit, so the search moves
        // on to 19:00, which is open to every kind.
        const auto forPost = _s->plan.peekNext(makeItem("post", ItemType::post));
        QCOMPARE(forPost->time, QStringLiteral("19:00"));
        QCOMPARE(forPost->kind, QStringLiteral("any"));

        // A reel fits only the windows open to every kind.
        QCOMPARE(_s->plan.peekNext(makeItem("reel", ItemType::reel))->kind, QStringLiteral("any"));
        // The two slots differ only in their kind: a story fits "any" but not "post".
        QVERIFY(PlanStore::fits(story, Slot{"2026-03-02", "12:00", "13:00", "any", "12:00"}));
        QVERIFY(!PlanStore::fits(story, Slot{"2026-03-02", "12:00", "13:00", "post", "12:00"}));
    }

    void formatsAndPublishing() {
        auto& platforms = _s->service.world.catalog.platforms;
        // The catalog is read during the load, so it has to be changed before openCafe.
        platforms = {instagramPlatform(false)};
        platforms[0].formats[0].unit = "sayfa";
        openCafe();
        Item carousel = makeItem("c", ItemType::post);
        carousel.pageCount = 5;
        const auto format = _s->plan.formatOf(carousel);
        // The label joins the format's name with the item's page count and the unit set above: 5
        // and "sayfa" give "(5 sayfa)".
        QCOMPARE(format->longLabel, QStringLiteral("Gönderi (5 sayfa)"));
        QCOMPARE(format->aspect, 0.8);
        QVERIFY2(!_s->plan.canPublish(carousel), "the platform is not live");
        // The same item with a key that no format of the only platform has: formatOf answers with
        // nothing rather than falling back to another format.
        Item unknownFormat = carousel;
        unknownFormat.formatKey = "tt-video";
        QVERIFY(!_s->plan.formatOf(unknownFormat));
    }

    // Items sharing a templateKey are versions of one template, and the showcase picks one to
    // stand for them. The four cases are a special day that has passed, a plain template that has
    // passed, a template with two future dates and an item without a template.
    void showcaseRepresentatives() {
        Item pastSpecial = makeItem("t1-past", ItemType::post, "2026-02-14", "10:00");
        pastSpecial.templateKey = "sevgililer";
        pastSpecial.special = true;
        Item pastPlain = makeItem("t2-past", ItemType::post, "2026-02-01", "10:00");
        pastPlain.templateKey = "kahvalti";
        Item soon = makeItem("t3-late", ItemType::post, "2026-03-09", "10:00");
        soon.templateKey = "bayram";
        Item sooner = makeItem("t3-early", ItemType::post, "2026-03-05", "18:00");
        sooner.templateKey = "bayram";
        const Item loose = makeItem("loose");
        std::vector<Item> shelf{pastSpecial, pastPlain, soon, loose, sooner};
        // These go on the showcase shelf and off the plan; the four items from start are not on
        // that shelf and do not appear in the answer.
        for (Item& idea : shelf) {
            idea.shelf = ItemShelf::vitrin;
            idea.onPlan = false;
        }
        _s->service.put(shelf);
        openCafe();
        // "sevgililer" drops out because its special day, 14 February, is over. "kahvalti" is past
        // too but not special, so it stays. "bayram" is represented by 5 March, the nearer of its
        // two dates, although that item was put last. The item without a template stands for
        // itself.
        QCOMPARE(ids(_s->plan.templates()), QStringList({"t2-past", "t3-early", "loose"}));
    }

    void versionsMatchTitlesByTurkishCase() {
        Item summer = makeItem("a");
        summer.title = "Yaz İndirimi";
        Item shouting = makeItem("b", ItemType::reel);
        shouting.title = "YAZ İNDİRİMİ";
        Item otherShelf = makeItem("c");
        otherShelf.title = "yaz indirimi";
        otherShelf.shelf = ItemShelf::vitrin;
        Item wrongI = makeItem("d");
        wrongI.title = "YAZ INDIRIMI"; // dotless: yaz ındırımı
        for (Item* own : {&summer, &shouting, &wrongI})
            own->inLibrary = true;
        _s->service.put({summer, shouting, wrongI, otherShelf});
        openCafe();
        // The argument is the test's own copy, not the store's item. The reel matches the other
        // item, so the type does not matter, only the shelf and the folded title.
        QCOMPARE(ids(_s->plan.versionsOf(summer)), QStringList({"a", "b"}));
        // The store's own items answer from what was worked out once, and as a copy would.
        const Item* own = _s->plan.byId(QStringLiteral("b"));
        QVERIFY(own);
        QCOMPARE(ids(_s->plan.versionsOf(*own)), QStringList({"a", "b"}));
        QCOMPARE(_s->plan.foldedTitle(*own), QStringLiteral("yaz indirimi"));
        // A local copy again: foldedTitle also works for an item that is not one of the store's
        // own.
        QCOMPARE(_s->plan.foldedTitle(wrongI), QStringLiteral("yaz ındırımı"));
        // Same folded title as a and b, but on the showcase instead of in the library, so it has
        // no version other than itself.
        QCOMPARE(ids(_s->plan.versionsOf(*_s->plan.byId(QStringLiteral("c")))), QStringList({"c"}));
    }

    void wording_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        Item tomorrow = makeItem("x", ItemType::post, "2026-03-03", "14:00");
        tomorrow.title = "Yeni sezon";
        Item question = makeItem("y", ItemType::story, std::nullopt, std::nullopt, ItemStatus::draft);
        question.title = " Soru? ";
        Item ellipsis = makeItem("z", ItemType::reel, std::nullopt, std::nullopt, ItemStatus::idea);
        ellipsis.title = "Bekleyin…";
        ellipsis.done = true;
        // This store never opens a workspace: describing an item needs only the item and the
        // clock, which makes 3 March "Yarın".
        PlanStore plan(mondayMorning(), _s->connections, _s->plans, _s->render);
        QTest::newRow("dated") << plan.describe(tomorrow) << "Post: Yeni sezon. Yarın, saat 14:00. Hazır.";
        // The title is trimmed, and as it already ends in a question mark no full stop is added.
        QTest::newRow("undated draft") << plan.describe(question) << "Story: Soru? Taslak.";
        // The item is both an idea and done; approval wins in the wording. The ellipsis closes the
        // sentence just as the question mark does.
        QTest::newRow("approved idea") << plan.describe(ellipsis) << "Reels: Bekleyin… Onaylandı.";
    }
    void wording() {
        QFETCH(QString, description);
        QFETCH(QString, expected);
        QCOMPARE(description, expected);
    }

    void approvalToastTakesBackThatApproval() {
        openCafe();
        // A copy, because the reload after an approval may replace the store's items while this
        // one is still in use.
        const Item item = *_s->plan.byId(QStringLiteral("late"));
        // A QCoro task starts running when it is called, so this approval is already under way
        // before anything waits for it. The next line depends on that.
        auto first = _s->plan.approve(item, QStringLiteral("2026-03-03"), QStringLiteral("14:00"),
                                      QStringLiteral("15:00"));
        QCOMPARE(wait(_s->plan.approve(item)), std::nullopt); // second tap while busy
        const auto approved = wait(std::move(first));
        QVERIFY(approved && approved->done);
        QCOMPARE(_s->service.requestsTo("/approve").size(), size_t(1));
        // Compared byte by byte, so the order of the keys counts as well.
        QCOMPARE(_s->service.requestsTo("/approve").at(0).body,
                 QByteArray(R"({"date":"2026-03-03","time":"14:00","via":"detail","until":"15:00"})"));
        // No account is connected here, so the toast promises sharing only after connecting one;
        // connectedAccountsShareWhenTheTimeComes has the other wording.
        QCOMPARE(toastText(_s->plan),
                 QStringLiteral("Onaylandı: Yarın 14:00. Hesabınızı bağlayınca paylaşılır."));
        QVERIFY(_s->plan.busy().isEmpty());

        // Copied on purpose: the action puts another toast in its place, and the one whose action
        // is running must outlive that.
        const auto toast = _s->plan.toast().value();
        QCOMPARE(toast->actionLabel, std::optional(QStringLiteral("Geri al")));
        // Nothing is handed back to wait on here, so the checks below poll while the event loop
        // runs.
        toast->action();
        QTRY_COMPARE(_s->service.requestsTo("/unapprove").size(), size_t(1));
        QCOMPARE(_s->service.requestsTo("/unapprove").at(0).body, QByteArray(R"({"undoOf":41})"));
        QTRY_COMPARE(toastText(_s->plan), QStringLiteral("Onay geri alındı; içerik planda onay bekliyor."));
    }

    void answersForAWorkspaceNoLongerOpenSayNothing_data() {
        QTest::addColumn<bool>("signOut"); // or another workspace in its place
        QTest::addColumn<bool>("fails");
        QTest::newRow("approved, then signed out") << true << false;
        QTest::newRow("approved, then another workspace") << false << false;
        QTest::newRow("refused, then signed out") << true << true;
    }
    // An answer that comes back after the user left: no toast with a take-back that would act in the
    // next user's workspace, no picture job, no plan of the one before.
    void answersForAWorkspaceNoLongerOpenSayNothing() {
        QFETCH(bool, signOut);
        QFETCH(bool, fails);
        openCafe();
        // Copied, since clear drops the store's items while the approval is still waiting for its
        // answer.
        Item item = *_s->plan.byId(QStringLiteral("late"));
        Item approved = item;
        approved.done = true;
        // The scripted answer is held back so that the user has left before it arrives. It also
        // bypasses the demo routes, so the service's own plan stays as it was.
        _s->service.failNext(
            "/approve",
            (fails ? ScriptedAnswer::error(409, "slot_taken")
                   : ScriptedAnswer::json(
                         200, QByteArray::fromStdString(wire::toJson(EventResult{7, approved}).dump())))
                .after(300ms));
        // Sent but not awaited: the answer is collected only after the workspace has been closed
        // or replaced.
        auto answer = _s->plan.approve(item);
        Workspace other = cafe();
        other.id = "w2";
        if (signOut) {
            _s->plan.clear();
        } else {
            _s->service.world.account.workspace.id = other.id; // the service now serves the other one
            wait(_s->plan.open(other));
        }
        // Taken after the other workspace has loaded, so a higher number later can only come from
        // the late answer.
        const size_t reads = listReads();
        wait(std::move(answer));
        QVERIFY(!_s->plan.toast().value());
        QCOMPARE(listReads(), reads);
        // A picture job could still be running or could already have failed; both are ruled out.
        QVERIFY(!_s->render.isPumping() && _s->render.failures().empty());
        // The late answer must not move the phase either: it stays loading after a sign-out and
        // ready in the other workspace.
        QCOMPARE(_s->plan.phase(), signOut ? LoadPhase::loading : LoadPhase::ready);
    }

    void connectedAccountsShareWhenTheTimeComes() {
        // Turkey is three hours ahead of UTC, so 05:00 becomes 08:00 and the item at 09:00 is
        // still to come. With the usual clock, at 10:00, its time would have passed.
        start(TurkeyClock([] { return QDateTime(QDate(2026, 3, 2), QTime(5, 0), Qt::UTC); })); // 08:00
        // Connected on the new stack and before the café opens, so that the first load already
        // sees the account.
        _s->service.connect(QStringLiteral("instagram"));
        openCafe();
        QVERIFY(_s->plan.instagram());
        wait(_s->plan.approve(*_s->plan.byId(QStringLiteral("early"))));
        QCOMPARE(toastText(_s->plan), QStringLiteral("Onaylandı: Bugün 09:00. Zamanı gelince paylaşılır."));
    }

    void failedActionsReloadByReaction_data() {
        // The error code decides about the reload, not the status: 409 appears once with a reload
        // and once without.
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("taken slot") << QByteArray("slot_taken") << 409 << true;
        QTest::newRow("invite only") << QByteArray("invite_only") << 403 << false;
        QTest::newRow("limit") << QByteArray("limit_reached") << 409 << false;
    }
    void failedActionsReloadByReaction() {
        QFETCH(QByteArray, code);
        QFETCH(int, status);
        QFETCH(bool, reloads);
        openCafe();
        const size_t before = listReads();
        _s->service.failNext("/approve", ScriptedAnswer::error(status, code));
        QCOMPARE(wait(_s->plan.approve(*_s->plan.byId(QStringLiteral("late")))), std::nullopt);
        QCOMPARE(toastText(_s->plan), errorMessageTr(QString::fromLatin1(code)));
        // Checked as soon as approve has finished, so a reload has to be part of the action and
        // not something left running behind it.
        QCOMPARE(listReads() - before, size_t(reloads ? 1 : 0));
        QVERIFY(_s->plan.busy().isEmpty());
        QVERIFY2(_s->render.failures().empty() && !_s->render.isPumping(), "nothing to draw after a refusal");
    }

    void approveNextWithoutAFreeSlot() {
        // Without windows there is no free slot to find, whatever the plan holds.
        _s->service.world.catalog.cafeWindows.clear();
        openCafe();
        Item approved = *_s->plan.byId(QStringLiteral("late"));
        // Marked as approved on the copy only. An approved item needs a new slot, whereas
        // approveNextWhereItStands shows that an unapproved one is approved at its own time.
        approved.done = true;
        const size_t before = _s->server.requests().size();
        QCOMPARE(wait(_s->plan.approveNext(approved)), std::nullopt);
        QCOMPARE(toastText(_s->plan), QStringLiteral("Önümüzdeki iki haftada bu biçime uygun boş saat yok."));
        // Counts requests of every sort: the refusal is decided from what is already loaded,
        // without an approval or a reload.
        QCOMPARE(_s->server.requests().size(), before);
    }

    void approveNextWhereItStands() {
        openCafe();
        wait(_s->plan.approveNext(*_s->plan.byId(QStringLiteral("late"))));
        // Neither date nor time is sent: the item keeps its own 19:00, which is still ahead.
        QCOMPARE(_s->service.requestsTo("/approve").at(0).body, QByteArray(R"({"via":"detail"})"));
    }

    void toggleDayWordsBothWays() {
        openCafe();
        // The day lies two months before the clock's today, so toggling is not limited to days
        // ahead.
        wait(_s->plan.toggleDay(QStringLiteral("2026-01-05")));
        QCOMPARE(toastText(_s->plan),
                 QStringLiteral("5 Ocak Pazartesi kilitlendi; bu güne içerik önerilmez."));
        QVERIFY(_s->plan.isOff(QStringLiteral("2026-01-05")));
        wait(_s->plan.toggleDay(QStringLiteral("2026-01-05")));
        QCOMPARE(toastText(_s->plan), QStringLiteral("5 Ocak Pazartesi açıldı."));
        QVERIFY(!_s->plan.isOff(QStringLiteral("2026-01-05")));
    }

    void addCreatesAndReloads() {
        openCafe();
        const auto id = wait(_s->plan.add(QStringLiteral("reel"), QStringLiteral("2026-03-04")));
        // The id alone would only prove the creation; finding it with byId shows that the store
        // had the new item before add finished.
        QVERIFY(id && _s->plan.byId(*id));
    }
};

// A QCoreApplication is enough to run the event loop the waits need, so no display is required.
// The moc include below belongs here because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPlanStore)
#include "test_plan_store.moc"
