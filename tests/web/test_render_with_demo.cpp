// The render host with a real web engine against the demo service: an approved post's picture is
// drawn by the hidden render page, a full storage fails the waiting jobs too, and no web session is
// left open after a job. Runs under a display (xvfb-run).

#include "data/repositories/plan_repository.h"
#include "data/repositories/render_queue.h"
#include "demo_service_process.h"
#include "demo_session.h"
#include "fake_platform_flags.h"
#include "theme_context.h"
#include "ui/web/render_host_model.h"
#include "ui/web/web_view2_engine.h"

#include <QGuiApplication>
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
    WebView2Engine _engine{QStringLiteral("test"), _browser, QUrl()};
    std::unique_ptr<RenderHostModel> _host;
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
        component.setData("import Quorvanel\nRenderHost {}", QUrl(QStringLiteral("qrc:/test.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue(_host.get())}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        _view->setContent(QUrl(), &component, root);
        _view->resize(1000, 700);
        _view->show();
        QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
    }

    void cleanupTestCase() {
        _view.reset();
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
};

int main(int argc, char** argv) {
    WebView2Engine::prepareProcess();
    QGuiApplication application(argc, argv);
    TestRenderWithDemo test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_render_with_demo.moc"
