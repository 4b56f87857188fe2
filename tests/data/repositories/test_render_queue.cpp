/*
 * Drives a RenderQueue against a loopback service and plays the part of the page that draws each
 * item. init() rebuilds the service, the session and the queue before each test and listens to
 * changed(): a job with a new URL is noted in _mounted and _urls, and _page runs shortly after. A
 * test scripts _page where it needs to, enqueues items, waits until the queue stops pumping and
 * then compares failures(), the mounted ids and the requests the service counted.
 */
#include "data/repositories/render_queue.h"
#include "fake_browser.h"
#include "memory_secure_store.h"
#include "plan_service.h"
#include "wait.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

const QString ws = QStringLiteral("w1");
const QByteArray okAnswer = R"({"type":"quorvanel:render","ok":true})";

} // namespace

class TestRenderQueue : public QObject {
    Q_OBJECT

    QNetworkAccessManager _http;
    // Members are destroyed in reverse order, so _queue goes before the repositories, client and
    // service it was built on. Keep a new dependency above what uses it.
    std::unique_ptr<LoopbackServer> _server;
    std::unique_ptr<PlanService> _service;
    MemorySecureStore _store;
    FakeBrowser _browser;
    std::unique_ptr<AuthRepository> _auth;
    std::unique_ptr<ApiClient> _client;
    std::unique_ptr<PlanRepository> _plans;
    std::unique_ptr<RenderQueue> _queue;
    QStringList _mounted; // item ids, in the order their pages were mounted
    std::vector<QUrl> _urls;
    std::function<void(const QString& itemId)> _page; // what the mounted page does

    // Runs the event loop for up to five seconds. On a timeout the macro returns from this helper
    // only, so the caller still goes on to its own checks.
    void waitUntilIdle() { QTRY_VERIFY_WITH_TIMEOUT(!_queue->isPumping(), 5000); }

    const Item& planItem(int index) { return _service->lists["plan"].at(static_cast<size_t>(index)); }

private Q_SLOTS:
    void init() {
        _server = std::make_unique<LoopbackServer>();
        _service = std::make_unique<PlanService>(*_server);
        _service->lists["plan"] = {makeItem("p1"),
                                   makeItem("p2"),
                                   makeItem("p3"),
                                   makeItem("r1", ItemType::reel),
                                   makeItem("s1", ItemType::story),
                                   makeItem("s2", ItemType::story)};
        _service->lists["plan"][5].clipPath = "clips/s2.mp4";
        _store = MemorySecureStore();
        // With tokens in the store, restore() finds a session without a browser sign-in; the
        // far-off expiry keeps the access token current.
        _store.values = {
            {"auth.access", "a"}, {"auth.refresh", "r"}, {"auth.expires", "2099-01-01T00:00:00Z"}};
        _auth =
            std::make_unique<AuthRepository>(_browser, _http, _store,
                                             AuthRepository::Config{.origin = _server->origin(),
                                                                    .applicationId = "com.quorvanel.social",
                                                                    .clientKind = "desktop"});
        wait(_auth->restore());
        _client = std::make_unique<ApiClient>(_http, *_auth, _server->origin(), 500ms, 20ms);
        _plans = std::make_unique<PlanRepository>(*_client);
        // A budget of 600 ms read every 20 ms gives 600 / 20 = 30 polls, the number
        // silencePollsOutAfterThirtyReads() counts.
        _queue = std::make_unique<RenderQueue>(*_auth, *_plans, 600ms, 20ms);
        _mounted.clear();
        _urls.clear();
        _page = [this](const QString&) { _queue->pageAnswered(QString::fromUtf8(okAnswer)); };
        connect(_queue.get(), &RenderQueue::changed, this, [this] {
            const auto& job = _queue->current();
            // A changed() that comes again for the same job has the same URL and is not counted as
            // a mount. back() is valid here because both lists grow together.
            if (job && (_mounted.isEmpty() || _urls.back() != job->url)) {
                _mounted << job->itemId;
                _urls.push_back(job->url);
                // The delay lets changed() return before the page answers, and the id is copied
                // because the job may be gone by then.
                QTimer::singleShot(5, this, [this, id = job->itemId] { _page(id); });
            }
        });
    }

    void onlyPostsAndPlainStoriesAreDrawn() {
        for (int i = 3; i < 6; ++i)
            _queue->enqueue(ws, planItem(i));
        waitUntilIdle();
        QCOMPARE(_mounted, QStringList({"s1"}));
    }

