// Real pages in Qt WebEngine, served by a loopback server, shown through the application's own page
// element: injected scripts, the channel and its bridge, title answers, windows, history, the page's
// sign-out and the shared cookies. Runs under a display (xvfb-run).

#include "services/embedded_web.h"
#include "fake_browser.h"
#include "loopback_server.h"
#include "ui/web/web_view2_engine.h"
#include "ui/web/web_view2_page.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

namespace {

QByteArray page(const QByteArray& script) {
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>Sayfa</title></head><body><script>" +
           script + "</script></body></html>";
}

// Pages tell the test what they saw through their address: "#name=value".
QString fragmentOf(const QUrl& address) {
    return address.fragment(QUrl::FullyDecoded);
}

} // namespace

class TestWebEnginePages : public QObject {
    Q_OBJECT

    LoopbackServer _server;
    FakeBrowser _browser;
    WebView2Engine _engine{WebSession::pages, QStringLiteral("test"), _browser, QUrl()};
    QQmlEngine _qml;
    std::unique_ptr<QQuickView> _view;
    std::unique_ptr<QObject> _page;
    std::map<QByteArray, QByteArray> _pages; // path → body

    // What the page's owner heard.
    QStringList _messages;
    std::vector<QUrl> _addresses;
    QStringList _asked; // paths the navigation rule was asked about
    QPointer<EmbeddedWebControls> _controls;

    std::vector<RecordedRequest> requestsTo(const QByteArray& path) const {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& request : _server.requests())
            if (request.path == path)
                found.push_back(request);
        return found;
    }

    QUrl at(const QByteArray& path) const { return QUrl(_server.origin() + QString::fromLatin1(path)); }

    // Shows a page for `path`, with or without the render channel; the rule allows the loopback
    // server's own paths except those under "/refused".
    WebView2Page& show(const QByteArray& path, bool channel) {
        _page = _engine.buildView({
            .start = at(path),
            .navigate =
                [this](const QUrl& target) {
                    _asked << target.path();
                    return target.host() == QLatin1String("127.0.0.1") &&
                                   !target.path().startsWith(u"/refused")
                               ? WebNavigation::allow
                               : WebNavigation::external;
                },
            .created = [this](EmbeddedWebControls& controls) { _controls = &controls; },
            .urlChanged = [this](const QUrl& address) { _addresses.push_back(address); },
            .channelName = channel ? std::optional(renderChannel) : std::nullopt,
            .onChannelMessage = [this](const QString& message) { _messages << message; },
            .onLoadFailed = {},
        });
        _view->rootObject()->setProperty("element", QVariant::fromValue(_page.get()));
        return *qobject_cast<WebView2Page*>(_page.get());
    }

    // The last fragment a page reported, waiting for one that starts with `name`.
    QString reported(const QString& name) {
        QString value;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(
                !_addresses.empty() && fragmentOf(_addresses.back()).startsWith(name + u'='), 15000);
        }();
        if (!_addresses.empty())
            value = fragmentOf(_addresses.back()).section(u'=', 1);
        return value;
    }

