#include "embedded_web_screen_model.h"

#include "app_log.h"
#include "platform_icon.h"
#include "util/detached.h"

namespace {

const QString handoffPath = QStringLiteral("/api/v1/auth/handoff");

} // namespace

EmbeddedWebScreenModel::EmbeddedWebScreenModel(QString next, Services services, QObject* parent)
    : QObject(parent)
    , _next(std::move(next))
    , _services(std::move(services))
    , _policy(_services.serviceOrigin, _next) {
    // Quitting with the page open: it signs out before the process ends.
    _services.signingOut.atQuit(this, [this] {
        _shown = false;
        _endSession();
    });
}

EmbeddedWebScreenModel::~EmbeddedWebScreenModel() {
    _shown = false;
    _endSession();
}

QString EmbeddedWebScreenModel::closeIcon() const {
    return MaterialIcon{QStringLiteral("close"), 0xe5cd}.glyph();
}

QString EmbeddedWebScreenModel::state() const {
    if (_failure)
        return QStringLiteral("failed");
    return _page ? QStringLiteral("page") : QStringLiteral("loading");
}

void EmbeddedWebScreenModel::open() {
    detach(_open(this));
}

QCoro::Task<> EmbeddedWebScreenModel::_open(QPointer<EmbeddedWebScreenModel> self) {
    self->_failure.reset();
    self->_page.reset();
    self->_controls.clear();
    Q_EMIT self->changed();
    AuthRepository& auth = self->_services.auth;
    // A page that went a moment ago may still be signing out of the same web session, and the end
    // of that clears the cookies the new hand-off would set.
    co_await self->_services.signingOut.settled();
    if (!self || !self->_shown)
        co_return;
    try {
        const HandoffResult handoff = co_await auth.createHandoff();
        if (!self || !self->_shown)
            co_return;
        const QUrl address = auth.handoffUrl(QString::fromStdString(handoff.code), self->_next);
        EmbeddedWebScreenModel* screen = self;
        self->_page = self->_services.engine.buildView({
            .start = address,
            .navigate = [screen](const QUrl& target) { return screen->decide(target); },
            .created = [screen](EmbeddedWebControls& controls) { screen->_controls = &controls; },
            .urlChanged = [screen](const QUrl& changed) { screen->urlChanged(changed); },
            .channelName = std::nullopt,
            .onChannelMessage = {},
            .onLoadFailed =
                [screen] {
                    if (!screen->_shown)
                        return;
                    qCInfo(appLog, "web failed upstream_error");
                    screen->_failure = ApiFailure(QStringLiteral("upstream_error"), FailureKind::network,
                                                  QStringLiteral("embedded"), 0);
                    Q_EMIT screen->changed();
                },
        });
        Q_EMIT self->changed();
    } catch (const ApiFailure& failure) {
        if (!self || !self->_shown)
            co_return;
        qCInfo(appLog, "web failed %s", qUtf8Printable(failure.code()));
        self->_failure = failure;
        Q_EMIT self->changed();
    }
}

bool EmbeddedWebScreenModel::_isHandoff(const QUrl& target) const {
    return target.path() == handoffPath &&
           EmbeddedNavigationPolicy(_services.serviceOrigin, handoffPath).decide(target) ==
               WebNavigation::allow;
}

WebNavigation EmbeddedWebScreenModel::decide(const QUrl& target) {
    if (_isHandoff(target))
        return WebNavigation::allow;
    const WebNavigation answer = _policy.decide(target);
    // Paths only: the addresses of the hand-off carry a code.
    qCInfo(appLog, "web %s %s", qUtf8Printable(target.path()),
           answer == WebNavigation::allow      ? "allowed"
           : answer == WebNavigation::external ? "to the browser"
                                               : "back to the app");
    if (answer == WebNavigation::closeToNative)
        _closeToNative(target.path());
    else if (answer == WebNavigation::external)
        detach([](ExternalBrowser& browser, QUrl address) -> QCoro::Task<> {
            co_await browser.open(address);
        }(_services.browser, target));
    return answer;
}

void EmbeddedWebScreenModel::urlChanged(const QUrl& address) {
    if (!_isHandoff(address) && _policy.decide(address) == WebNavigation::closeToNative)
        _closeToNative(address.path());
}

void EmbeddedWebScreenModel::_closeToNative(const QString& path) {
    if (_closing || !_shown)
        return;
    _closing = true;
    _nativePath = path.isEmpty() ? QStringLiteral("/") : path;
    // Not from inside the view's own navigation event: the view may step back or go away.
    QMetaObject::invokeMethod(
        this, [this] { detach(_back(this)); }, Qt::QueuedConnection);
}

void EmbeddedWebScreenModel::close() {
    _pop();
}

void EmbeddedWebScreenModel::back() {
    detach(_back(this));
}

QCoro::Task<> EmbeddedWebScreenModel::_back(QPointer<EmbeddedWebScreenModel> self) {
    if (self->_controls) {
        const bool steppedBack = co_await self->_controls->goBack();
        if (!self)
            co_return;
        if (steppedBack) {
            // The screen stays; a later request to leave for the application's screens counts again.
            self->_closing = false;
            self->_nativePath.reset();
            co_return;
        }
    }
    self->_pop();
}

// The screen goes at once; the page signs itself out after it, unseen.
void EmbeddedWebScreenModel::_pop() {
    if (!_shown)
        return;
    _shown = false;
    _endSession();
    Q_EMIT changed();
    // Left for one of the application's own places: that place is shown, not just the one before.
    const std::optional<QString> nativePath = _nativePath;
    const auto show = _services.show;
    const auto pop = _services.pop;
    pop(); // may take this screen away
    if (nativePath && show)
        show(*nativePath);
}

void EmbeddedWebScreenModel::_endSession() {
    if (_sessionEnded)
        return;
    _sessionEnded = true;
    _closing = true;
    _services.signingOut.end(_services.engine, std::move(_page), _controls);
    _controls.clear();
}
