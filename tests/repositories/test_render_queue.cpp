/*
 * Runs the render queue against a scripted service and checks which items get a page, in what
 * order, and how a job ends. Tests enqueue plan items and spin the event loop until the queue is
 * idle; meanwhile a slot on the queue's changed signal plays the part of the web page, noting the
 * mount and then calling a replaceable function that answers, stays silent or changes the item on
 * the service. A test that wants other page behaviour must set that function before it enqueues.
 * Results are read from the queue's failures and from the service's request log.
 */
#include "repositories/render_queue.h"
#include "service_stack.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

const QString ws = QStringLiteral("w1");
// Both fields count: the noise test below shows that an object with a different type, or with no
// type at all, does not end a job.
const QByteArray okAnswer = R"({"type":"quorvanel:render","ok":true})";

} // namespace

class TestRenderQueue : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;
    QStringList _mounted; // item ids, in the order their pages were mounted
    // Parallel to _mounted: the same index belongs to the same mount.
    std::vector<QUrl> _urls;
    std::function<void(const QString& itemId)> _page; // what the mounted page does

    // Spins the event loop, which the page timers and the service's replies need in order to run,
    // and fails the test after five seconds.
    void waitUntilIdle() { QTRY_VERIFY_WITH_TIMEOUT(!_s->render.isPumping(), 5000); }

    // Returns a reference into the service's own plan, numbered in the order given to putOn in
    // init: 0 to 2 are the posts, 3 the reel, 4 and 5 the stories.
    const Item& planItem(int index) { return _s->service.world.plan.items.at(static_cast<size_t>(index)); }

