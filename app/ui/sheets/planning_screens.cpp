/*
 * Builds the view models and the detail actions on one shared plan.
 */
#include "planning_screens.h"

PlanningScreens::PlanningScreens(PlanStore& plan, DetailActions::OpenWeb openWeb, DetailActions::Go go)
    : _plan(plan)
    , _takvim(plan)
    , _home(plan)
    , _details(plan, std::move(openWeb), std::move(go))
    , _vitrin(plan) {}
