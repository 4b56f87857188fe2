/*
 * Connects the sign-in page and the consent notice to the session and the account's start-up. The
 * sign-in model stores nothing of its own and passes on the repository's change signal, while the
 * consent model tracks one attempt at a time and its error. Asynchronous work is detached, so the
 * QML calls return without its result.
 */
#include "sign_in_view_model.h"

#include "util/detached.h"

SignInViewModel::SignInViewModel(AuthRepository& auth, AccountBoot& app, const LegalLinks& links)
    : _auth(auth)
    , _app(app)
    , _links(links) {
    connect(&_auth, &AuthRepository::changed, this, &SignInViewModel::changed);
}

QString SignInViewModel::buttonLabel() const {
    return signingIn() ? QStringLiteral("Bağlanıyor…") : QStringLiteral("Google ile devam et");
}

QString SignInViewModel::themeToggleLabel(bool showingDark) const {
    return showingDark ? QStringLiteral("Açık mod") : QStringLiteral("Koyu mod");
}

void SignInViewModel::signIn() {
    detach(_auth.signIn());
}

void SignInViewModel::abandon() {
    _auth.signInAbandoned();
}

void SignInViewModel::tryAnotherAccount() {
    detach(_auth.signOut());
}

void SignInViewModel::toggleTheme(bool showingDark) {
    detach(_app.toggleTheme(showingDark));
}

ConsentViewModel::ConsentViewModel(AccountBoot& app, AuthRepository& auth, const LegalLinks& links)
    : _app(app)
    , _auth(auth)
    , _links(links) {
    // A notice shown anew starts without the error of an earlier one.
    _shown = _app.phase() == BootPhase::consent;
    // Only the step from another phase into consent clears the error. A change signalled while the
    // notice stays up finds `_shown` already true, so the message of a failed attempt remains
    // readable.
    connect(&_app, &AccountBoot::changed, this, [this] {
        const bool shown = _app.phase() == BootPhase::consent;
        if (shown && !_shown && _error) {
            _error.reset();
            Q_EMIT changed();
        }
        _shown = shown;
    });
}

void ConsentViewModel::accept() {
    detach(_accept());
}

void ConsentViewModel::signOut() {
    detach(_auth.signOut());
}

QCoro::Task<> ConsentViewModel::_accept() {
    // A second press during an attempt ends here, before it can clear the error or send another
    // acceptance.
    if (_busy)
        co_return;
    _busy = true;
    _error.reset();
    Q_EMIT changed();
    try {
        co_await _app.acceptLegal();
    } catch (const ApiFailure& failure) {
        _error = failure.message();
    }
    _busy = false;
    Q_EMIT changed();
}