    void jobsRunOneAfterAnotherWithTheirOwnCode() {
        int alongside = 0;
        _queue->afterJob = [this, &alongside]() -> QCoro::Task<> {
            // Adds 1 only while the job is still current, so a total of 3 shows the hook runs
            // before the job is cleared.
            alongside += _queue->current().has_value();
            co_return;
        };
        for (int i = 0; i < 3; ++i)
            _queue->enqueue(ws, planItem(i));
        waitUntilIdle();
        QCOMPARE(_mounted, QStringList({"p1", "p2", "p3"}));
        QCOMPARE(alongside, 3);
        QVERIFY(_queue->failures().empty());
        QVERIFY(!_queue->current());
        const QUrl first = _urls.at(0);
        QCOMPARE(first.path(), QStringLiteral("/api/v1/auth/handoff"));
        QCOMPARE(QUrlQuery(first).queryItemValue("code"), QStringLiteral("h1"));
        QCOMPARE(QUrlQuery(first).queryItemValue("next", QUrl::FullyDecoded), QStringLiteral("/render/p1"));
        // The third job carries h3, so a code is fetched per job and not reused.
        QCOMPARE(QUrlQuery(_urls.at(2)).queryItemValue("code"), QStringLiteral("h3"));
        QCOMPARE(_service->handoffs, 3);
    }

    void aNewMediaAssetIsSuccessWithoutAnAnswer() {
        _page = [this](const QString&) {
            // The asset id changes 60 ms after the page runs, well inside the 600 ms of polling,
            // and that change alone ends the job.
            QTimer::singleShot(60, this, [this] { _service->lists["plan"][0].mediaAssetId = "asset-2"; });
        };
        _queue->enqueue(ws, planItem(0));
        waitUntilIdle();
        QVERIFY(_queue->failures().empty());
        QVERIFY(!_service->requestsTo("/items/p1").empty());
    }

    void silencePollsOutAfterThirtyReads() {
        // The item already has an asset when it is queued: an unchanged id is no success, so the
        // reads run out.
        _service->lists["plan"][0].mediaAssetId = "asset-1";
        _page = [](const QString&) {};
        _queue->enqueue(ws, planItem(0));
        waitUntilIdle();
        QCOMPARE(_queue->failures().at("p1"), QStringLiteral("Görsel çizilemedi."));
        QCOMPARE(_service->requestsTo("/items/p1").size(), size_t(30));
    }

    void failedReadsCountAsPolls() {
        _page = [](const QString&) {};
        _service->failNext("/items/p1", ScriptedAnswer::error(500, "internal"), 3);
        // The errors use up early reads, and the asset turns up at 150 ms, while polls remain.
        QTimer::singleShot(150, this, [this] { _service->lists["plan"][0].mediaAssetId = "asset-9"; });
        _queue->enqueue(ws, planItem(0));
        waitUntilIdle();
        QVERIFY(_queue->failures().empty());
    }

    void answersThatAreNotRenderAnswersAreIgnored() {
        _page = [this](const QString&) {
            // None of these may end the job: broken JSON, an array, a foreign type and an answer
            // with no type.
            for (const char* noise : {"not json", "[1,2]", R"({"type":"other","ok":true})", "{\"ok\":true}"})
                _queue->pageAnswered(QString::fromUtf8(noise));
            QTimer::singleShot(40, this, [this] {
                _queue->pageAnswered(QStringLiteral(R"({"type":"quorvanel:render","ok":false})"));
                _queue->pageAnswered(QString::fromUtf8(okAnswer)); // late: the first answer won
            });
        };
        _queue->enqueue(ws, planItem(0));
        waitUntilIdle();
        QCOMPARE(_queue->failures().at("p1"), QStringLiteral("Görsel çizilemedi."));
        QVERIFY2(_service->requestsTo("/items/p1").size() >= 1, "it kept polling while the noise came");
    }

    void quotaStopsTheWaitingJobs() {
        _page = [this](const QString&) {
            _queue->pageAnswered(QStringLiteral(
                R"({"type":"quorvanel:render","ok":false,"code":"quota_reached","message":"Bugünlük sınır doldu."})"));
        };
        for (int i = 0; i < 3; ++i)
            _queue->enqueue(ws, planItem(i));
        waitUntilIdle();
        // p1 alone reaches a page and a hand-off; p2 and p3 fail with the same message without
        // either.
        QCOMPARE(_mounted, QStringList({"p1"}));
        for (const char* id : {"p1", "p2", "p3"})
            QCOMPARE(_queue->failures().at(id), QStringLiteral("Bugünlük sınır doldu."));
        QCOMPARE(_service->handoffs, 1);

        // Asking again clears the item's failure before its job runs.
        _page = [this](const QString&) { _queue->pageAnswered(QString::fromUtf8(okAnswer)); };
        _queue->enqueue(ws, planItem(1));
        // No event loop turn lies between, so enqueue() itself cleared the entry.
        QVERIFY(!_queue->failures().contains("p2"));
        waitUntilIdle();
        QVERIFY(!_queue->failures().contains("p2"));
    }

    void refusedHandOffMountsNoPage() {
        _service->failNext("/auth/handoff", ScriptedAnswer::error(429, "rate_limited"));
        _queue->enqueue(ws, planItem(0));
        _queue->enqueue(ws, planItem(1));
        waitUntilIdle();
        // A refused hand-off costs only its own job, unlike the quota answer: p2 still runs.
        QCOMPARE(_queue->failures().at("p1"), errorMessageTr(u"rate_limited"));
        QCOMPARE(_mounted, QStringList({"p2"}));
    }
};

QTEST_GUILESS_MAIN(TestRenderQueue)
#include "test_render_queue.moc"
