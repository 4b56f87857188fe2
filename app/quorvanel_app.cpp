#include "quorvanel_app.h"

#include "app_log.h"
#include "util/detached.h"

#include <QCoroSignal>
#include <QGuiApplication>
#include <QScopeGuard>

QuorvanelAppState::QuorvanelAppState(DeepLinks& links, AuthRepository& auth, AccountBoot& app,
                                     ConnectionFlow& connectionFlow, DesktopNotices& notices,
                                     PlanCopyKeeper& copyKeeper)
    : _auth(auth)
    , _app(app)
    , _connect(connectionFlow)
    , _notices(notices)
    , _copyKeeper(copyKeeper) {
    // Links are not queued: each one is handled on its own, once the session is restored.
    connect(&links, &DeepLinks::received, this, [this](const QUrl& link) { detach(_onLink(link)); });
    // Back in the foreground: a connection attempt still waiting for the browser ends.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        _connect.resumed();
                });
    }
}

void QuorvanelAppState::start() {
    if (_startRequested)
        return;
    _startRequested = true;
    detach(_start());
}

QCoro::Task<> QuorvanelAppState::_start() {
    // However the start ends, the links waiting for it are let through.
    const auto release = qScopeGuard([this] {
        _startedDone = true;
        Q_EMIT _started.landed();
    });
    // The keyring answers one read after another, in the order asked: what the first screen needs
    // goes first, all at once. The copy is in hand before the session is adopted, so the plan is
    // drawn in the same frame as the session.
    auto copy = _copyKeeper.offerLast();
    auto session = _auth.readStored();
    auto theme = _app.loadTheme();
    co_await std::move(copy);
    co_await std::move(theme);
    _auth.adopt(co_await std::move(session));
    // The notifications' switch is first drawn when the account menu opens.
    co_await _notices.load();
}

QCoro::Task<> QuorvanelAppState::_onLink(QUrl link) {
    qCInfo(appLog, "link %s://%s", qUtf8Printable(link.scheme()), qUtf8Printable(link.host()));
    if (!_startedDone)
        co_await qCoro(&_started, &FlightSignal::landed);
    if (co_await _auth.handleLink(link))
        co_return;
    // Not a sign-in return: a connection return, or a link of no use here (ignored).
    _connect.handleLink(link);
}
