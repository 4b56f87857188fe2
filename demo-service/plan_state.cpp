/*
 * Keeps the demo workspace's items, locked days and pictures in memory and applies the rules for
 * planning and approving them. An action finds its item by id and makes its checks before its
 * first change, so a refused call leaves the state as it was. An approval also stores a snapshot
 * of the item under a growing event id, which unapprove can later put back. Days and times are
 * zero-padded text, so string comparison orders them.
 */
#include "plan_state.h"

#include "demo_http.h"

#include <QDate>
#include <QTime>
#include <algorithm>

namespace {

// How long an approval can still be withdrawn by naming its event.
constexpr qint64 undoWindowSeconds = 10 * 60;

ApiError refusal(const char* code) {
    return ApiError(QString::fromLatin1(code));
}

// The lists can overlap: an item added with a day is on "plan" and "library" at once, and a reel
// on the library shelf is also on "sosyal".
bool onList(const Item& item, const std::string& name) {
    if (name == "plan")
        return item.onPlan && !item.removedAt;
    if (name == "library")
        return item.inLibrary;
    if (name == "vitrin")
        return item.shelf == ItemShelf::vitrin && !item.inLibrary;
    if (name == "sosyal")
        return item.shelf != ItemShelf::vitrin &&
               (item.type == ItemType::reel || item.type == ItemType::story);
    throw refusal("invalid_input");
}

// Posts and reels share the feed kind, so they compete for the same minute, while a story can
// stand beside either.
ItemSlotKind slotKindOf(ItemType type) {
    return type == ItemType::story ? ItemSlotKind::story : ItemSlotKind::feed;
}

std::string formatKeyOf(ItemType type) {
    switch (type) {
    case ItemType::reel:
        return "ig_reel";
    case ItemType::story:
        return "ig_story";
    default:
        return "ig_post";
    }
}

} // namespace

// The length check enforces the padded form that the string comparisons rely on; QDate then
// rejects days that do not exist, such as 30 February.
bool isDay(const std::string& text) {
    return text.size() == 10 && QDate::fromString(QString::fromStdString(text), Qt::ISODate).isValid();
}

bool isTime(const std::string& text) {
    return text.size() == 5 &&
           QTime::fromString(QString::fromStdString(text), QStringLiteral("HH:mm")).isValid();
}

Item newItem(std::string id, ItemType type, const std::string& stamp) {
    Item item{};
    // Built before `id` is moved from on the next line.
    item.ideaId = "idea_" + id;
    item.id = std::move(id);
    item.origin = ItemOrigin::generated;
    item.variant = type == ItemType::reel ? ItemVariant::reel : ItemVariant::statement;
    item.formatKey = formatKeyOf(type);
    item.type = type;
    item.platformId = "instagram";
    item.slotKind = slotKindOf(type);
    item.status = ItemStatus::draft;
    item.baseShelf = ItemBaseShelf::libraryValue;
    item.shelf = ItemShelf::libraryValue;
    item.createdAt = stamp;
    item.updatedAt = stamp;
    return item;
}

PlanState::PlanState(const TurkeyClock& clock)
    : _clock(clock) {}

// The id counters are not reset, so ids handed out before a clear do not come back after it.
void PlanState::clear() {
    items.clear();
    lockedDays.clear();
    media.clear();
    _approvals.clear();
}

std::string PlanState::nowStamp() const {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

// The reference points into `items`, and adding an item can invalidate it.
const Item& PlanState::get(const std::string& id) const {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.id == id; });
    if (found == items.end())
        throw refusal("not_found");
    return *found;
}

Item& PlanState::_find(const std::string& id) {
    return const_cast<Item&>(std::as_const(*this).get(id));
}

void PlanState::_touch(Item& item) const {
    item.updatedAt = nowStamp();
}

std::vector<Item> PlanState::list(const std::string& name, const std::optional<std::string>& from,
                                  const std::optional<std::string>& to) const {
    std::vector<Item> result;
    for (const Item& item : items) {
        if (!onList(item, name))
            continue;
        // An item without a day counts as "", which sorts before every day: a `from` bound drops
        // it, a `to` bound alone keeps it.
        const std::string day = item.date.value_or("");
        if ((from && day < *from) || (to && day > *to))
            continue;
        result.push_back(item);
    }
    if (name == "plan") {
        // Items without a time come first within their day, and equal slots keep their insertion
        // order, as do the other lists as a whole.
        std::stable_sort(result.begin(), result.end(), [](const Item& a, const Item& b) {
            return std::pair(a.date.value_or(""), a.time.value_or("")) <
                   std::pair(b.date.value_or(""), b.time.value_or(""));
        });
    }
    return result;
}

std::vector<IdeaVersion> PlanState::versionsOf(const Item& item) const {
    std::vector<IdeaVersion> versions;
    for (const Item& other : items) {
        if (other.ideaId != item.ideaId || other.id == item.id)
            continue;
        const auto type = other.type == ItemType::reel    ? IdeaVersionType::reel
                          : other.type == ItemType::story ? IdeaVersionType::story
                                                          : IdeaVersionType::post;
        versions.push_back({other.id, other.ideaId, type, other.formatKey});
    }
    return versions;
}

