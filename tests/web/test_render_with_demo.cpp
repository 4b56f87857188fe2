// The render host with a real web engine against the demo service: an approved post's picture is
// drawn by the hidden render page, a full storage fails the waiting jobs too, no web session is left
// open after a job, a visible page keeps its own session through a job, and screen readers never
// see the hidden page. Runs under a display (xvfb-run).

#include "repositories/plan_repository.h"
#include "repositories/render_queue.h"
#include "demo_service_process.h"
#include "demo_session.h"
#include "fake_platform_flags.h"
#include "theme_context.h"
#include "ui/web/embedded_web_session.h"
#include "ui/web/render_host_model.h"
#include "ui/web/web_view2_engine.h"
#include "ui/web/web_view2_page.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

using demo::ws;

class TestRenderWithDemo : public QObject {
    Q_OBJECT

    QNetworkAccessManager _http;
    std::unique_ptr<DemoServiceProcess> _service;
    std::unique_ptr<demo::Session> _session;
    std::unique_ptr<PlanRepository> _plans;
    std::unique_ptr<RenderQueue> _render;
    FakeBrowser _browser;
    // As the application has them: one session for the visible pages, one for the render page.
    WebView2Engine _engine{WebSession::render, QStringLiteral("test"), _browser, QUrl()};
    WebView2Engine _pagesEngine{WebSession::pages, QStringLiteral("test"), _browser, QUrl()};
    std::unique_ptr<RenderHostModel> _host;
    // A visible page in the frame, as the studio is shown.
    std::unique_ptr<QObject> _visible;
    QPointer<EmbeddedWebControls> _visibleControls;
    std::vector<QUrl> _visibleAddresses;
    FakePlatformFlags _flags;
    ThemeContext _theme{_flags};
    QQmlEngine _qml;
    std::unique_ptr<QQuickView> _view;

    QJsonObject control(const QByteArray& action, const QByteArray& body = "{}") {
        const BrowserAnswer answer =
            _session->raw("POST", QStringLiteral("/_demo/") + QString::fromLatin1(action), body,
                          {{"X-Demo-Token", _service->controlToken()}});
        return QJsonDocument::fromJson(answer.body).object();
    }

    // Posts of the plan that have no picture yet.
    std::vector<Item> undrawnPosts() {
        std::vector<Item> posts;
        for (const Item& item : _session->items(QStringLiteral("plan")))
            if (item.type == ItemType::post && !item.mediaAssetId)
                posts.push_back(item);
        return posts;
    }

    void waitUntilIdle() { QTRY_VERIFY_WITH_TIMEOUT(!_render->isPumping(), 60000); }

    QQuickItem* visibleView() {
        return _view->rootObject()->findChild<QQuickItem*>(QStringLiteral("visiblePage"));
    }

