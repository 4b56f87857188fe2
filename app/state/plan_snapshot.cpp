/*
 * Copies the plan store's lists and catalogs, with the account summary, into one self-contained
 * value that can outlive the store's own state, and reads its time stamp back.
 */
#include "plan_snapshot.h"

#include "state/plan_store.h"

QDateTime PlanSnapshot::takenAtUtc() const {
    // A text that is no ISO date gives an invalid QDateTime, not an exception.
    return QDateTime::fromString(QString::fromStdString(takenAt), Qt::ISODateWithMs).toUTC();
}

std::optional<PlanSnapshot> snapshotOf(const Me& me, const PlanStore& plan, const QDateTime& now) {
    // While loading or after a failed load the lists may be empty or incomplete, so no snapshot is
    // made of them.
    if (!plan.workspaceId() || !plan.workspace() || plan.phase() != LoadPhase::ready)
        return std::nullopt;
    PlanSnapshot snapshot{};
    snapshot.userId = me.userId;
    snapshot.workspaceId = plan.workspace()->id;
    snapshot.takenAt = now.toUTC().toString(Qt::ISODateWithMs).toStdString();
    snapshot.me = me;
    snapshot.workspace = *plan.workspace();
    snapshot.planItems = plan.planItems();
    snapshot.libraryItems = plan.libraryItems();
    snapshot.vitrinItems = plan.vitrinItems();
    snapshot.sosyalItems = plan.sosyalItems();
    snapshot.lockedDays.assign(plan.lockedDays().begin(), plan.lockedDays().end());
    snapshot.platforms = plan.platforms();
    snapshot.times = plan.times();
    snapshot.specialDays = plan.specialDays();
    snapshot.cards = plan.cards();
    snapshot.brand = plan.brand();
    return snapshot;
}
