/*
 * Builds the planning view models over one shared plan; members initialise in declaration order,
 * so `_connections` exists before `_sosyal` receives it.
 */
#include "planning_screens.h"

PlanningScreens::PlanningScreens(PlanStore& plan, ConnectionFlow& connect, Actions actions,
                                 int countdownTickMs)
    : _plan(plan)
    , _takvim(plan)
    , _home(plan)
    , _details(plan, std::move(actions.openWeb), std::move(actions.go))
    , _vitrin(plan)
    , _connections(connect)
    , _sosyal(plan, _connections, std::move(actions.film)) {
    _home.setTickInterval(countdownTickMs);
}
