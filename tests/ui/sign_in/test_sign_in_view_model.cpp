#include "data/repositories/account_repository.h"
#include "fake_browser.h"
#include "memory_secure_store.h"
#include "plan_service.h"
#include "ui/sign_in/sign_in_view_model.h"
#include "wait.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace std::chrono_literals;

class TestSignInViewModel : public QObject {
    Q_OBJECT

    QNetworkAccessManager _http;
    std::unique_ptr<LoopbackServer> _server;
    std::unique_ptr<PlanService> _service;
    MemorySecureStore _store;
    FakeBrowser _browser;
    std::unique_ptr<AuthRepository> _auth;
    std::unique_ptr<ApiClient> _client;
    std::unique_ptr<PlanRepository> _plans;
    std::unique_ptr<ConnectionsRepository> _connections;
    std::unique_ptr<RenderQueue> _render;
    std::unique_ptr<PlanViewModel> _plan;
    std::unique_ptr<AccountRepository> _account;
    std::unique_ptr<AppViewModel> _app;
    std::unique_ptr<LegalLinks> _links;

private Q_SLOTS:
    void init() {
        _server = std::make_unique<LoopbackServer>();
        _service = std::make_unique<PlanService>(*_server);
        Me me{};
        me.userId = "u1";
        _service->me = me;
        _service->documents = {{7, LegalDocumentKind::terms, "t1", "2026-01-01"}};
        _store = MemorySecureStore();
        _browser = FakeBrowser();
        _auth =
            std::make_unique<AuthRepository>(_browser, _http, _store,
                                             AuthRepository::Config{.origin = _server->origin(),
                                                                    .applicationId = "com.quorvanel.social",
                                                                    .clientKind = "desktop"});
        _client = std::make_unique<ApiClient>(_http, *_auth, _server->origin(), 500ms, 20ms);
        _plans = std::make_unique<PlanRepository>(*_client);
        _connections = std::make_unique<ConnectionsRepository>(*_client, _browser);
        _render = std::make_unique<RenderQueue>(*_auth, *_plans);
        _plan = std::make_unique<PlanViewModel>(TurkeyClock(), *_connections, *_plans, *_render);
        _account = std::make_unique<AccountRepository>(*_client);
        _app = std::make_unique<AppViewModel>(*_account, *_auth, *_plan, *_plans, _store);
        _links = std::make_unique<LegalLinks>(_browser, _server->origin());
        wait(_auth->restore());
    }

    void signInStates() {
        SignInViewModel model(*_auth, *_app, *_links);
        QCOMPARE(model.buttonLabel(), QStringLiteral("Google ile devam et"));
        QVERIFY(!model.signingIn());

        model.signIn();
        QTRY_VERIFY(model.signingIn());
        QCOMPARE(model.buttonLabel(), QStringLiteral("Bağlanıyor…"));
        model.abandon();
        QVERIFY(!model.signingIn());
        QCOMPARE(model.buttonLabel(), QStringLiteral("Google ile devam et"));

        // A return link without a code ends with its message under the button.
        model.signIn();
        QTRY_VERIFY(model.signingIn());
        QVERIFY(wait(_auth->handleLink(QUrl("com.quorvanel.social://login-callback"))));
        QCOMPARE(model.errorText(), QStringLiteral("Giriş tamamlanamadı. Lütfen tekrar deneyin."));

        _auth->inviteOnlyAnswered();
        QVERIFY(model.inviteOnly());
        model.tryAnotherAccount();
        QTRY_VERIFY(!model.inviteOnly());
        QCOMPARE(_auth->status(), AuthStatus::signedOut);
    }

    void themeAndLegalLinks() {
        SignInViewModel model(*_auth, *_app, *_links);
        QCOMPARE(model.themeToggleLabel(true), QStringLiteral("Açık mod"));
        QCOMPARE(model.themeToggleLabel(false), QStringLiteral("Koyu mod"));
        model.toggleTheme(true);
        QTRY_COMPARE(_app->themeMode(), ThemeMode::light);
        model.openTerms();
        model.openPrivacy();
        QTRY_COMPARE(_browser.opened.size(), size_t(2));
        QCOMPARE(_browser.opened[0], QUrl(_server->origin() + "/kosullar"));
        QCOMPARE(_browser.opened[1], QUrl(_server->origin() + "/gizlilik"));
    }

    void consentAcceptance() {
        _store.values = {{"auth.access", "a"}, {"auth.refresh", "r"}};
        wait(_auth->restore());
        QTRY_COMPARE(_app->phase(), BootPhase::consent);
        ConsentViewModel model(*_app, *_auth, *_links);

        _service->failNext("/me/consents", ScriptedAnswer::error(503, "upstream_error"));
        auto accepting = model._accept();
        QVERIFY2(model.busy(), "both buttons wait for the outcome");
        wait(std::move(accepting));
        QVERIFY(!model.busy());
        QCOMPARE(model.errorText(),
                 QStringLiteral("Bağlı hizmet yanıt vermedi. Biraz sonra yeniden deneyin."));
        QCOMPARE(_app->phase(), BootPhase::consent);

        _service->consents = {{ConsentKind::terms, "t1", "2026-01-01", "2026-03-02T10:00:00Z"}};
        wait(model._accept());
        QVERIFY(model.errorText().isEmpty());
        QVERIFY(_app->phase() != BootPhase::consent);

        model.signOut();
        QTRY_COMPARE(_auth->status(), AuthStatus::signedOut);
    }
};

QTEST_GUILESS_MAIN(TestSignInViewModel)
#include "test_sign_in_view_model.moc"
