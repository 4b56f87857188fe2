/*
 * Declares the two view models behind signing in and accepting the legal texts. Both hold
 * references to objects made elsewhere, which must outlive them, and each announces all its
 * properties through a single `changed` signal. The sign-in getters read the repository live,
 * whereas the consent getters read members that its own coroutine updates.
 */
#pragma once

#include "repositories/auth_repository.h"
#include "state/account_boot.h"
#include "ui/sign_in/legal_links.h"

#include <QObject>

// What the sign-in page shows for the session status, and what its controls do.
class SignInViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool inviteOnly READ inviteOnly NOTIFY changed)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    SignInViewModel(AuthRepository& auth, AccountBoot& app, const LegalLinks& links);

    // Derived from the one session status, so this and `signingIn` can never both be true.
    bool inviteOnly() const { return _auth.status() == AuthStatus::inviteOnly; }
    bool signingIn() const { return _auth.status() == AuthStatus::signingIn; }
    QString buttonLabel() const;
    // No error reaches QML as an empty string, since the property has no null state.
    QString errorText() const { return _auth.errorText().value_or(QString()); }

    Q_INVOKABLE QString themeToggleLabel(bool showingDark) const;
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void abandon();
    Q_INVOKABLE void tryAnotherAccount();
    Q_INVOKABLE void toggleTheme(bool showingDark);
    Q_INVOKABLE void openTerms() const { _links.openTerms(); }
    Q_INVOKABLE void openPrivacy() const { _links.openPrivacy(); }

Q_SIGNALS:
    void changed();

private:
    AuthRepository& _auth;
    AccountBoot& _app;
    const LegalLinks& _links;
};

// The consent notice: accept the current legal texts or sign out.
class ConsentViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    ConsentViewModel(AccountBoot& app, AuthRepository& auth, const LegalLinks& links);

    bool busy() const { return _busy; }
    QString errorText() const { return _error.value_or(QString()); }

    Q_INVOKABLE void accept();
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void openTerms() const { _links.openTerms(); }
    Q_INVOKABLE void openPrivacy() const { _links.openPrivacy(); }

    // Ends when the attempt has succeeded or its ApiFailure has been stored; `accept` starts the
    // same coroutine without waiting.
    QCoro::Task<> _accept();

Q_SIGNALS:
    void changed();

private:
    AccountBoot& _app;
    AuthRepository& _auth;
    const LegalLinks& _links;
    bool _busy = false;
    // Compared with the current phase at each AccountBoot change to detect entry into that step.
    bool _shown = false; // the account is at the consent step
    std::optional<QString> _error;
};
