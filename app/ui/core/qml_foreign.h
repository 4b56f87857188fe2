#pragma once

// Core types that QML receives from view models but never creates.

#include "state/plan_store.h"

#include <QtQml/qqml.h>

struct PlanStoreForeign {
    Q_GADGET
    QML_FOREIGN(PlanStore)
    QML_NAMED_ELEMENT(PlanStore)
    QML_UNCREATABLE("The plan view model belongs to the application's dependencies.")
};
