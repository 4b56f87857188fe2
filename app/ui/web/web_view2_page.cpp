#include "web_view2_page.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QFile>
#include <QJsonArray>

namespace {

// Makes the bridge object out of the page's Qt WebChannel once the channel is up, then tells the
// page. Arguments travel as one list, as the host handler receives them.
constexpr auto bridgeBootstrap = R"JS(
(function () {
  'use strict';
  if (typeof qt === 'undefined' || !qt.webChannelTransport || typeof QWebChannel !== 'function') return;
  new QWebChannel(qt.webChannelTransport, function (channel) {
    var host = channel.objects[@BRIDGE@];
    if (!host) return;
    Object.defineProperty(globalThis, @BRIDGE@, {
      value: Object.freeze({
        call: function (handlerName) {
          host.call(String(handlerName), Array.prototype.slice.call(arguments, 1));
        }
      })
    });
    globalThis.dispatchEvent(new Event(@READY@));
  });
})();
)JS";

// The page's own sign-out: a POST with the page's cookies that outlives the page if it must. Its
// status lands in the isolated world's global, where the page cannot see or change it.
constexpr auto signOutStart = R"JS(
(function () {
  globalThis.__quorvanelSignOut = null;
  function done(status) { globalThis.__quorvanelSignOut = status; }
  try {
    fetch('/api/v1/auth/sign-out', { method: 'POST', credentials: 'same-origin', keepalive: true })
      .then(function (response) { done(response.status); }, function () { done(0); });
  } catch (error) {
    done(0);
  }
  return true;
})()
)JS";
// "idle" when no sign-out started in the page's current document (one that was still on its way
// when the sign-out began replaces the document it started in), "waiting" until the answer.
constexpr auto signOutStatus = R"JS(
(function () {
  var status = globalThis.__quorvanelSignOut;
  return status === undefined ? 'idle' : status === null ? 'waiting' : status;
})()
)JS";

constexpr auto scriptAnswerLimit = std::chrono::seconds(1);
constexpr auto signOutPoll = std::chrono::milliseconds(20);
constexpr auto signOutLimit = std::chrono::seconds(5);
// Chromium's code for a navigation that was cancelled, not one that failed.
constexpr int navigationAborted = -3;

QString quoted(const QString& text) {
    return u'\'' + text + u'\'';
}

} // namespace

class WebView2Page::PendingScript : public QObject {
    Q_OBJECT
public:
    std::optional<QVariant> value;

    void fill(const QVariant& result) {
        value = result;
        Q_EMIT filled();
    }

Q_SIGNALS:
    void filled();
};

WebView2Page::WebView2Page(WebPageHooks hooks, QObject* profile, QObject* parent)
    : EmbeddedWebControls(parent)
    , _hooks(std::move(hooks))
    , _profile(profile) {
    if (_hooks.channelName)
        _bridge = std::make_unique<WebBridgeHost>(
            [this](const QString& handlerName, const QVariantList& arguments) {
                _bridgeCalled(handlerName, arguments);
            });
}

QStringList WebView2Page::userScripts() const {
    if (!_hooks.channelName)
        return {};
    // The channel script is written for the render channel, whatever the page was given.
    return {channelShim(renderChannel)};
}

QString WebView2Page::bridgeScript() const {
    if (!_bridge)
        return {};
    // Qt WebChannel's own client, there once the engine's libraries are loaded.
    QFile client(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!client.open(QIODevice::ReadOnly)) {
        qWarning("the web channel's client script is missing; pages answer through their titles only");
        return {};
    }
    return QString::fromUtf8(client.readAll()) +
           QString::fromUtf8(bridgeBootstrap)
               .replace(QStringLiteral("@BRIDGE@"), quoted(bridgeObject))
               .replace(QStringLiteral("@READY@"), quoted(bridgeReadyEvent));
}

void WebView2Page::viewCreated(QObject* view) {
    if (_view || !view)
        return;
    _view = view;
    if (_hooks.created)
        _hooks.created(*this);
}

