/*
 * Drives the sign-in and consent view models against a scripted account service, a fake browser
 * and an in-memory token store. The stack starts signed out; a test either presses sign-in itself
 * or puts tokens in the store and calls restore() to get past it. The view models hold no session
 * of their own but follow auth and app, so many checks poll until the event loop has caught up.
 */
#include "service_stack.h"
#include "ui/sign_in/sign_in_view_model.h"

#include <QTest>

using namespace std::chrono_literals;

class TestSignInViewModel : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;
    std::unique_ptr<LegalLinks> _links;

private Q_SLOTS:
    // One legal document and no consents: this is what makes an admitted account stop at
    // BootPhase::consent in consentAcceptance().
    void init() {
        _s = std::make_unique<ServiceStack>();
        _s->followAccount();
        _s->service.world.account.legalDocuments = {{7, LegalDocumentKind::terms, "t1", "2026-01-01"}};
        _s->service.world.account.consents.clear();
        _links = std::make_unique<LegalLinks>(_s->browser, _s->server.origin());
        wait(_s->auth.restore());
    }

    void signInStates() {
        SignInViewModel model(_s->auth, *_s->app, *_links);
        QCOMPARE(model.buttonLabel(), QStringLiteral("Google ile devam et"));
        QVERIFY(!model.signingIn());

        // Starting is asynchronous and has to be polled for, while abandon() takes effect before
        // it returns.
        model.signIn();
        QTRY_VERIFY(model.signingIn());
        QCOMPARE(model.buttonLabel(), QStringLiteral("Bağlanıyor…"));
        model.abandon();
        QVERIFY(!model.signingIn());
        QCOMPARE(model.buttonLabel(), QStringLiteral("Google ile devam et"));

        // A return link without a code ends with its message under the button.
        model.signIn();
        QTRY_VERIFY(model.signingIn());
        QVERIFY(wait(_s->auth.handleLink(QUrl("com.quorvanel.social://login-callback"))));
        QCOMPARE(model.errorText(), QStringLiteral("Giriş tamamlanamadı. Lütfen tekrar deneyin."));

        _s->auth.inviteOnlyAnswered();
        QVERIFY(model.inviteOnly());
        model.tryAnotherAccount();
        QTRY_VERIFY(!model.inviteOnly());
        QCOMPARE(_s->auth.status(), AuthStatus::signedOut);
    }

    void themeAndLegalLinks() {
        SignInViewModel model(_s->auth, *_s->app, *_links);
        // The label names the mode a press leads to, not the current one: in dark mode (true) it
        // offers the light one, and toggleTheme(true) sets it.
        QCOMPARE(model.themeToggleLabel(true), QStringLiteral("Açık mod"));
        QCOMPARE(model.themeToggleLabel(false), QStringLiteral("Koyu mod"));
        model.toggleTheme(true);
        QTRY_COMPARE(_s->app->themeMode(), ThemeMode::light);
        model.openTerms();
        model.openPrivacy();
        QTRY_COMPARE(_s->browser.opened.size(), size_t(2));
        QCOMPARE(_s->browser.opened[0], QUrl(_s->server.origin() + "/kosullar"));
        QCOMPARE(_s->browser.opened[1], QUrl(_s->server.origin() + "/gizlilik"));
    }

    void consentAcceptance() {
        _s->service.admit();
        // Tokens in the store let restore() sign in without the browser.
        _s->store.values = {{"auth.access", "a"}, {"auth.refresh", "r"}};
        wait(_s->auth.restore());
        QTRY_COMPARE(_s->app->phase(), BootPhase::consent);
        ConsentViewModel model(*_s->app, _s->auth, *_links);

        _s->service.failNext("/me/consents", ScriptedAnswer::error(503, "upstream_error"));
        // The task is kept rather than awaited at once, so busy() can be seen while the request is
        // still open. The failure set above is used up by this attempt, which is why the later
        // _accept() succeeds.
        auto accepting = model._accept();
        QVERIFY2(model.busy(), "both buttons wait for the outcome");
        wait(std::move(accepting));
        QVERIFY(!model.busy());
        QCOMPARE(model.errorText(),
                 QStringLiteral("Bağlı hizmet yanıt vermedi. Biraz sonra yeniden deneyin."));
        QCOMPARE(_s->app->phase(), BootPhase::consent);

        // Shown anew (signed out and in again), the notice has no error of the time before.
        wait(_s->auth.signOut());
        // Fresh tokens for the second session. The same model object lives through both, so an
        // error left from the first would still show here.
        _s->service.admit(QStringLiteral("a2"), QStringLiteral("r2"));
        _s->store.values = {{"auth.access", "a2"}, {"auth.refresh", "r2"}};
        wait(_s->auth.restore());
        QTRY_COMPARE(_s->app->phase(), BootPhase::consent);
        QVERIFY(model.errorText().isEmpty());

        wait(model._accept());
        QVERIFY(model.errorText().isEmpty());
        QVERIFY(_s->app->phase() != BootPhase::consent);

        model.signOut();
        QTRY_COMPARE(_s->auth.status(), AuthStatus::signedOut);
    }
};

QTEST_GUILESS_MAIN(TestSignInViewModel)
#include "test_sign_in_view_model.moc"
