#include "auth_repository.h"

#include "services/pkce.h"
#include "util/settle.h"

#include <QScopeGuard>
#include <QUrlQuery>
#include <array>

namespace {

constexpr qint64 expiryMarginSeconds = 300;

// Cleared together, in this order, whenever a session ends.
const std::array<QString, 4> sessionKeys{AuthRepository::accessKey, AuthRepository::refreshKey,
                                         AuthRepository::expiresKey, AuthRepository::verifierKey};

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

void AuthRepository::_set(AuthStatus status) {
    _status = status;
    Q_EMIT changed();
}

// ---- Session ------------------------------------------------------------------------------------

QCoro::Task<> AuthRepository::restore() {
    adopt(co_await readStored());
}

QCoro::Task<AuthRepository::StoredSession> AuthRepository::readStored() {
    // The three are asked for together; any failure counts as a store that cannot be read.
    std::exception_ptr failed;
    auto access = settle(_store.read(accessKey), failed);
    auto refresh = settle(_store.read(refreshKey), failed);
    auto expires = settle(_store.read(expiresKey), failed);
    auto accessValue = co_await std::move(access);
    auto refreshValue = co_await std::move(refresh);
    auto expiresValue = co_await std::move(expires);
    try {
        if (failed)
            std::rethrow_exception(failed);
        co_return StoredSession{*accessValue, *refreshValue, parseInstant(*expiresValue)};
    } catch (const SecureStoreError&) {
        co_return StoredSession{{}, {}, {}, true};
    }
}

void AuthRepository::adopt(StoredSession stored) {
    _access = std::move(stored.access);
    _refresh = std::move(stored.refresh);
    _expiresAt = stored.expiresAt;
    // A store that cannot be read holds no session for us; the user can still sign in for this run.
    if (stored.unreadable)
        _errorText = storeUnreadableText;
    _set(_access && _refresh ? AuthStatus::signedIn : AuthStatus::signedOut);
}

void AuthRepository::_storeFailed() {
    if (_storeFailureReported)
        return;
    _storeFailureReported = true;
    Q_EMIT sessionNotKept(sessionNotKeptText);
}

QCoro::Task<> AuthRepository::_save(AuthTokens tokens) {
    // Memory is the running session; the store only lets the next start find it again.
    const QString expires = QString::fromStdString(tokens.expiresAt);
    _access = QString::fromStdString(tokens.accessToken);
    _refresh = QString::fromStdString(tokens.refreshToken);
    _expiresAt = parseInstant(expires);
    // Named, not braced into the await: g++ 12 destroys such temporaries twice.
    const std::array<QString, 3> values{*_refresh, *_access, expires};
    co_await _persist(_generation, values);
}

QCoro::Task<> AuthRepository::_persist(quint64 generation, std::array<QString, 3> values) {
    const std::array<QString, 3> keys{refreshKey, accessKey, expiresKey};
    try {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (_generation != generation)
                break;
            co_await _store.write(keys[i], values[i]);
        }
    } catch (const SecureStoreError&) {
        _storeFailed();
        co_return;
    }
    // Ended while writing: a write may have landed after the clearing's delete, so delete again,
    // unless a new session has taken the store since.
    if (_generation != generation && !_refresh) {
        for (const QString& key : keys) {
            try {
                co_await _store.remove(key);
            } catch (const SecureStoreError&) {
                _storeFailed();
            }
        }
    }
}

QCoro::Task<> AuthRepository::_clear() {
    ++_generation;
    _access.reset();
    _refresh.reset();
    _expiresAt.reset();
    for (const QString& key : sessionKeys) {
        try {
            co_await _store.remove(key);
        } catch (const SecureStoreError&) {
            _storeFailed();
        }
    }
}

QCoro::Task<std::optional<QString>> AuthRepository::accessToken() {
    if (!_access)
        co_return std::nullopt;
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
    const quint64 generation = _generation;
    std::optional<AuthTokens> tokens;
    std::optional<ApiFailure> rejected;
    try {
        ApiRequest request{.body = wire::toJson(AuthRefreshBody{_refresh->toStdString()})};
        tokens = co_await _api.call<AuthTokens>(routes::authRefresh, std::move(request));
    } catch (const ApiFailure& failure) {
        // Only a refusal of the refresh token itself ends the session; anything transient keeps it.
        if (failure.kind() != FailureKind::api || failure.status() >= 500 ||
            failure.code() == u"rate_limited")
            throw;
        rejected = failure;
    }
    // The session ended while the service answered (a sign-out): whatever came back is not ours.
    if (_generation != generation)
        co_return false;
    if (tokens) {
        co_await _save(std::move(*tokens));
        co_return true;
    }
    co_await _clear();
    _set(rejected->code() == u"invite_only" ? AuthStatus::inviteOnly : AuthStatus::signedOut);
    co_return false;
}

