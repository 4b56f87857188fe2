#pragma once

#include "repositories/auth_repository.h"
#include "services/system_links.h"
#include "state/account_boot.h"
#include "state/connection_flow.h"
#include "state/desktop_notices.h"
#include "state/plan_copy_keeper.h"
#include "util/single_flight.h"

#include <QObject>
#include <QUrl>

// The application-wide reactions of the root: the theme, the notifications switch and the session
// are restored after the first frame, and every incoming link waits for that before it is handled.
class QuorvanelAppState final : public QObject {
    Q_OBJECT
public:
    QuorvanelAppState(DeepLinks& links, AuthRepository& auth, AccountBoot& app, ConnectionFlow& connect,
                      DesktopNotices& notices, PlanCopyKeeper& copyKeeper);

    // Loads the theme preference, the notifications switch and the local copy of the last plan, then
    // restores the session. Called once the first frame is drawn.
    void start();
    bool started() const { return _startedDone; }

    QCoro::Task<> _start();
    QCoro::Task<> _onLink(QUrl link);

private:
    AuthRepository& _auth;
    AccountBoot& _app;
    ConnectionFlow& _connect;
    DesktopNotices& _notices;
    PlanCopyKeeper& _copyKeeper;
    bool _startRequested = false;
    bool _startedDone = false;
    FlightSignal _started;
};
