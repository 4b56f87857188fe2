#include "app.h"

AppDependencies::AppDependencies(ExternalBrowser& systemBrowser, QNetworkAccessManager& http,
                                 DeepLinks& incomingLinks, SecureStore& secureStore,
                                 Settings deploymentSettings)
    : settings(std::move(deploymentSettings))
    , browser(systemBrowser)
    , links(incomingLinks)
    , store(secureStore)
    , auth(browser, http, store,
           {.origin = settings.serviceOrigin,
            .applicationId = settings.applicationId,
            .clientKind = settings.clientKind,
            .timeout = settings.requestTimeout})
    , api(http, auth, settings.serviceOrigin, settings.requestTimeout)
    , plans(api)
    , connections(api, browser)
    , render(auth, plans)
    , plan(settings.clockStart ? TurkeyClock::startingAt(*settings.clockStart) : TurkeyClock(), connections,
           plans, render)
    , account(api)
    , app(account, auth, plan, plans, store)
    , connect(plan, connections, settings.applicationId) {
    QObject::connect(&auth, &AuthRepository::sessionNotKept, &plan, [this](const QString& message) {
        plan.toast().set(Toast{message, {}, {}});
    });
}

Router& AppDependencies::router() {
    if (!_router)
        _router =
            std::make_unique<Router>(auth, [this](std::optional<QString> tarih, std::optional<QString> saat,
                                                  std::optional<QString> tur) {
                if (openVitrin)
                    openVitrin(std::move(tarih), std::move(saat), std::move(tur));
            });
    return *_router;
}

QCoro::Task<> AppDependencies::openWeb(QString nextPath) {
    co_await openWebPage(router(), std::move(nextPath));
}