QCoro::Task<bool> AuthRepository::tokenRefused() {
    const bool ok = co_await _refreshOnce();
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
    // One attempt at a time: a second press while one starts or waits for the browser is ignored.
    if (_signInStarting || _status == AuthStatus::signingIn)
        co_return;
    _signInStarting = true;
    const Pkce pkce = Pkce::generate();
    try {
        co_await _store.write(verifierKey, pkce.verifier);
    } catch (const SecureStoreError&) {
        // Without the store the verifier has nowhere safe to wait for the link.
        _signInStarting = false;
        _errorText = signInNeedsStoreText;
        _set(AuthStatus::signedOut);
        co_return;
    }
    _errorText.reset();
    _set(AuthStatus::signingIn);
    _signInStarting = false;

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
    try {
        co_await _store.remove(verifierKey);
    } catch (const SecureStoreError&) {
        // The verifier stays until the next clearing; a link for it can only come from this sign-in.
    }
    _errorText = errorMessageTr(u"upstream_error");
    _set(AuthStatus::signedOut);
}

void AuthRepository::signInAbandoned() {
    // The verifier stays: a link that still arrives can complete the sign-in.
    if (_status == AuthStatus::signingIn)
        _set(AuthStatus::signedOut);
}

QCoro::Task<bool> AuthRepository::handleLink(QUrl link) {
    if (link.scheme() != _config.applicationId.toLower() || link.host() != u"login-callback")
        co_return false;
    // Claimed before the first wait: a second return link while this one is completed is ignored,
    // so a verifier is never used twice.
    if (_linkInHand)
        co_return true;
    _linkInHand = true;
    const auto release = qScopeGuard([this] { _linkInHand = false; });

    std::optional<QString> verifier;
    try {
        verifier = co_await _store.read(verifierKey);
    } catch (const SecureStoreError&) {
        _errorText = signInNeedsStoreText;
        _set(AuthStatus::signedOut);
        co_return true;
    }
    if (!verifier)
        co_return true; // nothing of ours is waiting, or the link was used already
    try {
        co_await _store.remove(verifierKey);
    } catch (const SecureStoreError&) {
        _storeFailed();
    }

    const QString code = QUrlQuery(link).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (code.isEmpty()) {
        _errorText = QStringLiteral("Giriş tamamlanamadı. Lütfen tekrar deneyin.");
        _set(AuthStatus::signedOut);
        co_return true;
    }

    const quint64 generation = _generation;
    std::optional<AuthTokens> tokens;
    std::optional<ApiFailure> refused;
    try {
        ApiRequest request{.body = wire::toJson(AuthTokenBody{code.toStdString(), verifier->toStdString()})};
        tokens = co_await _api.call<AuthTokens>(routes::authToken, std::move(request));
    } catch (const ApiFailure& failure) {
        refused = failure;
    }
    if (_generation != generation)
        co_return true; // signed out meanwhile
    if (tokens) {
        co_await _save(std::move(*tokens));
        _errorText.reset();
        _set(AuthStatus::signedIn);
    } else if (refused->code() == u"invite_only") {
        _set(AuthStatus::inviteOnly);
    } else {
        _errorText = refused->message();
        _set(AuthStatus::signedOut);
    }
    co_return true;
}

// ---- Hand-off and sign-out ------------------------------------------------------------------------

QCoro::Task<HandoffResult> AuthRepository::_handoff(QString token) {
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
    // The session ends here at once; the service is told afterwards with the token it issued, and
    // nobody waits for its answer.
    const std::optional<QString> token = _access;
    co_await _clear();
    _errorText.reset();
    _set(AuthStatus::signedOut);
    if (token) {
        ApiRequest notice{.headers = bearer(*token)};
        _api.sendAndForget(routes::authSignOut, std::move(notice));
    }
}
