#pragma once

#include "state/connection_flow.h"
#include "state/plan_store.h"
#include "ui/hesaplar/connections_model.h"
#include "ui/home/home_view_model.h"
#include "ui/sheets/detail_actions.h"
#include "ui/sosyal/sosyal_view_model.h"
#include "ui/takvim/takvim_view_model.h"
#include "ui/vitrin/vitrin_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What every planning screen and sheet shares: the plan, the home, calendar, showcase and social
// view models, the connections and the detail actions. Handed down from the shell to the screens
// and the sheet host.
class PlanningScreens final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The planning screens belong to the running application.")
    Q_PROPERTY(PlanStore* plan READ plan CONSTANT)
    Q_PROPERTY(TakvimViewModel* takvim READ takvim CONSTANT)
    Q_PROPERTY(HomeViewModel* home READ home CONSTANT)
    Q_PROPERTY(DetailActions* details READ details CONSTANT)
    Q_PROPERTY(VitrinViewModel* vitrin READ vitrin CONSTANT)
    Q_PROPERTY(ConnectionsModel* connections READ connections CONSTANT)
    Q_PROPERTY(SosyalViewModel* sosyal READ sosyal CONSTANT)
public:
    struct Actions {
        // Opens a page of the service (a studio, the film of the social tab).
        DetailActions::OpenWeb openWeb;
        // Goes to a place of the application.
        DetailActions::Go go = {};
        // Plays the social tab's film; none for a film that does nothing.
        SosyalViewModel::Film film = {};
    };

    PlanningScreens(PlanStore& plan, ConnectionFlow& connect, Actions actions, int countdownTickMs = 1000);

    PlanStore* plan() const { return &_plan; }
    TakvimViewModel* takvim() { return &_takvim; }
    HomeViewModel* home() { return &_home; }
    DetailActions* details() { return &_details; }
    VitrinViewModel* vitrin() { return &_vitrin; }
    ConnectionsModel* connections() { return &_connections; }
    SosyalViewModel* sosyal() { return &_sosyal; }

private:
    PlanStore& _plan;
    TakvimViewModel _takvim;
    HomeViewModel _home;
    DetailActions _details;
    VitrinViewModel _vitrin;
    ConnectionsModel _connections;
    SosyalViewModel _sosyal;
};
