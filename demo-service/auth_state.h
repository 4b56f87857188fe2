#pragma once

// Sign-in flows, session tokens, hand-off codes and web sessions. Tokens are random and opaque;
// they are kept only as map keys here and never written to any log. Session tokens are kept by
// their SHA-256 only, so the sessions file (when one is given) holds nothing a client could present.

#include "contract/account_models.h"
#include "recent_secrets.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <map>
#include <optional>
#include <vector>

struct AuthLifetimes {
    std::chrono::seconds access{3600};
    // Long enough to choose an account in the browser; a forgotten start page dies on its own.
    std::chrono::seconds signIn{10 * 60};
    // An afternoon in the studio; after that the app signs its page in again with a new hand-off.
    std::chrono::seconds webSession{4 * 3600};
};

class AuthState {
public:
    // With a sessions file, the sessions of an earlier run are read from it and every change is
    // written back, so a restarted service still knows its signed-in clients.
    explicit AuthState(const AuthLifetimes& lifetimes, QString sessionsFile = {});

    void setAccessLifetime(std::chrono::seconds lifetime) { _lifetimes.access = lifetime; }

    // The browser sign-in: a flow begun by the start page, completed by the demo account chooser.
    QString beginSignIn(const QString& codeChallenge);
    // The one-time authorisation code for the flow, or nothing when the flow is unknown or used.
    std::optional<QString> completeSignIn(const QString& flowId, const QString& userId);

    // Exchanges a code (single use) with the verifier whose SHA-256 is the flow's challenge.
    AuthTokens exchange(const QString& code, const QString& verifier);
    // Rotates: the old refresh token stops working.
    AuthTokens refresh(const QString& refreshToken);
    std::optional<QString> userForAccess(const QString& accessToken) const;
    // A session of `userId` with tokens chosen by the caller, as if it had signed in earlier: for
    // an in-process service whose client starts with stored tokens.
    void admit(const QString& userId, const QString& accessToken, const QString& refreshToken);
    // Ends the session of an access token (expired or not), its refresh token included.
    void signOut(const QString& accessToken);
    // Every access token now counts as expired; refresh tokens stay valid.
    void expireAccessTokens();

    HandoffResult createHandoff(const QString& userId);
    // A web session id for a valid hand-off code (single use, 60 s); the session itself expires too.
    std::optional<QString> useHandoff(const QString& code);
    std::optional<QString> userForWebSession(const QString& sessionId) const;
    void endWebSession(const QString& sessionId);
    // Web sessions still open (signed in and not expired).
    int openWebSessions() const;

    static QString randomToken();

    // The secrets this run has handed out or been sent (codes, verifiers, tokens, hand-off codes,
    // web session ids), the newest RecentSecrets::capacity of them, for tests that check a client
    // never leaks one.
    const std::deque<QString>& secretsSeen() const { return _secretsSeen.values(); }

private:
    struct Flow {
        QString challenge;
        QDateTime expires;
    };
    struct Code {
        QString userId;
        QString challenge;
        QDateTime expires;
    };
    struct Access {
        QString userId;
        QString refreshToken;
        QDateTime expires;
    };
    struct Handoff {
        QString userId;
        QDateTime expires;
    };
    struct WebSession {
        QString userId;
        QDateTime expires;
    };

    AuthTokens _issue(const QString& userId);
    void _loadSessions();
    void _saveSessions() const;

    AuthLifetimes _lifetimes;
    std::map<QString, Flow> _flows;
    std::map<QString, Code> _codes;
    std::map<QString, Access> _access;   // by digest of the access token; refreshToken is a digest too
    std::map<QString, QString> _refresh; // digest of the refresh token → user id
    std::map<QString, Handoff> _handoffs;
    std::map<QString, WebSession> _webSessions;
    QString _sessionsFile;
    RecentSecrets _secretsSeen;
};
