/*
 * Stands in for a page without a runtime: it opens the download page on request and, once drawn,
 * sends one failure through the callback a real page would have answered with.
 */
#include "web_view2_missing_model.h"

#include "contract/json.h"
#include "platform_icon.h"
#include "util/detached.h"

QString WebView2MissingModel::missingAnswer() {
    const OrderedJson answer{{"type", "quorvanel:render"},
                             {"ok", false},
                             {"code", "webview_missing"},
                             {"message", renderMessage.toStdString()}};
    return QString::fromStdString(answer.dump());
}

WebView2MissingModel::WebView2MissingModel(ExternalBrowser& browser, QUrl runtimeDownload,
                                           std::optional<QString> channelName,
                                           std::function<void(const QString&)> onChannelMessage,
                                           QObject* parent)
    : QObject(parent)
    , _browser(browser)
    , _runtimeDownload(std::move(runtimeDownload))
    , _channelName(std::move(channelName))
    , _onChannelMessage(std::move(onChannelMessage)) {}

void WebView2MissingModel::download() const {
    // The lambda captures nothing: its parameters live in the coroutine, so the copied url
    // outlasts this panel, while the browser is a reference and must outlive the wait.
    detach([](ExternalBrowser& browser, QUrl url) -> QCoro::Task<> {
        // Whether it opened changes nothing on the panel.
        co_await browser.open(url);
    }(_browser, _runtimeDownload));
}

void WebView2MissingModel::firstFrameShown() {
    if (_answered || !_channelName || !_onChannelMessage)
        return;
    // Set before the callback, so a call that leads back here does not answer twice. Answering
    // from the constructor instead would reach the render queue before its host had stored this
    // panel.
    _answered = true;
    _onChannelMessage(missingAnswer());
}

QString WebView2MissingModel::icon() const {
    return MaterialIcon{QStringLiteral("extension_off"), 0xe4f5}.glyph();
}

QString WebView2MissingModel::downloadIcon() const {
    return MaterialIcon{QStringLiteral("open_in_new"), 0xe89e}.glyph();
}