// The format is checked first because the comparisons below need padded text.
void PlanState::_checkPlaceable(const Item& item, const std::string& day, const std::string& time) const {
    if (!isDay(day) || !isTime(time))
        throw refusal("invalid_input");
    if (lockedDays.contains(day))
        throw refusal("day_locked");
    const std::string today = _clock.today().toStdString();
    // The current minute is already gone: at 14:30, today's 14:30 is refused and 14:31 passes.
    if (day < today || (day == today && time <= _clock.nowTime().toStdString()))
        throw refusal("time_gone");
    // Only an approved item holds its slot; a proposal waiting there gives way to the one approved.
    const bool taken = std::any_of(items.begin(), items.end(), [&](const Item& other) {
        // The item itself is left out, so an approved item being moved does not block itself.
        return other.id != item.id && other.done && other.onPlan && !other.removedAt && other.date == day &&
               other.time == time && other.slotKind == item.slotKind;
    });
    if (taken)
        throw refusal("slot_taken");
}

EventResult PlanState::approve(const std::string& id, const Approval& at, const std::string& userId) {
    Item& item = _find(id);
    if (item.status == ItemStatus::idea)
        throw refusal("idea_not_approvable");
    // What the call names wins over what the item has, so an item with only a day can be approved
    // by sending just a time.
    const auto day = at.date ? at.date : item.date;
    const auto time = at.time ? at.time : item.time;
    if (!day || !time)
        throw refusal("time_required");

    // The same approval again is the same action: answer the event that made it.
    if (item.done && item.date == day && item.time == time) {
        // Event ids only grow, so the backward walk finds the item's newest approval, the one
        // unapprove accepts.
        for (auto it = _approvals.rbegin(); it != _approvals.rend(); ++it) {
            if (it->second.itemId == id)
                return {it->first, item};
        }
        // Approved before this run (seeded): its event is made now, and withdrawing it unapproves.
        Item before = item;
        before.done = false;
        before.approvedAt.reset();
        before.approvedBy.reset();
        const std::int64_t eventId = _nextEventId++;
        _approvals[eventId] = {id, before, QDateTime::currentDateTimeUtc()};
        return {eventId, item};
    }
    // Comes after the repeat check, so repeating an approval whose time has since passed is still
    // answered instead of refused.
    _checkPlaceable(item, *day, *time);

    // Copied before the first change, since this is what a withdrawal restores.
    const Item before = item;
    item.date = day;
    item.time = time;
    item.done = true;
    item.status = ItemStatus::ready;
    // Together with the two resets below, this returns an item that unplan took away; with
    // `removedAt` still set it would stay off the "plan" list.
    item.onPlan = true;
    item.unplanned = false;
    item.removedAt.reset();
    item.approvedAt = nowStamp();
    item.approvedBy = userId;
    _touch(item);
    const std::int64_t eventId = _nextEventId++;
    _approvals[eventId] = {id, before, QDateTime::currentDateTimeUtc()};
    return {eventId, item};
}

void PlanState::unapprove(const std::string& id, std::optional<std::int64_t> undoOf) {
    Item& item = _find(id);
    if (!item.done)
        throw refusal("not_approved");
    // A plain unapproval clears only the approval marks; the day, time, status and place on the
    // plan stay.
    if (!undoOf) {
        item.done = false;
        item.approvedAt.reset();
        item.approvedBy.reset();
        _touch(item);
        return;
    }
    const auto event = _approvals.find(*undoOf);
    // Only the item's newest event can be withdrawn: with events 41 and 43 for one item and 42 for
    // another, 41 is refused. The end check must come first, as std::next needs a real element.
    const bool latestOfItem = event != _approvals.end() && event->second.itemId == id &&
                              std::none_of(std::next(event), _approvals.end(),
                                           [&](const auto& later) { return later.second.itemId == id; });
    // The limit is inclusive: an age of 600 seconds passes, 601 does not.
    if (!latestOfItem || event->second.at.secsTo(QDateTime::currentDateTimeUtc()) > undoWindowSeconds)
        throw refusal("undo_invalid");
    // The whole snapshot goes back, including day, time and status; only `updatedAt` is then
    // stamped anew.
    item = event->second.before;
    _touch(item);
    // Erased so that the same event cannot be withdrawn twice.
    _approvals.erase(event);
}

void PlanState::unplan(const std::string& id) {
    Item& item = _find(id);
    if (item.done)
        throw refusal("approved");
    // A repeated call keeps the first `removedAt`.
    if (item.unplanned)
        return;
    item.onPlan = false;
    item.unplanned = true;
    item.inLibrary = true;
    item.shelf = ItemShelf::libraryValue;
    // An idea stays an idea; as a draft it could be approved without passing through toDraft.
    if (item.status != ItemStatus::idea)
        item.status = ItemStatus::draft;
    item.date.reset();
    item.time.reset();
    item.removedAt = nowStamp();
    _touch(item);
}

