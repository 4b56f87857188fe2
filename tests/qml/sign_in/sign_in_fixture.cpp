/*
 * Drives a real session and account boot into the states the sign-in page and consent notice can
 * show. The constructor prepares an account with one legal document and no consents, builds the
 * view models over the stack, and restores the session. Each reach() signs out first, so states
 * can be asked for in any order.
 */
#include "sign_in_fixture.h"

#include <QTest>

SignInFixture::SignInFixture()
    : _elements(QStringLiteral("http://127.0.0.1:8787")) {
    ThemeContext::install(&_theme);
    Elements::install(&_elements);
    _theme.setMode(ThemeContext::Mode::light);

    _s = std::make_unique<ServiceStack>(TurkeyClock(), StackTiming{.timeout = std::chrono::seconds(2)});
    _s->followAccount();
    AccountState& account = _s->service.world.account;
    account.displayName = "Ayşe Kaya";
    account.workspaceListed = false;
    account.legalDocuments = {{7, LegalDocumentKind::terms, "t1", "2026-01-01"}};
    account.consents.clear();
    _links = std::make_unique<LegalLinks>(_s->browser, _s->server.origin());
    _signIn = std::make_unique<SignInViewModel>(_s->auth, *_s->app, *_links);
    _consent = std::make_unique<ConsentViewModel>(*_s->app, _s->auth, *_links);
    wait(_s->auth.restore());
}

SignInFixture::~SignInFixture() = default;

void SignInFixture::reach(const QString& state) {
    wait(_s->auth.signOut()); // also forgets the message of an earlier attempt
    if (state == u"signingIn") {
        wait(_s->auth.signIn());
    } else if (state == u"inviteOnly") {
        _s->auth.inviteOnlyAnswered();
    } else if (state == u"codeMissing") {
        wait(_s->auth.signIn());
        // The link carries no code, and it arrives after signIn() has begun an attempt.
        wait(_s->auth.handleLink(QUrl(QStringLiteral("com.quorvanel.social://login-callback"))));
    } else if (state == u"consent") {
        _s->service.world.account.consents.clear(); // the service forgets an earlier acceptance
        _s->signIn();
        // The phase changes while events run, so this polls; on a timeout the macro returns before
        // the signal below.
        QTRY_VERIFY(_s->app->phase() == BootPhase::consent);
    }
    // `opened` is counted from the browser's list, so QML must be told to read it again.
    Q_EMIT openedChanged();
}

void SignInFixture::failNextAcceptance() {
    _s->service.failNext("/me/consents", ScriptedAnswer::error(503, "upstream_error"));
}