bool WebView2Page::navigationAllowed(const QUrl& target, bool mainFrame) const {
    if (!mainFrame)
        return true;
    if (!target.isValid())
        return false;
    return _hooks.navigate && _hooks.navigate(target) == WebNavigation::allow;
}

QUrl WebView2Page::newWindowTarget(const QUrl& target) const {
    if (!target.isValid() || !_hooks.navigate || _hooks.navigate(target) != WebNavigation::allow || !_view)
        return {};
    return target;
}

void WebView2Page::historyChanged(const QUrl& address) {
    if (address.isValid() && !address.isEmpty() && _hooks.urlChanged)
        _hooks.urlChanged(address);
}

void WebView2Page::loadFailed(int errorCode) {
    // A navigation the rule cancelled leaves the page where it was: nothing failed.
    if (errorCode == navigationAborted)
        return;
    if (_hooks.onLoadFailed)
        _hooks.onLoadFailed();
}

void WebView2Page::titleChanged(const QString& title) {
    if (!_hooks.channelName || !_hooks.onChannelMessage)
        return;
    if (const auto answer = renderAnswerFromTitle(title))
        _hooks.onChannelMessage(*answer);
}

void WebView2Page::_bridgeCalled(const QString& handlerName, const QVariantList& arguments) {
    // The handler is there from the view's creation on, for the page's own channel only.
    if (!_view || handlerName != _hooks.channelName || !_hooks.onChannelMessage)
        return;
    if (const auto text = channelMessageText(QJsonArray::fromVariantList(arguments)))
        _hooks.onChannelMessage(*text);
}

void WebView2Page::scriptAnswered(int id, const QVariant& result) {
    const auto found = _scripts.find(id);
    if (found == _scripts.end())
        return;
    const auto pending = found->second;
    _scripts.erase(found);
    pending->fill(result);
}

QCoro::Task<bool> WebView2Page::goBack() {
    if (!_view || !_view->property("canGoBack").toBool())
        co_return false;
    co_return QMetaObject::invokeMethod(_view, "goBack");
}

QCoro::Task<> WebView2Page::signOut() {
    return _signOut(this);
}

// Static with a guarded page: the page may go away at any wait.
QCoro::Task<> WebView2Page::_signOut(QPointer<WebView2Page> page) {
    if (!page || !page->_view)
        co_return;
    // A page still loading has no document of the service to send the request from yet, and a busy
    // page may answer after the script's limit and still have sent it; so the sign-out is started
    // again until the service has answered it, within the sign-out's own limit.
    const auto deadline = std::chrono::steady_clock::now() + signOutLimit;
    bool start = true;
    while (page && page->_view && std::chrono::steady_clock::now() < deadline) {
        if (start)
            co_await _runScript(page, QString::fromUtf8(signOutStart));
        const std::optional<QVariant> status = co_await _runScript(page, QString::fromUtf8(signOutStatus));
        if (status && status->typeId() != QMetaType::QString && status->toInt() > 0)
            co_return; // the service answered
        // Started again when the request did not get out (0) or the document has none; an
        // unanswered poll or "waiting" only waits.
        start = status && (status->typeId() != QMetaType::QString || status->toString() == u"idle");
        co_await QCoro::sleepFor(signOutPoll);
    }
}

QCoro::Task<std::optional<QVariant>> WebView2Page::_runScript(QPointer<WebView2Page> page, QString source) {
    if (!page || !page->_view)
        co_return std::nullopt;
    const int id = page->_nextScript++;
    const auto pending = std::make_shared<PendingScript>();
    page->_scripts[id] = pending;
    Q_EMIT page->scriptRequested(id, source);
    if (!pending->value)
        co_await qCoro(pending.get(), &PendingScript::filled, scriptAnswerLimit);
    if (page)
        page->_scripts.erase(id);
    co_return pending->value;
}

#include "web_view2_page.moc"
