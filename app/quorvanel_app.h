#pragma once

#include "app.h"
#include "util/single_flight.h"

#include <QObject>
#include <QUrl>

// The application-wide reactions of the root: the theme and the session are restored after the
// first frame, and every incoming link waits for that before it is handled.
class QuorvanelAppState final : public QObject {
    Q_OBJECT
public:
    explicit QuorvanelAppState(AppDependencies& dependencies);

    // Loads the theme preference, then restores the session. Called once the first frame is drawn.
    void start();
    bool started() const { return _startedDone; }

    QCoro::Task<> _start();
    QCoro::Task<> _onLink(QUrl link);

private:
    AppDependencies& _dependencies;
    bool _startRequested = false;
    bool _startedDone = false;
    FlightSignal _started;
};