private Q_SLOTS:
    void init() {
        _s = std::make_unique<ServiceStack>();
        _s->signIn();
        _s->service.putOn("plan",
                          {makeItem("p1"), makeItem("p2"), makeItem("p3"), makeItem("r1", ItemType::reel),
                           makeItem("s1", ItemType::story), makeItem("s2", ItemType::story)});
        // Gives s2 a clip, so that it differs from the plain story s1.
        _s->service.item("s2").clipPath = "clips/s2.mp4";
        _mounted.clear();
        _urls.clear();
        _page = [this](const QString&) { _s->render.pageAnswered(QString::fromUtf8(okAnswer)); };
        // The queue is rebuilt for each test, so this connection goes away with the old one and
        // mounts are not recorded twice.
        connect(&_s->render, &RenderQueue::changed, this, [this] {
            const auto& job = _s->render.current();
            // The signal can fire again while the same job is current, so a mount counts only when
            // the URL changes. That works because each job's URL carries its own hand-off code.
            // The emptiness check must come first, as back() on an empty vector is undefined.
            if (job && (_mounted.isEmpty() || _urls.back() != job->url)) {
                _mounted << job->itemId;
                _urls.push_back(job->url);
                // The page acts 5 ms later, outside the signal, as a loaded page would. _page is
                // looked up when the timer fires, so the function set at that moment is the one
                // that runs.
                QTimer::singleShot(5, this, [this, id = job->itemId] { _page(id); });
            }
        });
    }

    void onlyPostsAndPlainStoriesAreDrawn() {
        for (int i = 3; i < 6; ++i)
            _s->render.enqueue(ws, planItem(i));
        waitUntilIdle();
        // Of r1, s1 and s2, the reel and the story with a clip are passed over without a mount.
        QCOMPARE(_mounted, QStringList({"s1"}));
    }

    void jobsRunOneAfterAnotherWithTheirOwnCode() {
        int alongside = 0;
        _s->render.afterJob = [this, &alongside]() -> QCoro::Task<> {
            // Adds 1 if the job is still current while the hook runs. The total of 3 below
            // therefore shows that the queue clears a job only after its hook was entered. The
            // counter is a local, so the test must wait for idle before it returns.
            alongside += _s->render.current().has_value();
            co_return;
        };
        for (int i = 0; i < 3; ++i)
            _s->render.enqueue(ws, planItem(i));
        waitUntilIdle();
        QCOMPARE(_mounted, QStringList({"p1", "p2", "p3"}));
        QCOMPARE(alongside, 3);
        QVERIFY(_s->render.failures().empty());
        QVERIFY(!_s->render.current());
        const QUrl first = _urls.at(0);
        QCOMPARE(first.path(), QStringLiteral("/api/v1/auth/handoff"));
        const QString firstCode = QUrlQuery(first).queryItemValue("code");
        QVERIFY(_s->service.handedOut(firstCode));
        QCOMPARE(QUrlQuery(first).queryItemValue("next", QUrl::FullyDecoded), QStringLiteral("/render/p1"));
        const QString thirdCode = QUrlQuery(_urls.at(2)).queryItemValue("code");
        QVERIFY(_s->service.handedOut(thirdCode));
        QVERIFY(thirdCode != firstCode);
        // One hand-off per job: codes are not shared between pages and none is fetched in vain.
        QCOMPARE(_s->service.handoffs(), 3);
    }

    void aNewMediaAssetIsSuccessWithoutAnAnswer() {
        _page = [this](const QString&) {
            // The page never answers; the asset appears on the service after 60 ms, and the queue
            // can learn of it only by reading the item.
            QTimer::singleShot(60, this, [this] { _s->service.item("p1").mediaAssetId = "asset-2"; });
        };
        _s->render.enqueue(ws, planItem(0));
        waitUntilIdle();
        QVERIFY(_s->render.failures().empty());
        QVERIFY(!_s->service.requestsTo("/items/p1").empty());
    }

    void silencePollsOutAfterThirtyReads() {
        // An asset that was there before the job does not count as its result; otherwise the first
        // read would end the job as a success.
        _s->service.item("p1").mediaAssetId = "asset-1";
        _page = [](const QString&) {};
        _s->render.enqueue(ws, planItem(0));
        waitUntilIdle();
        QCOMPARE(_s->render.failures().at("p1"), QStringLiteral("Görsel çizilemedi."));
        QCOMPARE(_s->service.requestsTo("/items/p1").size(), size_t(30));
    }

    void failedReadsCountAsPolls() {
        _page = [](const QString&) {};
        // Three reads answer 500 before the asset appears at 150 ms. A failed read must not end
        // the job, or p1 would be listed as failed.
        _s->service.failNext("/items/p1", ScriptedAnswer::error(500, "internal"), 3);
        QTimer::singleShot(150, this, [this] { _s->service.item("p1").mediaAssetId = "asset-9"; });
        _s->render.enqueue(ws, planItem(0));
        waitUntilIdle();
        QVERIFY(_s->render.failures().empty());
    }

    void answersThatAreNotRenderAnswersAreIgnored() {
        _page = [this](const QString&) {
            // Text that is not JSON, an array, a foreign type and a missing type: none may end the
            // job or raise an error.
            for (const char* noise : {"not json", "[1,2]", R"({"type":"other","ok":true})", "{\"ok\":true}"})
                _s->render.pageAnswered(QString::fromUtf8(noise));
            QTimer::singleShot(40, this, [this] {
                _s->render.pageAnswered(QStringLiteral(R"({"type":"quorvanel:render","ok":false})"));
                _s->render.pageAnswered(QString::fromUtf8(okAnswer)); // late: the first answer won
            });
        };
        _s->render.enqueue(ws, planItem(0));
        waitUntilIdle();
        // The refusal carried no message, so the queue's own default text is stored.
        QCOMPARE(_s->render.failures().at("p1"), QStringLiteral("Görsel çizilemedi."));
        QVERIFY2(_s->service.requestsTo("/items/p1").size() >= 1, "it kept polling while the noise came");
    }

    void quotaStopsTheWaitingJobs() {
        _page = [this](const QString&) {
            _s->render.pageAnswered(QStringLiteral(
                R"({"type":"quorvanel:render","ok":false,"code":"quota_reached","message":"Bugünlük sınır doldu."})"));
        };
        for (int i = 0; i < 3; ++i)
            _s->render.enqueue(ws, planItem(i));
        waitUntilIdle();
        QCOMPARE(_mounted, QStringList({"p1"}));
        // p2 and p3 get the message of p1's refusal although they never ran, and the single
        // hand-off shows that no code was requested for them.
        for (const char* id : {"p1", "p2", "p3"})
            QCOMPARE(_s->render.failures().at(id), QStringLiteral("Bugünlük sınır doldu."));
        QCOMPARE(_s->service.handoffs(), 1);

        // Asking again clears the item's failure before its job runs.
        _page = [this](const QString&) { _s->render.pageAnswered(QString::fromUtf8(okAnswer)); };
        _s->render.enqueue(ws, planItem(1));
        // Checked before the event loop turns again, so it is enqueue itself that removes the old
        // failure.
        QVERIFY(!_s->render.failures().contains("p2"));
        waitUntilIdle();
        QVERIFY(!_s->render.failures().contains("p2"));
    }

    void refusedHandOffMountsNoPage() {
        int afterJobs = 0;
        _s->render.afterJob = [&afterJobs]() -> QCoro::Task<> {
            ++afterJobs;
            co_return;
        };
        // Only the first hand-off is refused: p1 fails with the text for the error code, and p2
        // still gets its page.
        _s->service.failNext("/auth/handoff", ScriptedAnswer::error(429, "rate_limited"));
        _s->render.enqueue(ws, planItem(0));
        _s->render.enqueue(ws, planItem(1));
        waitUntilIdle();
        QCOMPARE(_s->render.failures().at("p1"), errorMessageTr(u"rate_limited"));
        QCOMPARE(_mounted, QStringList({"p2"}));
        // The hook also runs after a job that failed before any page was mounted.
        QCOMPARE(afterJobs, 2);
    }

    // A page that cannot be drawn (no web runtime) answers while it is being mounted; that answer
    // ends its job at once, and the next job still runs.
    void anAnswerGivenWhileMountingCounts() {
        const QString missing = QStringLiteral(
            R"({"type":"quorvanel:render","ok":false,"code":"webview_missing","message":"Gerekli."})");
        // Qt calls slots in the order they were connected, so the slot from init records the mount
        // first and this one then answers from within the same signal.
        connect(&_s->render, &RenderQueue::changed, this, [this, missing] {
            if (_s->render.current())
                _s->render.pageAnswered(missing);
        });
        // The slot from init still starts its 5 ms timer. With the default page, that late success
        // could reach the next job.
        _page = [](const QString&) {};
        _s->render.enqueue(ws, planItem(0));
        _s->render.enqueue(ws, planItem(1));
        waitUntilIdle();
        QCOMPARE(_s->render.failures().at("p1"), QStringLiteral("Gerekli."));
        QCOMPARE(_s->render.failures().at("p2"), QStringLiteral("Gerekli."));
        // The answer was there before polling could begin, so the item was not read even once.
        QVERIFY(_s->service.requestsTo("/items/p1").empty());
    }
};

QTEST_GUILESS_MAIN(TestRenderQueue)
#include "test_render_queue.moc"