private Q_SLOTS:
    void initTestCase() {
        _server.setHandler([this](const RecordedRequest& request) {
            ScriptedAnswer answer = ScriptedAnswer::html(200);
            const auto found = _pages.find(request.path);
            if (found == _pages.end())
                return ScriptedAnswer::json(request.method == "POST" ? 204 : 404, {});
            answer.body = found->second;
            answer.contentType = "text/html; charset=utf-8";
            // Every page starts a web session, as the service's pages do.
            answer.extraHeaders = "Set-Cookie: oturum=s1; Path=/; HttpOnly\r\n";
            return answer;
        });
        _qml.addImportPath(QStringLiteral("qrc:/"));
        _view = std::make_unique<QQuickView>(&_qml, nullptr);
        _view->setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(&_qml);
        component.setData("import Quorvanel\nWebPageView {}", QUrl(QStringLiteral("qrc:/test.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        _view->setContent(QUrl(), &component, root);
        _view->resize(800, 600);
        _view->show();
        QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
    }

    void init() {
        _messages.clear();
        _addresses.clear();
        _asked.clear();
        _controls.clear();
    }

    void cleanup() {
        _view->rootObject()->setProperty("element", QVariant());
        _page.reset();
    }

    // A page with the channel gets the channel script, once; a page without gets nothing injected.
    void theChannelIsInjectedOnlyWhereAsked() {
        _pages["/look"] = page(
            "location.hash = 'look=' + typeof window.QuorvanelRender + ',' + typeof window.quorvanelHost;");
        QCOMPARE(show("/look", true).userScripts(), QStringList{channelShim()});
        // The channel is there before the page's own scripts run; the bridge may come before or
        // after them, depending on how fast the engine sets it up.
        QCOMPARE(reported("look").section(u',', 0, 0), QStringLiteral("object"));
        cleanup();
        init();
        QVERIFY(show("/look", false).userScripts().isEmpty());
        QCOMPARE(reported("look"), QStringLiteral("undefined,undefined"));
        QVERIFY(_controls);
    }

    // Messages posted before the bridge is ready arrive after it, in order; objects as JSON text.
    // Running the channel script again changes nothing.
    void messagesArriveInOrder() {
        _pages["/talk"] = page("var first = window.QuorvanelRender;" + channelShim().toUtf8() +
                               "QuorvanelRender.postMessage('bir');"
                               "QuorvanelRender.postMessage({n: 2});"
                               "setTimeout(function () { QuorvanelRender.postMessage('uc'); }, 300);"
                               "location.hash = 'same=' + (window.QuorvanelRender === first);");
        show("/talk", true);
        QCOMPARE(reported("same"), QStringLiteral("true"));
        QTRY_COMPARE_WITH_TIMEOUT(_messages, (QStringList{"bir", R"({"n":2})", "uc"}), 15000);
    }

    void titlesAnswerForRenderPages_data() {
        QTest::addColumn<bool>("channel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("answer");
        QTest::newRow("ok") << true << "render:ok"
                            << R"({"type":"quorvanel:render","ok":true})";
        QTest::newRow("code") << true << "render:error:quota_reached"
                              << R"({"type":"quorvanel:render","ok":false,"code":"quota_reached"})";
        QTest::newRow("bare prefix") << true << "render:error:"
                                     << "";
        QTest::newRow("no channel") << false << "render:ok"
                                    << "";
    }
    void titlesAnswerForRenderPages() {
        QFETCH(bool, channel);
        QFETCH(QString, title);
        QFETCH(QString, answer);
        _pages["/title"] = page("document.title = '" + title.toUtf8() +
                                "'; setTimeout(function () { location.hash = 'done=1'; }, 100);");
        show("/title", channel);
        QCOMPARE(reported("done"), QStringLiteral("1"));
        QCOMPARE(_messages, answer.isEmpty() ? QStringList() : QStringList{answer});
    }

    // A new window for an allowed address loads in the same view; a refused one loads nowhere; no
    // window ever opens. Sub-frames go where they like without the rule being asked.
    void windowsAndFrames() {
        _pages["/opener"] = page("var frame = document.createElement('iframe'); frame.src = '/refused/frame';"
                                 "document.body.appendChild(frame);"
                                 "setTimeout(function () { window.open('/refused/window'); }, 200);"
                                 "setTimeout(function () { window.open('/opened'); }, 400);");
        _pages["/opened"] = page("location.hash = 'opened=1';");
        const qsizetype windows = QGuiApplication::topLevelWindows().size();
        show("/opener", false);
        QCOMPARE(reported("opened"), QStringLiteral("1"));
        QCOMPARE(_addresses.back().path(), QStringLiteral("/opened"));
        QCOMPARE(QGuiApplication::topLevelWindows().size(), windows);
        QVERIFY2(!_asked.contains(QStringLiteral("/refused/frame")), qPrintable(_asked.join(u' ')));
        QVERIFY(_asked.contains(QStringLiteral("/refused/window")));
        QVERIFY(requestsTo("/refused/window").empty());
    }

    // No history: no step back. The page signs out with its own cookie; once the session is
    // cleared, the next page is sent none.
    void historySignOutAndCookies() {
        _pages["/signed"] = page("location.hash = 'ready=1';");
        show("/signed", false);
        QCOMPARE(reported("ready"), QStringLiteral("1"));
        QVERIFY(_controls);
        QVERIFY(!QCoro::waitFor(_controls->goBack()));
        QCoro::waitFor(_controls->signOut());
        const auto signOuts = requestsTo("/api/v1/auth/sign-out");
        QCOMPARE(signOuts.size(), size_t(1));
        QCOMPARE(signOuts.front().method, QByteArray("POST"));
        QCOMPARE(signOuts.front().header("cookie"), QByteArray("oturum=s1"));

        QCoro::waitFor(_engine.clearSession());
        cleanup();
        init();
        _pages["/after"] = page("location.hash = 'after=1';");
        show("/after", false);
        QCOMPARE(reported("after"), QStringLiteral("1"));
        QVERIFY(!requestsTo("/after").front().hasHeader("cookie"));
    }
};

int main(int argc, char** argv) {
    WebView2Engine::prepareProcess();
    QGuiApplication application(argc, argv);
    TestWebEnginePages test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_web_engine_pages.moc"
