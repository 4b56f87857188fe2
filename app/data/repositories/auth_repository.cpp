/*
 * Keeps one user session in memory and in the secure store, and reports its state through a
 * status. Signing in stores a PKCE verifier, opens the browser and waits for a link whose code is
 * exchanged for tokens; restoring reads earlier tokens back. Callers then ask for the access
 * token, which is refreshed shortly before expiry or after a refusal, both through one refresh
 * path. A refusal of the refresh token empties memory and store before the status changes, while
 * transient failures are thrown and leave the session in place.
 */
#include "auth_repository.h"

#include "data/services/pkce.h"

#include <QUrlQuery>
#include <array>

namespace {

// A token that expires at 12:00:00 is refreshed by the first request for it from 11:55:00 on.
constexpr qint64 expiryMarginSeconds = 300;

// Cleared together, in this order, whenever a session ends.
const std::array<QString, 4> sessionKeys{AuthRepository::accessKey, AuthRepository::refreshKey,
                                         AuthRepository::expiresKey, AuthRepository::verifierKey};

// Missing and unreadable text both give nothing, which accessToken() takes as no known expiry: it
// then hands out the token without refreshing ahead.
std::optional<QDateTime> parseInstant(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    QDateTime instant = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!instant.isValid())
        return std::nullopt;
    return instant;
}

HeaderValues bearer(const QString& token) {
    return {{"Authorization", "Bearer " + token.toUtf8()}};
}

} // namespace

AuthRepository::AuthRepository(ExternalBrowser& browser, QNetworkAccessManager& http, SecureStore& store,
                               Config config)
    : _browser(browser)
    , _store(store)
    , _config(std::move(config))
    , _api(http, _noSession, _config.origin, _config.timeout, _config.retryStep) {}

// Directly connected listeners run inside this call, so callers bring the tokens and _errorText up
// to date first.
void AuthRepository::_set(AuthStatus status) {
    _status = status;
    Q_EMIT changed();
}

// ---- Session ------------------------------------------------------------------------------------

QCoro::Task<> AuthRepository::restore() {
    _access = co_await _store.read(accessKey);
    _refresh = co_await _store.read(refreshKey);
    const auto expires = co_await _store.read(expiresKey);
    _expiresAt = parseInstant(expires);
    // Both tokens are needed; an expired access token still counts, since accessToken() refreshes
    // it on first use.
    _set(_access && _refresh ? AuthStatus::signedIn : AuthStatus::signedOut);
}

QCoro::Task<> AuthRepository::_save(AuthTokens tokens) {
    const QString access = QString::fromStdString(tokens.accessToken);
    const QString refresh = QString::fromStdString(tokens.refreshToken);
    const QString expires = QString::fromStdString(tokens.expiresAt);
    // The refresh token goes first, so a stop between the writes still leaves the newest one
    // stored; memory follows only after all three writes.
    co_await _store.write(refreshKey, refresh);
    co_await _store.write(accessKey, access);
    co_await _store.write(expiresKey, expires);
    _access = access;
    _refresh = refresh;
    _expiresAt = parseInstant(expires);
}

QCoro::Task<> AuthRepository::_clear() {
    // Memory is emptied before the first suspension, so accessToken() gives nothing while the
    // store is still being cleared. The status is left to the caller.
    _access.reset();
    _refresh.reset();
    _expiresAt.reset();
    for (const QString& key : sessionKeys)
        co_await _store.remove(key);
}

QCoro::Task<std::optional<QString>> AuthRepository::accessToken() {
    if (!_access)
        co_return std::nullopt;
    // The result is not needed: success replaces _access, a refusal empties it, and a transient
    // failure is thrown on to the caller.
    if (_expiresAt && _config.now() >= _expiresAt->addSecs(-expiryMarginSeconds))
        co_await _refreshOnce();
    // A copy: g++ 12 moves out of a member named in co_return.
    std::optional<QString> token = _access;
    co_return token;
}

QCoro::Task<bool> AuthRepository::_refreshOnce() {
    return _refreshing.run([this] { return _doRefresh(); });
}

QCoro::Task<bool> AuthRepository::_doRefresh() {
    if (!_refresh)
        co_return false;
    // C++ forbids co_await inside a catch handler, so the failure is copied out and the clean-up
    // runs after it.
    std::optional<ApiFailure> rejected;
    try {
        ApiRequest request{.body = wire::toJson(AuthRefreshBody{_refresh->toStdString()})};
        const auto tokens = co_await _api.call<AuthTokens>(routes::authRefresh, std::move(request));
        co_await _save(tokens);
        co_return true;
    } catch (const ApiFailure& failure) {
        // Only a refusal of the refresh token itself ends the session; anything transient keeps it.
        if (failure.kind() != FailureKind::api || failure.status() >= 500 ||
            failure.code() == u"rate_limited")
            throw;
        rejected = failure;
    }
    co_await _clear();
    _set(rejected->code() == u"invite_only" ? AuthStatus::inviteOnly : AuthStatus::signedOut);
    co_return false;
}

