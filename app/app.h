#pragma once

#include "repositories/account_repository.h"
#include "repositories/auth_repository.h"
#include "repositories/connections_repository.h"
#include "repositories/plan_repository.h"
#include "repositories/render_queue.h"
#include "services/api_client.h"
#include "services/external_browser.h"
#include "services/secure_store.h"
#include "services/system_links.h"
#include "router.h"
#include "settings.h"
#include "state/account_boot.h"
#include "state/plan_store.h"
#include "state/connection_flow.h"

#include <QNetworkAccessManager>

// The composition root: every long-lived service of the application, built once, in this order;
// each receives only what was built before it.
class AppDependencies {
public:
    AppDependencies(ExternalBrowser& browser, QNetworkAccessManager& http, DeepLinks& links,
                    SecureStore& store, Settings settings);

    const Settings settings;
    ExternalBrowser& browser;
    DeepLinks& links;
    SecureStore& store;

    AuthRepository auth;
    // Shared by every repository; authenticates through `auth`.
    ApiClient api;
    PlanRepository plans;
    ConnectionsRepository connections;
    RenderQueue render;
    PlanStore plan;
    AccountRepository account;
    AccountBoot app;
    // Connection attempts and connection links.
    ConnectionFlow connect;

    // Built on first use.
    Router& router();
    // Where the router hands the "tarih", "saat" and "tur" of a "/vitrin" address; set by the
    // showcase's view model once it exists.
    Router::OpenVitrin openVitrin;

    // Opens a page of the service inside the application ("/web"); completes when it is closed.
    QCoro::Task<> openWeb(QString nextPath);

private:
    std::unique_ptr<Router> _router;
};
