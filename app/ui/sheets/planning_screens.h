#pragma once

#include "ui/core/plan_view_model.h"
#include "ui/sheets/detail_actions.h"
#include "ui/takvim/takvim_view_model.h"
#include "ui/vitrin/vitrin_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What every planning screen and sheet shares: the plan, the calendar's and the showcase's view
// models and the detail actions. Handed down from the shell to the screens and the sheet host.
class PlanningScreens final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The planning screens belong to the running application.")
    Q_PROPERTY(PlanViewModel* plan READ plan CONSTANT)
    Q_PROPERTY(TakvimViewModel* takvim READ takvim CONSTANT)
    Q_PROPERTY(DetailActions* details READ details CONSTANT)
    Q_PROPERTY(VitrinViewModel* vitrin READ vitrin CONSTANT)
public:
    PlanningScreens(PlanViewModel& plan, DetailActions::OpenWeb openWeb, DetailActions::Go go = {});

    PlanViewModel* plan() const { return &_plan; }
    TakvimViewModel* takvim() { return &_takvim; }
    DetailActions* details() { return &_details; }
    VitrinViewModel* vitrin() { return &_vitrin; }

private:
    PlanViewModel& _plan;
    TakvimViewModel _takvim;
    DetailActions _details;
    VitrinViewModel _vitrin;
};
