#pragma once

#include "platform/freed_heap.h"
#include "quorvanel_app.h"
#include "repositories/account_repository.h"
#include "repositories/auth_repository.h"
#include "repositories/connections_repository.h"
#include "repositories/plan_repository.h"
#include "repositories/render_queue.h"
#include "router.h"
#include "services/api_client.h"
#include "services/external_browser.h"
#include "services/local_plan_copy.h"
#include "services/secure_store.h"
#include "services/system_links.h"
#include "settings.h"
#include "state/account_boot.h"
#include "state/connection_flow.h"
#include "state/desktop_notices.h"
#include "state/plan_copy_keeper.h"
#include "state/plan_store.h"

#include <QNetworkAccessManager>
#include <chrono>

// Every wait of the application in one place: the users' values by default; tests shorten them.
struct Timings {
    // One service request, and the first pause before a retry (it grows with each one).
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    std::chrono::milliseconds retryStep = std::chrono::milliseconds(600);
    // A picture job's whole wait for its media, and the pause between two looks at it.
    std::chrono::milliseconds mediaTimeout = std::chrono::seconds(60);
    std::chrono::milliseconds pollInterval = std::chrono::seconds(2);
    // How long a closed embedded page may take to sign itself out.
    std::chrono::milliseconds signOutLimit = std::chrono::seconds(3);
    // One second of the take-back countdown on the home card.
    int countdownTickMs = 1000;
    // The first pause before the plan is asked for again while the local copy stands in for it.
    std::chrono::milliseconds offlineRetry = std::chrono::seconds(2);
    // From the first plan or page change of a spell of work to giving the heap it freed back.
    std::chrono::milliseconds heapRelease = std::chrono::seconds(5);

    // The users' values, with the request time-out and the countdown tick the settings give.
    static Timings of(const Settings& settings);
};

// What the application is given by the computer it runs on.
struct AppPlatform {
    ExternalBrowser& browser;
    QNetworkAccessManager& http;
    SecureStore& store;
    // The desktop's notifications; none tells nothing.
    DesktopNotifier* notifier = nullptr;
    // Whether the application's window is the active one; none reads the application's focus window.
    DesktopNotices::WindowActive windowActive = {};
    // Where the local copies of the plan are kept; empty for the user's application data folder.
    QString copyFolder = {};
};

// The services over one service origin: the session, the shared client, the repositories, the render
// queue and the plan store, built in this order; each receives only what was built before it.
class AppServices {
public:
    AppServices(AppPlatform platform, Settings settings, Timings timings, TurkeyClock clock);

    const Settings settings;
    const Timings timings;
    ExternalBrowser& browser;
    SecureStore& store;

    AuthRepository auth;
    // Shared by every repository; authenticates through `auth`.
    ApiClient api;
    PlanRepository plans;
    ConnectionsRepository connections;
    RenderQueue render;
    PlanStore plan;
    AccountRepository account;
};

// Everything of the running application that is not drawn: the services, the account boot, the
// connection attempts, the router, the desktop's notifications and the reactions to incoming links
// and to the start.
class AppCore : public AppServices {
public:
    AppCore(AppPlatform platform, DeepLinks& links, Settings settings, Timings timings);
    AppCore(const AppCore&) = delete;
    AppCore& operator=(const AppCore&) = delete;

    DeepLinks& links;
    AccountBoot app;
    // Connection attempts and connection links.
    ConnectionFlow connect;
    Router router;

private:
    NullDesktopNotifier _noNotifier;

public:
    // What is told outside the window while it is in the background; choosing a notice is handled
    // by the window's models.
    DesktopNotices notices;
    // The last plan of the user, kept on this computer, and what keeps it in step with the session.
    LocalPlanCopy planCopy;
    PlanCopyKeeper copyKeeper;
    // Restores the theme, the notifications switch and the session once started; links wait for that.
    QuorvanelAppState state;
    // Plan reloads and pages leave freed heap behind; it goes back to the system after them.
    FreedHeapRelease heapRelease;

    // Opens a page of the service inside the application ("/web"); completes when it is closed.
    QCoro::Task<> openWeb(QString nextPath);
};