    // The studio for `post`, opened with its own hand-off as the embedded screen opens it.
    void openStudio(const Item& post) {
        const HandoffResult handoff = wait(_session->auth.createHandoff());
        const QString next = QStringLiteral("/studyo/") + QString::fromStdString(post.id);
        const QUrl start = _session->auth.handoffUrl(QString::fromStdString(handoff.code), next);
        _visibleAddresses.clear();
        _visible = _pagesEngine.buildView({
            .start = start,
            .navigate =
                [start](const QUrl& target) {
                    return target.host() == start.host() && target.port() == start.port()
                               ? WebNavigation::allow
                               : WebNavigation::external;
                },
            .created = [this](EmbeddedWebControls& controls) { _visibleControls = &controls; },
            .urlChanged = [this](const QUrl& address) { _visibleAddresses.push_back(address); },
            .channelName = std::nullopt,
            .onChannelMessage = {},
            .onLoadFailed = {},
        });
        visibleView()->setProperty("element", QVariant::fromValue(_visible.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!_visibleAddresses.empty() && _visibleAddresses.back().path() == next,
                                 15000);
        QVERIFY(_visibleControls);
    }

    // Saves a new title through the studio's own form and yields the page's status line.
    QString saveInStudio(const QString& title) {
        const QString script =
            QStringLiteral(R"JS(
          (function () {
            var status = document.getElementById('durum');
            new MutationObserver(function () {
              if (status.textContent && status.textContent !== 'Kaydediliyor…')
                location.hash = 'durum=' + encodeURIComponent(status.textContent);
            }).observe(status, {childList: true, characterData: true, subtree: true});
            document.getElementById('baslik').value = %1;
            document.getElementById('gun').value = '';
            document.getElementById('form').requestSubmit();
          })();
        )JS")
                .arg(QString::fromUtf8(QJsonDocument(QJsonArray{title}).toJson(QJsonDocument::Compact))
                         .mid(1)
                         .chopped(1));
        // Run by the view as the page's own scripts are; id 0 is none of the page's, so no answer is awaited.
        Q_EMIT qobject_cast<WebView2Page*>(_visible.get())->scriptRequested(0, script);
        [this] {
            QTRY_VERIFY_WITH_TIMEOUT(!_visibleAddresses.empty() &&
                                         _visibleAddresses.back().fragment().startsWith(u"durum="),
                                     15000);
        }();
        return _visibleAddresses.empty() ? QString()
                                         : _visibleAddresses.back().fragment(QUrl::FullyDecoded).mid(6);
    }

    // Ends the studio as its screen does when it goes: its sign-out, then its session's cookies.
    void closeStudio() {
        wait(endEmbeddedSession(_pagesEngine, _visibleControls));
        visibleView()->setProperty("element", QVariant());
        _visible.reset();
    }

    // Nodes of the window's accessibility tree that stand for a web view or a web document.
    static int webNodes(QAccessibleInterface* node, int depth = 0) {
        if (!node || depth > 40)
            return 0;
        int found = (node->object() && node->object()->inherits("QQuickWebEngineView")) ||
                            node->role() == QAccessible::WebDocument
                        ? 1
                        : 0;
        for (int i = 0; i < node->childCount(); ++i)
            found += webNodes(node->child(i), depth + 1);
        return found;
    }
    int webNodesInWindow() { return webNodes(QAccessible::queryAccessibleInterface(_view.get())); }

private Q_SLOTS:
    void initTestCase() {
        _service = std::make_unique<DemoServiceProcess>();
        QVERIFY(!_service->origin().isEmpty());
        _session = std::make_unique<demo::Session>(_http, _service->origin());
        _session->signInThroughBrowser();
        _plans = std::make_unique<PlanRepository>(_session->api);
        _render = std::make_unique<RenderQueue>(_session->auth, *_plans, std::chrono::seconds(30),
                                                std::chrono::milliseconds(500));
        _host = std::make_unique<RenderHostModel>(*_render, _engine);

        ThemeContext::install(&_theme);
        _qml.addImportPath(QStringLiteral("qrc:/"));
        _view = std::make_unique<QQuickView>(&_qml, nullptr);
        _view->setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(&_qml);
        component.setData("import Quorvanel\nRenderHost { WebPageView { objectName: \"visiblePage\"; "
                          "anchors.fill: parent } }",
                          QUrl(QStringLiteral("qrc:/test.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue(_host.get())}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        _view->setContent(QUrl(), &component, root);
        _view->resize(1000, 700);
        _view->show();
        QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
    }

    void cleanupTestCase() {
        QAccessible::setActive(false);
        _view.reset();
        _visible.reset();
        _host.reset();
        ThemeContext::install(nullptr);
    }

    void theRenderPageDrawsThePicture() {
        const std::vector<Item> posts = undrawnPosts();
        QVERIFY(!posts.empty());
        const Item& post = posts.front();
        _render->enqueue(ws, post);
        QTRY_VERIFY(_host->page());
        waitUntilIdle();
        // The message is composed even when the check holds, so it must not read a missing entry.
        QVERIFY2(_render->failures().empty(),
                 qPrintable(_render->failures().empty() ? QString() : _render->failures().begin()->second));
        QVERIFY(_session->item(post.id).mediaAssetId.has_value());
        QVERIFY(!_host->page());
        // The page signed itself out before it went.
        QCOMPARE(control("web-sessions").value(QStringLiteral("open")).toInt(), 0);
    }

    void aFullStorageFailsTheWaitingJobsToo() {
        const std::vector<Item> posts = undrawnPosts();
        QVERIFY(posts.size() >= 3);
        control("fail", R"({"route":"web.media","code":"storage_full"})");
        for (int i = 0; i < 3; ++i)
            _render->enqueue(ws, posts.at(size_t(i)));
        waitUntilIdle();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(_render->failures().at(QString::fromStdString(posts.at(size_t(i)).id)),
                     QStringLiteral("Görsel kaydedilemedi."));
        QVERIFY(!_session->item(posts.at(1).id).mediaAssetId);
        QCOMPARE(control("web-sessions").value(QStringLiteral("open")).toInt(), 0);
    }

    // A studio open while a picture job runs and ends keeps its own sign-in: it still saves, and
    // once it goes too the service has no web session left.
    void aVisiblePageKeepsItsSessionThroughAJob() {
        const std::vector<Item> posts = undrawnPosts();
        QVERIFY(posts.size() >= 2);
        openStudio(posts.at(0));
        QCOMPARE(control("web-sessions").value(QStringLiteral("open")).toInt(), 1);

        _render->enqueue(ws, posts.at(1));
        QTRY_VERIFY(_host->page());
        waitUntilIdle();
        QVERIFY(!_render->failures().contains(QString::fromStdString(posts.at(1).id)));
        QVERIFY(_session->item(posts.at(1).id).mediaAssetId.has_value());

        QCOMPARE(saveInStudio(QStringLiteral("Stüdyodan yeni başlık")), QStringLiteral("Kaydedildi."));
        QCOMPARE(QString::fromStdString(_session->item(posts.at(0).id).title),
                 QStringLiteral("Stüdyodan yeni başlık"));
        closeStudio();
        QCOMPARE(control("web-sessions").value(QStringLiteral("open")).toInt(), 0);
    }

    // While a job runs, a screen reader finds no web view in the window; a visible page it does find.
    void screenReadersDoNotSeeTheRenderPage() {
        QAccessible::setActive(true);
        const std::vector<Item> posts = undrawnPosts();
        QVERIFY(!posts.empty());
        _render->enqueue(ws, posts.front());
        QTRY_VERIFY(_host->page());
        int seen = 0;
        while (_render->isPumping()) {
            seen = std::max(seen, webNodesInWindow());
            QTest::qWait(20);
        }
        QCOMPARE(seen, 0);

        openStudio(posts.front());
        QTRY_VERIFY_WITH_TIMEOUT(webNodesInWindow() > 0, 10000);
        closeStudio();
        QAccessible::setActive(false);
    }
};

int main(int argc, char** argv) {
    WebView2Engine::prepareProcess();
    QGuiApplication application(argc, argv);
    TestRenderWithDemo test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_render_with_demo.moc"
