#include "sign_in_fixture.h"

#include "wait.h"

#include <QTest>

using namespace std::chrono_literals;

SignInFixture::SignInFixture()
    : _elements(QStringLiteral("http://127.0.0.1:8787")) {
    ThemeContext::install(&_theme);
    Elements::install(&_elements);
    _theme.setMode(ThemeContext::Mode::light);

    _server = std::make_unique<LoopbackServer>();
    _service = std::make_unique<PlanService>(*_server);
    Me me{};
    me.userId = "u1";
    me.displayName = "Ayşe Kaya";
    _service->me = me;
    _service->documents = {{7, LegalDocumentKind::terms, "t1", "2026-01-01"}};
    _auth = std::make_unique<AuthRepository>(_browser, _http, _store,
                                             AuthRepository::Config{.origin = _server->origin(),
                                                                    .applicationId = "com.quorvanel.social",
                                                                    .clientKind = "desktop"});
    _client = std::make_unique<ApiClient>(_http, *_auth, _server->origin(), 2000ms, 20ms);
    _plans = std::make_unique<PlanRepository>(*_client);
    _connections = std::make_unique<ConnectionsRepository>(*_client, _browser);
    _render = std::make_unique<RenderQueue>(*_auth, *_plans, 100ms, 20ms);
    _plan = std::make_unique<PlanViewModel>(TurkeyClock(), *_connections, *_plans, *_render);
    _account = std::make_unique<AccountRepository>(*_client);
    _app = std::make_unique<AppViewModel>(*_account, *_auth, *_plan, *_plans, _store);
    _links = std::make_unique<LegalLinks>(_browser, _server->origin());
    _signIn = std::make_unique<SignInViewModel>(*_auth, *_app, *_links);
    _consent = std::make_unique<ConsentViewModel>(*_app, *_auth, *_links);
    wait(_auth->restore());
}

SignInFixture::~SignInFixture() = default;

void SignInFixture::reach(const QString& state) {
    wait(_auth->signOut()); // also forgets the message of an earlier attempt
    if (state == u"signingIn") {
        wait(_auth->signIn());
    } else if (state == u"inviteOnly") {
        _auth->inviteOnlyAnswered();
    } else if (state == u"codeMissing") {
        wait(_auth->signIn());
        wait(_auth->handleLink(QUrl(QStringLiteral("com.quorvanel.social://login-callback"))));
    } else if (state == u"consent") {
        _store.values["auth.access"] = QStringLiteral("a");
        _store.values["auth.refresh"] = QStringLiteral("r");
        wait(_auth->restore());
        QTRY_VERIFY(_app->phase() == BootPhase::consent);
    }
    Q_EMIT openedChanged();
}

void SignInFixture::failNextAcceptance() {
    _service->failNext("/me/consents", ScriptedAnswer::error(503, "upstream_error"));
}
