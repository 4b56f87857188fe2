#include "fake_web_engine.h"
#include "service_stack.h"
#include "ui/web/embedded_web_session.h"
#include "ui/web/render_host_model.h"
#include "ui/web/web_view2_engine.h"
#include "ui/web/web_view2_missing_model.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString ws = QStringLiteral("w1");

} // namespace

// The render host over the render queue and a loopback service: which page exists when, and what
// it is made of.
class TestRenderHost : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;

    void waitUntilIdle() { QTRY_VERIFY_WITH_TIMEOUT(!_s->render.isPumping(), 5000); }
    const Item& planItem(int index) { return _s->service.item("p" + std::to_string(index + 1)); }

private Q_SLOTS:
    void init() {
        _s = std::make_unique<ServiceStack>();
        _s->signIn();
        _s->service.put({makeItem("p1"), makeItem("p2")});
    }

    // Each job gets a fresh page with the render channel, kept to its own host; after each job its
    // session ends while it is still there, and then it goes.
    void aFreshPagePerJobAndItsSessionEndedAfter() {
        FakeWebEngine engine;
        RenderHostModel host(_s->render, engine);
        QVERIFY(!host.page());
        QStringList seen;
        connect(&host, &RenderHostModel::pageChanged, this, [&] {
            auto* page = qobject_cast<FakeWebPage*>(host.page());
            if (!page)
                return;
            seen << page->hooks.start.toString();
            QCOMPARE(page->hooks.channelName, std::optional(QStringLiteral("QuorvanelRender")));
            const QUrl start = page->hooks.start;
            QCOMPARE(page->hooks.navigate(start.resolved(QUrl(QStringLiteral("/render/p1")))),
                     WebNavigation::allow);
            QCOMPARE(page->hooks.navigate(QUrl(QStringLiteral("https://example.com/"))),
                     WebNavigation::external);
            page->create();
            QTimer::singleShot(5, page, [page] {
                page->hooks.onChannelMessage(QStringLiteral(R"({"type":"quorvanel:render","ok":true})"));
            });
        });
        _s->render.enqueue(ws, planItem(0));
        _s->render.enqueue(ws, planItem(1));
        waitUntilIdle();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(engine.built.size(), size_t(2));
        QVERIFY(seen[0] != seen[1]);
        QVERIFY(!host.page());
        QVERIFY(_s->render.failures().empty());
        QCOMPARE(engine.clearings, 2);
        QVERIFY(!engine.built[0] && !engine.built[1]); // both pages went after their jobs
        QVERIFY(_s->browser.opened.empty());
    }

    // The hidden page stays on its job's own origin: scheme, host and port all count.
    void thePageStaysOnItsOrigin_data() {
        QTest::addColumn<QString>("target"); // %O the job's origin, %H its host, %P its port
        QTest::addColumn<bool>("allowed");
        QTest::newRow("own path") << "%O/render/p2?x=1" << true;
        QTest::newRow("own origin spelled out") << "HTTP://%H:%P/api/v1/items" << true;
        QTest::newRow("another port") << "http://%H:%Q/render/p1" << false;
        QTest::newRow("the default port") << "http://%H/render/p1" << false;
        QTest::newRow("another scheme") << "https://%H:%P/render/p1" << false;
        QTest::newRow("another host") << "http://localhost:%P/render/p1" << false;
        QTest::newRow("origin as user name") << "http://%H:%P@other.example/" << false;
        QTest::newRow("blank page") << "about:blank" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
    }
    void thePageStaysOnItsOrigin() {
        QFETCH(QString, target);
        QFETCH(bool, allowed);
        FakeWebEngine engine;
        RenderHostModel host(_s->render, engine);
        std::function<WebNavigation(const QUrl&)> rule;
        QUrl start;
        connect(&host, &RenderHostModel::pageChanged, this, [&] {
            if (auto* page = qobject_cast<FakeWebPage*>(host.page())) {
                rule = page->hooks.navigate;
                start = page->hooks.start;
                page->hooks.onChannelMessage(QStringLiteral(R"({"type":"quorvanel:render","ok":true})"));
            }
        });
        _s->render.enqueue(ws, planItem(0));
        waitUntilIdle();
        QVERIFY(rule);
        const QString address = target
                                    .replace(QStringLiteral("%O"),
                                             start.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString())
                                    .replace(QStringLiteral("%H"), start.host())
                                    .replace(QStringLiteral("%P"), QString::number(start.port()))
                                    .replace(QStringLiteral("%Q"), QString::number(start.port() + 1));
        QCOMPARE(rule(QUrl(address)), allowed ? WebNavigation::allow : WebNavigation::external);
        QVERIFY(_s->browser.opened.empty());
    }

    // Quitting while a picture is drawn: the job's page ends its web session there and then (the job
    // itself would only have ended it later), and no page is made after that.
    void quittingEndsTheSessionOfThePageStillDrawing() {
        FakeWebEngine engine;
        SigningOutPages signingOut(100ms);
        RenderHostModel host(_s->render, engine, &signingOut);
        connect(&host, &RenderHostModel::pageChanged, this, [&] {
            if (auto* page = qobject_cast<FakeWebPage*>(host.page()))
                page->create(); // and never answers
        });
        _s->render.enqueue(ws, planItem(0));
        _s->render.enqueue(ws, planItem(1));
        QTRY_VERIFY(host.page());
        const QPointer<FakeWebPage> drawing = engine.last();
        wait(signingOut.quit());
        QVERIFY(!host.page());
        QCOMPARE(drawing ? drawing->signOuts : 1, 1);
        QCOMPARE(engine.clearings, 1);
        waitUntilIdle();
        QCOMPARE(engine.built.size(), size_t(1));
    }

    // Without a web runtime the panel stands in for the page and fails each job at once.
    void withoutARuntimeEveryJobFailsAtOnce() {
        WebView2Engine engine(WebSession::render, std::nullopt, _s->browser, QUrl());
        RenderHostModel host(_s->render, engine);
        connect(&host, &RenderHostModel::pageChanged, this, [&] {
            if (auto* panel = qobject_cast<WebView2MissingModel*>(host.page()))
                panel->firstFrameShown();
        });
        _s->render.enqueue(ws, planItem(0));
        _s->render.enqueue(ws, planItem(1));
        waitUntilIdle();
        for (const char* id : {"p1", "p2"})
            QCOMPARE(_s->render.failures().at(id), WebView2MissingModel::renderMessage);
        QVERIFY(_s->service.requestsTo("/items/p1").empty());
    }
};

QTEST_GUILESS_MAIN(TestRenderHost)
#include "test_render_host.moc"
