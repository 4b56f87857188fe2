#pragma once

#include "contract/account_models.h"
#include "services/api_client.h"
#include "services/external_browser.h"
#include "services/secure_store.h"
#include "util/single_flight.h"

#include <QDateTime>
#include <QObject>
#include <array>
#include <functional>
#include <optional>

enum class AuthStatus { unknown, signedOut, signingIn, signedIn, inviteOnly };

// Answers no token and never repairs one: the client of the sign-in routes themselves.
class _NoSession final : public SessionTokens {
public:
    QCoro::Task<std::optional<QString>> accessToken() override { co_return std::nullopt; }
    QCoro::Task<bool> tokenRefused() override { co_return false; }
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
        std::chrono::milliseconds timeout = std::chrono::seconds(20);
        std::chrono::milliseconds retryStep = std::chrono::milliseconds(600);
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    };

    AuthRepository(ExternalBrowser& browser, QNetworkAccessManager& http, SecureStore& store, Config config);

    AuthStatus status() const { return _status; }
    const std::optional<QString>& errorText() const { return _errorText; }

    // What the store holds of the last session; `unreadable` when the store could not be read.
    struct StoredSession {
        std::optional<QString> access;
        std::optional<QString> refresh;
        std::optional<QDateTime> expiresAt;
        bool unreadable = false;
    };

    // Session (tokens and refresh). `restore` reads the stored session and adopts it; a start that
    // reads it beside other stored values adopts it once they are in.
    QCoro::Task<> restore();
    QCoro::Task<StoredSession> readStored();
    void adopt(StoredSession stored);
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

    // Turkish texts of a secure store that cannot be used.
    static inline const QString storeUnreadableText =
        QStringLiteral("Anahtar zinciri açılamadı; oturumunuz bu bilgisayarda hatırlanamıyor.");
    static inline const QString signInNeedsStoreText =
        QStringLiteral("Giriş başlatılamadı: anahtar zinciri kullanılamıyor.");
    static inline const QString sessionNotKeptText = QStringLiteral(
        "Oturum bu bilgisayarda saklanamadı; uygulamayı kapatınca yeniden giriş yapmanız gerekecek.");

    // Stored keys.
    static inline const QString accessKey = QStringLiteral("auth.access");
    static inline const QString refreshKey = QStringLiteral("auth.refresh");
    static inline const QString expiresKey = QStringLiteral("auth.expires");
    static inline const QString verifierKey = QStringLiteral("auth.verifier");

Q_SIGNALS:
    void changed();
    // The running session could not be written to the store: it lives in memory until the app
    // ends. Sent once per run.
    void sessionNotKept(const QString& message);

private:
    QCoro::Task<> _save(AuthTokens tokens);
    QCoro::Task<> _clear();
    void _set(AuthStatus status);
    QCoro::Task<bool> _refreshOnce();
    QCoro::Task<bool> _doRefresh();
    QCoro::Task<HandoffResult> _handoff(QString token);
    QCoro::Task<> _persist(quint64 generation, std::array<QString, 3> values);
    void _storeFailed();

    ExternalBrowser& _browser;
    SecureStore& _store;
    Config _config;
    _NoSession _noSession;
    ApiClient _api;

    AuthStatus _status = AuthStatus::unknown;
    std::optional<QString> _errorText;
    std::optional<QString> _access;
    std::optional<QString> _refresh;
    std::optional<QDateTime> _expiresAt;
    SingleFlight<bool> _refreshing;
    // Counts the ends of sessions, so an answer that arrives after one is dropped.
    quint64 _generation = 0;
    bool _signInStarting = false; // between a press and the browser opening
    bool _linkInHand = false;     // a sign-in return is being completed
    bool _storeFailureReported = false;
};
