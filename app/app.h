#pragma once

#include "data/repositories/account_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/connections_repository.h"
#include "data/repositories/plan_repository.h"
#include "data/repositories/render_queue.h"
#include "data/services/api_client.h"
#include "data/services/external_browser.h"
#include "data/services/secure_store.h"
#include "data/services/system_links.h"
#include "router.h"
#include "settings.h"
#include "ui/core/app_view_model.h"
#include "ui/core/plan_view_model.h"
#include "ui/hesaplar/connect_view_model.h"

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
    PlanViewModel plan;
    AccountRepository account;
    AppViewModel app;
    // Connection attempts and connection links.
    ConnectViewModel connect;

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
