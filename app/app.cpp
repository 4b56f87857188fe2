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
            .clientKind = settings.clientKind})
    , api(http, auth, settings.serviceOrigin)
    , plans(api)
    , connections(api, browser)
    , render(auth, plans)
    , plan(TurkeyClock(), connections, plans, render) {}
