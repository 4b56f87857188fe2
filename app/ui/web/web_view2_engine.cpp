/*
 * Builds either a real page on this session's profile or the missing-runtime panel, and remembers
 * the first real page so that clearing before it does not load the session library.
 */
#include "web_view2_engine.h"

#include "web_session_library.h"
#include "web_view2_missing_model.h"
#include "web_view2_page.h"

#include <QCoreApplication>
#include <QQuickWindow>

void WebView2Engine::prepareProcess() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

WebView2Engine::WebView2Engine(WebSession session, std::optional<QString> runtimeVersion,
                               ExternalBrowser& browser, QUrl runtimeDownload)
    : _session(session)
    , _runtimeVersion(std::move(runtimeVersion))
    , _browser(browser)
    , _runtimeDownload(std::move(runtimeDownload)) {}

std::unique_ptr<QObject> WebView2Engine::buildView(WebPageHooks hooks) {
    // A version of "unknown" still builds a real page. The panel takes only the channel hooks, so
    // the others, such as `created`, are never called for it.
    if (!_runtimeVersion)
        return std::make_unique<WebView2MissingModel>(
            _browser, _runtimeDownload, std::move(hooks.channelName), std::move(hooks.onChannelMessage));
    _started = true;
    return std::make_unique<WebView2Page>(std::move(hooks), webProfile(_session));
}

QCoro::Task<> WebView2Engine::clearSession() {
    if (_runtimeVersion && _started)
        deleteWebCookies(_session);
    co_return;
}
