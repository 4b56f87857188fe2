#pragma once

#include "ui/core/plan_view_model.h"
#include "ui/sheets/detail_actions.h"
#include "ui/takvim/takvim_view_model.h"

#include <QObject>
#include <QtQml/qqml.h>
class QQmlEngine;
class QJSEngine;

// The QML singleton `Planning`: the plan, the calendar's view model and the detail actions that
// every planning screen and sheet shares. The running application installs its own; tests install
// one over their fixture's plan.
class PlanningScreens final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Planning)
    QML_SINGLETON
    Q_PROPERTY(PlanViewModel* plan READ plan CONSTANT)
    Q_PROPERTY(TakvimViewModel* takvim READ takvim CONSTANT)
    Q_PROPERTY(DetailActions* details READ details CONSTANT)
public:
    PlanningScreens(PlanViewModel& plan, DetailActions::OpenWeb openWeb, DetailActions::Go go = {});

    static void install(PlanningScreens* instance);
    static PlanningScreens* create(QQmlEngine*, QJSEngine*);

    PlanViewModel* plan() const { return &_plan; }
    TakvimViewModel* takvim() { return &_takvim; }
    DetailActions* details() { return &_details; }

private:
    PlanViewModel& _plan;
    TakvimViewModel _takvim;
    DetailActions _details;
};
