#pragma once

// Core types that QML receives from view models but never creates.

#include "ui/core/plan_view_model.h"

#include <QtQml/qqml.h>

struct PlanViewModelForeign {
    Q_GADGET
    QML_FOREIGN(PlanViewModel)
    QML_NAMED_ELEMENT(PlanViewModel)
    QML_UNCREATABLE("The plan view model belongs to the application's dependencies.")
};