void PlanState::toDraft(const std::string& id) {
    Item& item = _find(id);
    // Unlike toLibrary and unplan, a second call is refused, because the item is a draft by then.
    if (item.status != ItemStatus::idea)
        throw refusal("not_idea");
    item.status = ItemStatus::draft;
    _touch(item);
}

void PlanState::toLibrary(const std::string& id) {
    Item& item = _find(id);
    if (item.inLibrary)
        return;
    // `onPlan` is left alone, so a planned item stays on the plan as well.
    item.inLibrary = true;
    item.shelf = ItemShelf::libraryValue;
    _touch(item);
}

void PlanState::lock(const std::string& day) {
    if (!isDay(day))
        throw refusal("invalid_input");
    if (lockedDays.contains(day))
        return;
    // Only approved items prevent a lock. A proposal may remain on the locked day, but approving
    // it there is refused.
    const bool hasContent = std::any_of(items.begin(), items.end(), [&](const Item& item) {
        return item.onPlan && !item.removedAt && item.done && item.date == day;
    });
    if (hasContent)
        throw refusal("day_has_content");
    lockedDays.insert(day);
}

void PlanState::unlock(const std::string& day) {
    if (!isDay(day))
        throw refusal("invalid_input");
    // Erasing a day that is not locked does nothing.
    lockedDays.erase(day);
}

Item PlanState::add(const std::string& kind, const std::optional<std::string>& day) {
    // An "idea" is made as a post and differs in its title and starting status.
    static const std::map<std::string, std::pair<ItemType, const char*>> kinds{
        {"post", {ItemType::post, "Yeni post"}},
        {"reel", {ItemType::reel, "Yeni reels"}},
        {"story", {ItemType::story, "Yeni story"}},
        {"idea", {ItemType::post, "Yeni fikir"}},
    };
    const auto found = kinds.find(kind);
    if (found == kinds.end())
        throw refusal("invalid_input");
    if (day) {
        if (!isDay(*day))
            throw refusal("invalid_input");
        if (lockedDays.contains(*day))
            throw refusal("day_locked");
        // Today is accepted, since no time is given that could have passed.
        if (*day < _clock.today().toStdString())
            throw refusal("time_gone");
    }
    Item item = newItem("itm_" + std::to_string(_nextItemNumber++), found->second.first, nowStamp());
    item.origin = ItemOrigin::added;
    item.status = kind == "idea" ? ItemStatus::idea : ItemStatus::draft;
    item.title = found->second.second;
    item.caption = "";
    item.inLibrary = true;
    item.onPlan = day.has_value();
    item.date = day;
    // The item may have a day but no time yet; approve refuses it until a time is supplied.
    items.push_back(item);
    return item;
}

Item PlanState::edit(const std::string& id, const Edit& edit) {
    Item& item = _find(id);
    // An absent field means "leave as is", while an empty one is refused.
    if (edit.title && edit.title->empty())
        throw refusal("title_required");
    if (edit.caption && edit.caption->empty())
        throw refusal("caption_required");
    // Fields left out are filled from the item, so a new day alone is refused when the item has no
    // time: the merged "" fails isTime.
    const std::string day = edit.date.value_or(item.date.value_or(""));
    const std::string time = edit.time.value_or(item.time.value_or(""));
    // Only a new day or time is checked; editing the words of a past post stays possible.
    if ((edit.date || edit.time) && (day != item.date.value_or("") || time != item.time.value_or(""))) {
        // An approved item keeps its approval when moved, so the new slot must meet the same rules
        // as in approve. A proposal needs only a valid slot on an unlocked day.
        if (item.done)
            _checkPlaceable(item, day, time);
        else if (!isDay(day) || !isTime(time))
            throw refusal("invalid_input");
        else if (lockedDays.contains(day))
            throw refusal("day_locked");
        item.date = day;
        item.time = time;
        item.onPlan = true;
        item.unplanned = false;
        item.removedAt.reset();
    }
    if (edit.title)
        item.title = *edit.title;
    if (edit.caption)
        item.caption = *edit.caption;
    _touch(item);
    return item;
}

std::string PlanState::attachMedia(const std::string& id, QByteArray mime, QByteArray bytes) {
    Item& item = _find(id);
    if (mime != "image/png" && mime != "image/jpeg")
        throw refusal("unsupported_media_type");
    if (bytes.isEmpty())
        throw refusal("invalid_input");
    // A picture of exactly `largestPicture` bytes is accepted.
    if (bytes.size() > largestPicture)
        throw refusal("payload_too_large");
    // Each upload gets a new id, so replacing a picture does not change the bytes behind an id
    // already handed out.
    const std::string assetId = "med_" + std::to_string(_nextAssetNumber++);
    media[assetId] = {std::move(mime), std::move(bytes)};
    item.mediaAssetId = assetId;
    _touch(item);
    return assetId;
}
