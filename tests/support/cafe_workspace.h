#pragma once

#include "contract/account_models.h"
#include "contract/domain/turkey_clock.h"

#include <QDateTime>

// The workspace the planning tests work in: a café, run by its owner unless said otherwise.
inline Workspace cafe(WorkspaceBusinessRole role = WorkspaceBusinessRole::owner) {
    Workspace workspace{};
    workspace.id = "w1";
    workspace.name = "Kahve Durağı";
    workspace.sectorId = "cafe";
    workspace.businessRole = role;
    return workspace;
}

// Monday 2 March 2026, 10:00 in Turkey. March 2026 starts on a Sunday.
inline TurkeyClock mondayMorning() {
    return TurkeyClock([] { return QDateTime(QDate(2026, 3, 2), QTime(7, 0), Qt::UTC); });
}
