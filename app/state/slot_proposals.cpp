/*
 * Decides whether posting slots are filled and ranks what could go into an open one. Filling is
 * one shared test on approval, day, time range and type, used both to find the item in a slot and
 * to find the first slot without one. Proposals take another path: drafts and showcase templates
 * are gathered, filtered by fit and by the tone of the day, sorted, and cut to a few distinct
 * titles. Nothing is stored between calls; each answer is worked out from the plan passed in.
 */
#include "state/slot_proposals.h"

#include "contract/domain/turkey_time.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>

namespace {

// The order of the variants for each part of the day; a lower place ranks higher.
using Ranking = std::array<ItemVariant, 7>;
// The array has seven places and leaves out the memorial variant, which `placeOf` therefore puts
// behind all of these.
constexpr Ranking morning{ItemVariant::tip,       ItemVariant::intro, ItemVariant::question,
                          ItemVariant::statement, ItemVariant::photo, ItemVariant::reel,
                          ItemVariant::answer};
constexpr Ranking noon{ItemVariant::question, ItemVariant::tip,   ItemVariant::photo, ItemVariant::statement,
                       ItemVariant::reel,     ItemVariant::intro, ItemVariant::answer};
constexpr Ranking afternoon{ItemVariant::photo, ItemVariant::reel,     ItemVariant::statement,
                            ItemVariant::tip,   ItemVariant::question, ItemVariant::intro,
                            ItemVariant::answer};
constexpr Ranking evening{ItemVariant::reel,     ItemVariant::photo, ItemVariant::statement,
                          ItemVariant::question, ItemVariant::tip,   ItemVariant::intro,
                          ItemVariant::answer};

// Picks the ranking by the first word of the slot's label, so these words must match the text
// `primeLabel` returns. Any other word falls through to the evening ranking.
const Ranking& rankingFor(const Slot& slot) {
    const QString part = primeLabel(slot.from).section(u' ', 0, 0);
    if (part == u"Sabah")
        return morning;
    if (part == u"Öğle")
        return noon;
    if (part == u"Akşamüstü")
        return afternoon;
    return evening;
}

// A variant missing from the ranking gives 7, the array's size, because `find` then returns the
// end; it sorts last instead of failing.
int placeOf(const Ranking& ranking, ItemVariant variant) {
    const auto found = std::find(ranking.begin(), ranking.end(), variant);
    return static_cast<int>(found - ranking.begin());
}

// The slot's bounds in the items' own text form, so the plan's items are compared without a copy.
struct SlotBounds {
    // Converts once per slot, so a walk over many items does not repeat the conversion for each of
    // them.
    explicit SlotBounds(const Slot& slot)
        : date(slot.date.toStdString())
        , from(slot.time.toStdString())
        , until(slot.until.toStdString()) {}
    std::string date;
    std::string from;
    std::string until;
};

// Approved, still on the plan, in the slot and of a type the slot takes.
bool fills(const Item& item, const Slot& slot, const SlotBounds& bounds) {
    // The range is half open: with a slot from 09:00 until 11:00, an item at 09:00 is in and one
    // at 11:00 belongs to the next slot. The times are compared as text, which follows the clock
    // only while both sides are zero-padded alike. The optionals are tested before they are read.
    if (!item.done || item.removedAt || !item.date || !item.time || *item.date != bounds.date ||
        *item.time < bounds.from || !(*item.time < bounds.until))
        return false;
    return PlanStore::fits(item, slot);
}

} // namespace

bool asksNoSales(const SpecialDay& special) {
    return special.tone == SpecialDayTone::respectfulNoSales;
}

// One special day with this tone is enough, even when others share the date; a date without
// special days is not quiet.
bool quietDay(const PlanStore& plan, const Slot& slot) {
    const auto specials = plan.specialOn(slot.date);
    return std::any_of(specials.begin(), specials.end(),
                       [](const SpecialDay* special) { return asksNoSales(*special); });
}

const Item* approvedIn(const PlanStore& plan, const Slot& slot) {
    const SlotBounds bounds(slot);
    for (const Item& item : plan.planItems()) {
        if (fills(item, slot, bounds))
            return &item;
    }
    return nullptr;
}

std::optional<Slot> firstOpenSlot(const PlanStore& plan, const std::vector<Slot>& slots) {
    // `front()` and `back()` below need at least one slot.
    if (slots.empty())
        return std::nullopt;
    // Only the approved items on the slots' days can fill one; the plan is walked once for them.
    const std::string first = slots.front().date.toStdString();
    // Taking the range from the first and last slot relies on the slots being sorted by date;
    // items dated outside it are never considered.
    const std::string last = slots.back().date.toStdString();
    std::vector<const Item*> approved;
    for (const Item& item : plan.planItems()) {
        if (item.done && !item.removedAt && item.date && first <= *item.date && *item.date <= last)
            approved.push_back(&item);
    }
    for (const Slot& open : slots) {
        const SlotBounds bounds(open);
        // With no approved items `none_of` is true, so the first slot is returned at once.
        if (std::none_of(approved.begin(), approved.end(),
                         [&](const Item* item) { return fills(*item, open, bounds); }))
            return open;
    }
    return std::nullopt;
}

PlanStore::ItemRefs proposalsFor(const PlanStore& plan, const Slot& slot) {
    const bool quiet = quietDay(plan, slot);
    // Drafts go in ahead of the templates, and the stable sort below keeps them ahead whenever two
    // candidates rank equal.
    PlanStore::ItemRefs candidates = plan.drafts();
    const PlanStore::ItemRefs showcase = plan.templates(slot.date);
    candidates.insert(candidates.end(), showcase.begin(), showcase.end());
    // The last condition works both ways: a quiet day keeps memorial items only, and any other day
    // drops them.
    std::erase_if(candidates, [&](const Item* item) {
        return item->status == ItemStatus::idea || !PlanStore::fits(*item, slot) || !plan.canPublish(*item) ||
               (item->variant == ItemVariant::memorial) != quiet;
    });
    const Ranking& ranking = rankingFor(slot);
    std::stable_sort(candidates.begin(), candidates.end(), [&ranking](const Item* a, const Item* b) {
        const auto key = [&ranking](const Item& item) {
            // False sorts before true, so the library value shelf comes first, then ready items,
            // then the place in the ranking. In the morning an unready answer from that shelf has
            // (false, true, 6) and still beats a ready tip from another shelf with (true, false,
            // 0).
            return std::tuple(item.shelf != ItemShelf::libraryValue, item.status != ItemStatus::ready,
                              placeOf(ranking, item.variant));
        };
        return key(*a) < key(*b);
    });
    std::set<QString> titles;
    PlanStore::ItemRefs options;
    for (const Item* candidate : candidates) {
        // Titles that differ only in case count as one. As the list is already sorted, the best
        // ranked of them is kept, and a skipped repeat does not use up one of the four places.
        if (!titles.insert(lower(QString::fromStdString(candidate->title))).second)
            continue;
        options.push_back(candidate);
        if (options.size() == 4)
            break;
    }
    return options;
}
