/*
 * Defines the session object that both supplies tokens to API clients and drives sign-in, refresh
 * and sign-out. Its own client gets a token source that answers nothing, since asking the session
 * for a token during a refresh would lead back into that same refresh. The status is unknown until
 * restore() or another call sets it; after that, listeners read status() and errorText() on each
 * changed().
 */
#pragma once

#include "data/contract/account_models.h"
#include "data/services/api_client.h"
#include "data/services/external_browser.h"
#include "data/services/secure_store.h"
#include "util/single_flight.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <optional>

enum class AuthStatus { unknown, signedOut, signingIn, signedIn, inviteOnly };

// Answers no token and never repairs one: the client of the sign-in routes themselves.
class _NoSession final : public SessionTokens {
public:
    QCoro::Task<std::optional<QString>> accessToken() override { co_return std::nullopt; }
    // False makes ApiClient::send() throw the refusal instead of repeating the request.
    QCoro::Task<bool> tokenRefused() override { co_return false; }
    // Nothing to do here: _doRefresh() and handleLink() read invite_only from the failure itself.
    void inviteOnlyAnswered() override {}
};

// The user's session: tokens, their refresh, sign-in through the system browser, hand-off codes
// for embedded pages, and sign-out. Notifies `changed` on every status assignment.
class AuthRepository final : public QObject, public SessionTokens {
    Q_OBJECT
public:
    struct Config {
        QString origin;
        QString applicationId; // the link scheme
        QString clientKind;
        // Limits the wait for the response headers in one attempt, not the whole call.
        std::chrono::milliseconds timeout = std::chrono::seconds(20);
        std::chrono::milliseconds retryStep = std::chrono::milliseconds(600);
        // Replaceable clock, read when accessToken() checks the expiry.
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    };

    AuthRepository(ExternalBrowser& browser, QNetworkAccessManager& http, SecureStore& store, Config config);

    AuthStatus status() const { return _status; }
    const std::optional<QString>& errorText() const { return _errorText; }

    // Session (tokens and refresh).
    QCoro::Task<> restore();
    QCoro::Task<std::optional<QString>> accessToken() override;
    QCoro::Task<bool> tokenRefused() override;
    void inviteOnlyAnswered() override;

    // Sign-in, links, hand-off and sign-out.
    QCoro::Task<> signIn();
    void signInAbandoned();
    QCoro::Task<bool> handleLink(QUrl link);
    QCoro::Task<HandoffResult> createHandoff();
    QUrl handoffUrl(const QString& code, const QString& next) const;
    QCoro::Task<> signOut();

    // Stored keys.
    static inline const QString accessKey = QStringLiteral("auth.access");
    static inline const QString refreshKey = QStringLiteral("auth.refresh");
    static inline const QString expiresKey = QStringLiteral("auth.expires");
    static inline const QString verifierKey = QStringLiteral("auth.verifier");

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> _save(AuthTokens tokens);
    QCoro::Task<> _clear();
    void _set(AuthStatus status);
    QCoro::Task<bool> _refreshOnce();
    QCoro::Task<bool> _doRefresh();
    QCoro::Task<HandoffResult> _handoff(QString token);

    ExternalBrowser& _browser;
    SecureStore& _store;
    Config _config;
    // _api refers to this object and is built from _config, so both must stay declared before it.
    _NoSession _noSession;
    ApiClient _api;

    AuthStatus _status = AuthStatus::unknown;
    std::optional<QString> _errorText;
    std::optional<QString> _access;
    std::optional<QString> _refresh;
    // Empty when the stored time is missing or unreadable; then only a refusal leads to a refresh.
    std::optional<QDateTime> _expiresAt;
    SingleFlight<bool> _refreshing;
};
