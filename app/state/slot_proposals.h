#pragma once

// Which posting slots are still open and what is proposed for one: the today card and the
// background reminder read the same answers.

#include "state/plan_store.h"

#include <optional>
#include <vector>

// Whether a special day asks for no sales (a day of remembrance).
bool asksNoSales(const SpecialDay& special);
// Whether the slot's day has a special day that asks for no sales.
bool quietDay(const PlanStore& plan, const Slot& slot);

// The first approved item still on the plan in the slot whose type the slot takes, or null. It walks
// the plan in place.
const Item* approvedIn(const PlanStore& plan, const Slot& slot);
// The first of `slots` (in their order) that no approved item fills; nothing when all are filled.
std::optional<Slot> firstOpenSlot(const PlanStore& plan, const std::vector<Slot>& slots);
// Up to four proposals for a slot without an approved item, best first: the drafts and the
// showcase's ideas that fit it and can go out, one per title, ranked for the slot's part of the day.
PlanStore::ItemRefs proposalsFor(const PlanStore& plan, const Slot& slot);
