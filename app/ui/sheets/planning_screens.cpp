#include "planning_screens.h"

#include <QQmlEngine>

namespace {
PlanningScreens* installed = nullptr;
}

PlanningScreens::PlanningScreens(PlanViewModel& plan, DetailActions::OpenWeb openWeb, DetailActions::Go go)
    : _plan(plan)
    , _takvim(plan)
    , _details(plan, std::move(openWeb), std::move(go)) {}

void PlanningScreens::install(PlanningScreens* instance) {
    installed = instance;
}

PlanningScreens* PlanningScreens::create(QQmlEngine*, QJSEngine*) {
    Q_ASSERT_X(installed, "Planning", "no planning screens installed");
    QJSEngine::setObjectOwnership(installed, QJSEngine::CppOwnership);
    return installed;
}