QCoro::Task<bool> AuthRepository::tokenRefused() {
    const bool ok = co_await _refreshOnce();
    // Without a refresh token _doRefresh() returns false and leaves the status alone, so the
    // session ends here. If it has already set inviteOnly, this test keeps that status.
    if (!ok && _status == AuthStatus::signedIn) {
        co_await _clear();
        _set(AuthStatus::signedOut);
    }
    co_return ok;
}

void AuthRepository::inviteOnlyAnswered() {
    if (_status != AuthStatus::inviteOnly)
        _set(AuthStatus::inviteOnly);
}

// ---- Sign-in --------------------------------------------------------------------------------------

QCoro::Task<> AuthRepository::signIn() {
    const Pkce pkce = Pkce::generate();
    // Stored before the browser opens, so handleLink() finds it however soon the link comes, even
    // in a new process.
    co_await _store.write(verifierKey, pkce.verifier);
    _errorText.reset();
    _set(AuthStatus::signingIn);

    const QUrl url = _api.urlFor(
        routes::authStart, {},
        {{QStringLiteral("client"), _config.clientKind}, {QStringLiteral("codeChallenge"), pkce.challenge}});
    bool opened = false;
    try {
        opened = co_await _browser.open(url);
    } catch (...) {
        opened = false;
    }
    if (opened)
        co_return;
    co_await _store.remove(verifierKey);
    _errorText = errorMessageTr(u"upstream_error");
    _set(AuthStatus::signedOut);
}

void AuthRepository::signInAbandoned() {
    // The verifier stays: a link that still arrives can complete the sign-in.
    if (_status == AuthStatus::signingIn)
        _set(AuthStatus::signedOut);
}

// False means the link is not for sign-in; true means it was taken, even when signing in then
// failed.
QCoro::Task<bool> AuthRepository::handleLink(QUrl link) {
    if (link.scheme() != _config.applicationId.toLower() || link.host() != u"login-callback")
        co_return false;
    const auto verifier = co_await _store.read(verifierKey);
    if (!verifier)
        co_return true; // nothing of ours is waiting, or the link was used already
    // Removed before the exchange, so a verifier serves one attempt: a link delivered twice finds
    // nothing the second time, and a failed exchange needs a new signIn().
    co_await _store.remove(verifierKey);

    const QString code = QUrlQuery(link).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (code.isEmpty()) {
        _errorText = QStringLiteral("Giriş tamamlanamadı. Lütfen tekrar deneyin.");
        _set(AuthStatus::signedOut);
        co_return true;
    }

    std::optional<ApiFailure> refused;
    try {
        ApiRequest request{.body = wire::toJson(AuthTokenBody{code.toStdString(), verifier->toStdString()})};
        const auto tokens = co_await _api.call<AuthTokens>(routes::authToken, std::move(request));
        co_await _save(tokens);
        _errorText.reset();
        _set(AuthStatus::signedIn);
    } catch (const ApiFailure& failure) {
        refused = failure;
    }
    if (refused) {
        if (refused->code() == u"invite_only") {
            _set(AuthStatus::inviteOnly);
        } else {
            _errorText = refused->message();
            _set(AuthStatus::signedOut);
        }
    }
    co_return true;
}

// ---- Hand-off and sign-out ------------------------------------------------------------------------

QCoro::Task<HandoffResult> AuthRepository::_handoff(QString token) {
    // _api works with _NoSession and adds no token of its own, so the bearer header is passed
    // explicitly.
    return _api.call<HandoffResult>(routes::authHandoffCreate,
                                    {.body = wire::toJson(HandoffBody{}), .headers = bearer(token)});
}

QCoro::Task<HandoffResult> AuthRepository::createHandoff() {
    const auto token = co_await accessToken();
    if (!token)
        throw ApiFailure(QStringLiteral("not_authenticated"), FailureKind::api,
                         QStringLiteral("auth.handoffCreate"), 401);
    std::optional<ApiFailure> first;
    try {
        co_return co_await _handoff(*token);
    } catch (const ApiFailure& failure) {
        // Only a 401 not_authenticated is worth a refresh and one second try; other failures go
        // straight to the caller.
        if (failure.kind() != FailureKind::api || failure.status() != 401 ||
            failure.code() != u"not_authenticated")
            throw;
        first = failure;
    }
    if (co_await _refreshOnce() && _access)
        co_return co_await _handoff(*_access);
    throw *first;
}

QUrl AuthRepository::handoffUrl(const QString& code, const QString& next) const {
    return _api.urlFor(routes::authHandoffUse, {},
                       {{QStringLiteral("code"), code}, {QStringLiteral("next"), next}});
}

QCoro::Task<> AuthRepository::signOut() {
    if (_access) {
        try {
            ApiRequest request{.headers = bearer(*_access)};
            co_await _api.send(routes::authSignOut, std::move(request));
        } catch (const ApiFailure&) {
            // The local session ends whatever the service answered.
        }
    }
    // This also drops a waiting verifier, so a sign-in link that arrives later changes nothing.
    co_await _clear();
    _errorText.reset();
    _set(AuthStatus::signedOut);
}
