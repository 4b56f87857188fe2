/*
 * Holds one workspace's plan in memory, answers the screens' questions about it and runs the
 * user's actions on it. Data enters from a saved copy or from a refresh that reads ten sources and
 * replaces everything at once. Actions call the service first, then refresh, then show a toast. A
 * generation number, raised whenever the workspace is opened, closed or shown from a copy, lets a
 * late refresh recognise that its answers are no longer wanted. Item lists are replaced and never
 * edited, and the indexes built from them must be dropped with them.
 */
#include "plan_store.h"

#include "contract/domain/turkey_time.h"
#include "util/detached.h"
#include "util/settle.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <unordered_map>

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
QString qs(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

template <class Predicate> PlanStore::ItemRefs itemsWhere(const std::vector<Item>& items, Predicate keep) {
    PlanStore::ItemRefs result;
    for (const Item& item : items) {
        if (keep(item))
            result.push_back(&item);
    }
    return result;
}

// Whether `item` is one of `items` itself, compared as addresses: an item of the list lies within
// its storage.
bool holds(const std::vector<Item>& items, const Item& item) {
    // The built-in comparison is unspecified for pointers into different arrays, while std::less
    // gives them a total order. The end is exclusive: of three items, addresses from data() up to
    // but not including data() + 3 belong.
    return !items.empty() && std::less_equal<>()(items.data(), &item) &&
           std::less<>()(&item, items.data() + items.size());
}

} // namespace

PlanStore::PlanStore(TurkeyClock clock, ConnectionsRepository& connections, PlanRepository& plans,
                     RenderQueue& render)
    : _clock(std::move(clock))
    , _connections(connections)
    , _plans(plans)
    , _render(render) {
    connect(&_render, &RenderQueue::changed, this, &PlanStore::picturesChanged);
}

// ---- The local copy -------------------------------------------------------------------------------

void PlanStore::showCopy(const PlanSnapshot& snapshot) {
    const QString id = qs(snapshot.workspace.id);
    // True only when a different workspace was open; the first one after a start or a clear has
    // nothing to replace.
    const bool replacing = _workspaceId && *_workspaceId != id;
    _workspaceId = id;
    _workspaceName = qs(snapshot.workspace.name);
    _sectorId = qs(snapshot.workspace.sectorId);
    _workspace = snapshot.workspace;
    // A refresh still under way compares this number after its awaits and then drops its answers,
    // so it cannot overwrite the copy.
    ++_generation;
    _planItems = _itemsOf(snapshot.planItems);
    _libraryItems = _itemsOf(snapshot.libraryItems);
    _vitrinItems = _itemsOf(snapshot.vitrinItems);
    // The index points into the three lists just replaced and must not be used with the new ones.
    _versionIndex.reset();
    _sosyalItems = _itemsOf(snapshot.sosyalItems);
    _lockedDays = std::set<std::string>(snapshot.lockedDays.begin(), snapshot.lockedDays.end());
    _times = snapshot.times;
    _specialDays = snapshot.specialDays;
    _platforms = snapshot.platforms;
    _formatIndex.reset();
    _cards = snapshot.cards;
    _brand = snapshot.brand;
    _phase = LoadPhase::ready;
    _failure.reset();
    _fromCopy = FromCopy{qs(snapshot.userId), snapshot.takenAtUtc()};
    if (replacing) {
        _toastValue.set(std::nullopt);
        _latestApproval.reset();
        Q_EMIT workspaceReset();
    }
    Q_EMIT changed();
}

void PlanStore::copyNotRefreshed(const ApiFailure& failure) {
    if (!_fromCopy)
        return;
    // Only a network failure counts as being offline; an answer that reports an error clears the
    // mark again. Either kind raises the count, which is what the copy keeper's retry goes by.
    _fromCopy->unreachable = failure.kind() == FailureKind::network;
    ++_fromCopy->failures;
    Q_EMIT changed();
}

QString PlanStore::heldBack() const {
    if (!_fromCopy)
        return {};
    return _fromCopy->unreachable ? offlineHeldText : refreshingText;
}

// True means the caller must stop: the plan on screen is a copy, and the toast has already told
// the user why nothing happens.
bool PlanStore::holdsBack() {
    if (!_fromCopy)
        return false;
    _toast(heldBack());
    return true;
}

QString PlanStore::copyLine() const {
    if (!_fromCopy)
        return {};
    // The instant is shifted to Turkey's offset before the day is taken, since near midnight the
    // UTC date can be another day. A copy from today shows only its time, an older one also its
    // day.
    const QDateTime turkey = _fromCopy->takenAt.toOffsetFromUtc(TurkeyClock::offsetSeconds);
    const QString day = isoOf(turkey.date());
    const QString time = turkey.toString(QStringLiteral("HH:mm"));
    const QString when = day == today() ? time : fmtMedium(day) + u' ' + time;
    const QString line = QStringLiteral("Son güncelleme: ") + when;
    return _fromCopy->unreachable ? QStringLiteral("Bağlantı yok · ") + line : line;
}

// ---- Loading --------------------------------------------------------------------------------------

QCoro::Task<> PlanStore::open(Workspace workspace) {
    const QString id = qs(workspace.id);
    // Another workspace in place of an open one: what was kept for the one before goes first.
    const bool replacing = _workspaceId && *_workspaceId != id;
    _workspaceId = id;
    _workspaceName = qs(workspace.name);
    _sectorId = qs(workspace.sectorId);
    _workspace = std::move(workspace);
    ++_generation;
    // Neither the lists nor the phase is touched here, so the screen does not fall back to loading
    // while the refresh runs.
    if (_fromCopy && !replacing) {
        // The copy of this workspace stays on screen until the fresh plan replaces it in place.
        _fromCopy->confirmed = true;
        Q_EMIT changed();
        co_await refresh();
        co_return;
    }
    _fromCopy.reset();
    _phase = LoadPhase::loading;
    _failure.reset();
    if (replacing) {
        _toastValue.set(std::nullopt);
        _latestApproval.reset();
        Q_EMIT workspaceReset();
    }
    Q_EMIT changed();
    co_await refresh();
}

QCoro::Task<> PlanStore::refresh() {
    if (!_workspaceId)
        co_return;
    // Until the boot has confirmed the copy's workspace, nothing is read for it; the boot is asked
    // to run instead, and its `open` leads back here.
    if (_fromCopy && !_fromCopy->confirmed) {
        Q_EMIT bootAsked();
        co_return;
    }
    // Both are taken before the first await, because the members may belong to another workspace
    // by the time the answers arrive.
    const QString ws = *_workspaceId;
    const std::uint64_t generation = _generation;
    // The ten reads share this place for a failure. It is looked at only after all of them have
    // been awaited; when it is empty, each result below holds a value and may be dereferenced.
    std::exception_ptr first;
    // All ten start now and run side by side; each is awaited below.
    auto plan = settle(_plans.items(ws, ItemList::plan), first);
    auto library = settle(_plans.items(ws, ItemList::library), first);
    auto vitrin = settle(_plans.items(ws, ItemList::vitrin), first);
    auto sosyal = settle(_plans.items(ws, ItemList::sosyal), first);
    auto locked = settle(_plans.lockedDays(ws), first);
    auto times = settle(_plans.times(_sectorId), first);
    auto special = settle(_plans.specialDays(), first);
    auto platforms = settle(_plans.platforms(), first);
    auto cards = settle(_connections.cards(ws), first);
    auto brand = settle(_plans.brand(ws), first);

    auto planItems = co_await std::move(plan);
    auto libraryItems = co_await std::move(library);
    auto vitrinItems = co_await std::move(vitrin);
    auto sosyalItems = co_await std::move(sosyal);
    auto lockedDays = co_await std::move(locked);
    auto sectorTimes = co_await std::move(times);
    auto specialDays = co_await std::move(special);
    auto platformList = co_await std::move(platforms);
    auto cardList = co_await std::move(cards);
    auto brandBundle = co_await std::move(brand);
    // Signed out, or another workspace opened meanwhile: this plan is no one's on screen.
    if (generation != _generation)
        co_return;

    // All or nothing: one failed read leaves the lists as they were, even if the other nine
    // succeeded.
    if (first) {
        try {
            std::rethrow_exception(first);
        } catch (const ApiFailure& failure) {
            // The copy stays on screen with its failure noted. `copyNotRefreshed` signals the
            // change itself, hence the return.
            if (_fromCopy) {
                copyNotRefreshed(failure);
                co_return;
            }
            // A plan already on screen stays usable and the failure is only a toast; without one,
            // the failure becomes the state of the screen.
            if (_phase == LoadPhase::ready) {
                _toast(failure.message());
            } else {
                _phase = LoadPhase::failed;
                _failure = failure;
            }
        }
        Q_EMIT changed();
        co_return;
    }
    // No await lies between here and the signals, so no other coroutine on this thread sees new
    // lists beside old ones.
    _planItems = _itemsOf(std::move(*planItems));
    _libraryItems = _itemsOf(std::move(*libraryItems));
    _vitrinItems = _itemsOf(std::move(*vitrinItems));
    _versionIndex.reset();
    _sosyalItems = _itemsOf(std::move(*sosyalItems));
    _lockedDays = std::set<std::string>(lockedDays->begin(), lockedDays->end());
    _times = std::move(*sectorTimes);
    _specialDays = std::move(*specialDays);
    _platforms = std::move(*platformList);
    _formatIndex.reset();
    _cards = std::move(*cardList);
    _brand = std::move(*brandBundle);
    _phase = LoadPhase::ready;
    _failure.reset();
    _fromCopy.reset();
    // The order matters to the copy keeper: on `changed` it finds no copy on screen and stops its
    // retry, on `refreshed` it saves the new plan.
    Q_EMIT changed();
    Q_EMIT refreshed();
}

void PlanStore::clear() {
    _workspaceId.reset();
    _fromCopy.reset();
    // Without this a refresh begun before the clear would fill the store again.
    ++_generation;
    // A new empty list takes the old one's place, so items handed out by `shared` stay valid for
    // whoever still holds them.
    _planItems = _itemsOf({});
    _libraryItems = _itemsOf({});
    _vitrinItems = _itemsOf({});
    _versionIndex.reset();
    _sosyalItems = _itemsOf({});
    _cards = {};
    _lockedDays = {};
    _brand.reset();
    _times.reset();
    _phase = LoadPhase::loading;
    _failure.reset();
    _toastValue.set(std::nullopt);
    _latestApproval.reset();
    Q_EMIT workspaceReset();
    Q_EMIT changed();
}

// ---- Queries --------------------------------------------------------------------------------------

QString PlanStore::rel(const QString& day) const {
    return relDay(day, today());
}

bool PlanStore::isOff(const QString& day) const {
    return _lockedDays.contains(day.toStdString());
}

bool PlanStore::isHoliday(const QString& day) const {
    const std::string d = day.toStdString();
    return std::any_of(_specialDays.begin(), _specialDays.end(), [&d](const SpecialDay& special) {
        // Days are compared as text, which is calendar order for year-month-day strings. Both ends
        // count: a holiday from the 3rd to the 5th covers three days.
        return special.holiday && special.startDate <= d && d <= special.endDate;
    });
}

// The pointers lead into the store's own list and hold only until the special days are loaded
// again.
std::vector<const SpecialDay*> PlanStore::specialOn(const QString& day) const {
    const std::string d = day.toStdString();
    const std::string sector = _sectorId.toStdString();
    std::vector<const SpecialDay*> result;
    for (const SpecialDay& special : _specialDays) {
        const bool applies =
            special.allSectors ||
            std::find(special.sectorIds.begin(), special.sectorIds.end(), sector) != special.sectorIds.end();
        if (applies && special.startDate <= d && d <= special.endDate)
            result.push_back(&special);
    }
    return result;
}

// Ideas are left out even when they carry a date. Items without a time come first, as the empty
// text sorts before any time, and items at the same time keep the list's order.
PlanStore::ItemRefs PlanStore::planOn(const QString& day) const {
    const std::string d = day.toStdString();
    auto result = itemsWhere(
        *_planItems, [&d](const Item& item) { return item.date == d && item.status != ItemStatus::idea; });
    std::stable_sort(result.begin(), result.end(), [](const Item* a, const Item* b) {
        return a->time.value_or("") < b->time.value_or("");
    });
    return result;
}

PlanStore::ItemRefs PlanStore::scheduledOn(const QString& day) const {
    auto result = planOn(day);
    std::erase_if(result, [](const Item* item) { return !item->done; });
    return result;
}

PlanStore::ItemRefs PlanStore::scheduled() const {
    return itemsWhere(*_planItems, [](const Item& item) { return item.done && !item.removedAt; });
}

PlanStore::ItemRefs PlanStore::drafts() const {
    return itemsWhere(*_libraryItems, [](const Item& item) { return !item.done; });
}

PlanStore::ItemRefs PlanStore::planned(ItemType type) const {
    return itemsWhere(*_sosyalItems, [type](const Item& item) { return item.type == type; });
}

bool PlanStore::connected() const {
    return std::any_of(_cards.begin(), _cards.end(),
                       [](const ConnectionCard& c) { return c.connectionId.has_value(); });
}

const ConnectionCard* PlanStore::card(const QString& provider) const {
    const std::string wanted = provider.toStdString();
    for (const ConnectionCard& c : _cards) {
        // A provider this client does not know has no word and never matches.
        if (c.provider != ConnectionCardProvider::unknown && wire::wire(c.provider) == wanted)
            return &c;
    }
    return nullptr;
}

const ConnectionCard* PlanStore::instagram() const {
    const ConnectionCard* found = card(QStringLiteral("instagram"));
    // A card can exist without a connection; such a card counts as not connected.
    return found && found->connectionId ? found : nullptr;
}

const Item* PlanStore::byId(const QString& id) const {
    const std::string wanted = id.toStdString();
    // The lists' order decides when one id is in several: the plan's entry wins over the
    // library's. The result points into that list, so it must not be kept beyond the next load.
    for (const auto* list : {_planItems.get(), _libraryItems.get(), _vitrinItems.get(), _sosyalItems.get()}) {
        const auto found = std::find_if(list->begin(), list->end(),
                                        [&wanted](const Item& item) { return item.id == wanted; });
        if (found != list->end())
            return &*found;
    }
    return nullptr;
}

std::vector<Slot> PlanStore::slots() const {
    if (!_times)
        return {};
    // Holidays go into the calculation of the slots, while the user's locked days are taken out of
    // its result afterwards.
    auto all = upcomingSlots(*_times, today(), _clock.nowTime(),
                             [this](const QString& day) { return isHoliday(day); });
    std::erase_if(all, [this](const Slot& slot) { return isOff(slot.date); });
    return all;
}

bool PlanStore::fits(const Item& item, const Slot& slot) {
    if (slot.kind == u"any")
        return true;
    // An item type this client does not know fits only the windows open to every kind.
    return item.type != ItemType::unknown && slot.kind == QString::fromLatin1(wire::wire(item.type));
}

std::optional<Slot> PlanStore::peekNext(const Item& item) const {
    for (const Slot& slot : slots()) {
        if (!fits(item, slot))
            continue;
        const std::string day = slot.date.toStdString();
        const std::string time = slot.time.toStdString();
        // A slot is taken only by another item with the same date, time and slot kind. The item
        // itself is skipped, so its present place does not block it, and an item of another slot
        // kind may share the time.
        const bool taken = std::any_of(_planItems->begin(), _planItems->end(), [&](const Item& other) {
            return other.id != item.id && other.date == day && other.time == time &&
                   other.slotKind == item.slotKind;
        });
        if (!taken)
            return slot;
    }
    return std::nullopt;
}

// The index over all platforms is built on the first question and kept until the platforms are
// replaced. A format key listed by two platforms belongs to the first of them.
std::optional<FormatInfo> PlanStore::formatOf(const Item& item) const {
    if (!_formatIndex) {
        auto& index = _formatIndex.emplace();
        for (const Platform& platform : _platforms) {
            for (const ContentFormat& format : platform.formats) {
                if (index.contains(format.key))
                    continue;
                // An aspect word this client does not know is drawn square.
                double aspect = 1.0;
                if (format.aspect != ContentFormatAspect::unknown) {
                    const QStringList sides =
                        QString::fromLatin1(wire::wire(format.aspect)).split(QStringLiteral(" / "));
                    // The wire word is itself the ratio of width to height: "4 / 5" becomes 4 / 5
                    // = 0.8.
                    aspect = sides.value(0).toDouble() / sides.value(1).toDouble();
                }
                const QString label = qs(format.label);
                index.emplace(format.key,
                              KnownFormat{FormatInfo{qs(format.key), qs(platform.id), qs(platform.name),
                                                     label, label, format.publishMode, platform.live, aspect},
                                          format.unit});
            }
        }
    }
    const auto found = _formatIndex->find(item.formatKey);
    if (found == _formatIndex->end())
        return std::nullopt;
    // A copy, because the page count belongs to this item and must not get into the index. With
    // the label "Albüm", the unit "sayfa" and 5 pages the long label reads "Albüm (5 sayfa)".
    FormatInfo info = found->second.info;
    if (found->second.unit && item.pageCount)
        info.longLabel += QStringLiteral(" (%1 %2)").arg(*item.pageCount).arg(qs(*found->second.unit));
    return info;
}

bool PlanStore::canPublish(const Item& item) const {
    const auto format = formatOf(item);
    return format && format->live &&
           (format->publishMode == ContentFormatPublishMode::auto_ ||
            format->publishMode == ContentFormatPublishMode::partValue);
}

std::optional<QString> PlanStore::pictureFailure(const Item& item) const {
    const auto found = _render.failures().find(qs(item.id));
    return found == _render.failures().end() ? std::nullopt : std::optional(found->second);
}

// Shows one item for each template: the earliest one on or after `day`, or today without one. When
// all of a group lie in the past, its first member stands for it, unless the group has a special
// item; then it is left out.
PlanStore::ItemRefs PlanStore::templates(std::optional<QString> day) const {
    const std::string from = day.value_or(today()).toStdString();
    // Groups in the order of their first members.
    std::vector<std::pair<std::string, std::vector<const Item*>>> groups;
    std::unordered_map<std::string, std::size_t> groupOf;
    for (const Item& item : *_vitrinItems) {
        // The prefixes keep a template key and an item id with the same text apart. An item
        // without a template forms a group of its own.
        std::string key = item.templateKey ? "t:" + *item.templateKey : "i:" + item.id;
        const auto [found, added] = groupOf.try_emplace(key, groups.size());
        if (added)
            groups.push_back({std::move(key), {&item}});
        else
            groups[found->second].second.push_back(&item);
    }
    std::vector<const Item*> result;
    for (const auto& [key, members] : groups) {
        const Item* earliest = nullptr;
        for (const Item* member : members) {
            // An item without a date compares as empty text and so counts as past.
            if (member->date.value_or("") < from)
                continue;
            // Date and time joined as text sort in order of time. The strict comparison below
            // keeps the member listed first when two are equal.
            const auto when = [](const Item* i) { return i->date.value_or("") + i->time.value_or(""); };
            if (!earliest || when(member) < when(earliest))
                earliest = member;
        }
        if (earliest) {
            result.push_back(earliest);
            continue;
        }
        const bool special =
            std::any_of(members.begin(), members.end(), [](const Item* m) { return m->special; });
        if (!special)
            result.push_back(members.front());
    }
    return result;
}

// Two items are versions of one another when shelf and folded title agree: shelf number 2 with the
// title "Kahve" gives "2|kahve". `_versions` builds the same key by hand, so both must change
// together.
QString PlanStore::versionKey(const Item& item) {
    return QString::number(static_cast<int>(item.shelf)) + u'|' + lower(qs(item.title));
}

// Built on first use from the plan, library and vitrin lists and kept until one of them is
// replaced. It holds pointers into these lists, so each place that assigns a list must reset it.
const PlanStore::VersionIndex& PlanStore::_versions() const {
    if (_versionIndex)
        return *_versionIndex;
    auto& index = _versionIndex.emplace();
    const std::array<const std::vector<Item>*, 3> lists{_planItems.get(), _libraryItems.get(),
                                                        _vitrinItems.get()};
    // Each title is folded once: the keys and the lists' entries share it.
    std::array<std::vector<QString>, 3> keys;
    for (size_t list = 0; list < lists.size(); ++list) {
        keys[list].reserve(lists[list]->size());
        index.lists[list].reserve(lists[list]->size());
        for (const Item& item : *lists[list]) {
            QString title = lower(qs(item.title));
            keys[list].push_back(QString::number(static_cast<int>(item.shelf)) + u'|' + title);
            index.lists[list].push_back({std::move(title), {}});
        }
    }
    // Every item once, in the order of its first list, as its last list has it.
    std::vector<std::pair<const Item*, const QString*>> gathered;
    std::unordered_map<std::string, std::size_t> at;
    for (size_t list = 0; list < lists.size(); ++list) {
        for (size_t i = 0; i < lists[list]->size(); ++i) {
            const Item& candidate = (*lists[list])[i];
            // An item in both the plan and the vitrin keeps the position it got from the plan, but
            // its pointer and key come from the vitrin, the later list. This way it appears once
            // in its group.
            const auto [found, added] = at.try_emplace(candidate.id, gathered.size());
            if (added)
                gathered.emplace_back(&candidate, &keys[list][i]);
            else
                gathered[found->second] = {&candidate, &keys[list][i]};
        }
    }
    for (const auto& [candidate, key] : gathered)
        index.byKey[*key].push_back(candidate);
    // The groups are complete: their spans hold until the index goes.
    for (size_t list = 0; list < lists.size(); ++list) {
        for (size_t i = 0; i < lists[list]->size(); ++i) {
            // A list's entry can be without a group: if its title differs from that of the same
            // item in a later list, its own key may have no members. Its span then stays empty.
            const auto found = index.byKey.constFind(keys[list][i]);
            if (found != index.byKey.cend())
                index.lists[list][i].versions = *found;
        }
    }
    return index;
}

// Finds the prepared entry of an item by its address, without folding the title again. A copy of
// an item, or one from the sosyal list, has no entry and gives null, so callers need a fallback.
const PlanStore::Folded* PlanStore::_folded(const Item& item) const {
    const VersionIndex& index = _versions();
    const std::array<const std::vector<Item>*, 3> lists{_planItems.get(), _libraryItems.get(),
                                                        _vitrinItems.get()};
    for (size_t list = 0; list < lists.size(); ++list) {
        // The entries run parallel to the list, so the item's distance from the start is its
        // index: the third item finds entry 2.
        if (holds(*lists[list], item))
            return &index.lists[list][static_cast<size_t>(&item - lists[list]->data())];
    }
    return nullptr;
}

PlanStore::Items PlanStore::_itemsOf(std::vector<Item> items) {
    return std::make_shared<const std::vector<Item>>(std::move(items));
}

const PlanStore::Items* PlanStore::_listOf(const Item& item) const {
    for (const Items* list : {&_planItems, &_libraryItems, &_vitrinItems, &_sosyalItems}) {
        if (holds(**list, item))
            return list;
    }
    return nullptr;
}

// For an item of a list the pointer shares ownership of the whole list, so the item outlives a
// refresh without being copied. An item from elsewhere has no such owner and is copied.
std::shared_ptr<const Item> PlanStore::shared(const Item& item) const {
    if (const Items* list = _listOf(item))
        return std::shared_ptr<const Item>(*list, &item);
    return std::make_shared<const Item>(item);
}

// The span leads into the index and is valid only until a list is replaced; a caller must not keep
// it across a refresh. An item outside the indexed lists is looked up by its key, and without a
// match the result is empty.
std::span<const Item* const> PlanStore::versionsOf(const Item& item) const {
    if (const Folded* folded = _folded(item))
        return folded->versions;
    const auto found = _versions().byKey.constFind(versionKey(item));
    if (found == _versions().byKey.cend())
        return {};
    return *found;
}

QString PlanStore::foldedTitle(const Item& item) const {
    if (const Folded* folded = _folded(item))
        return folded->title;
    return lower(qs(item.title));
}

// ---- Actions --------------------------------------------------------------------------------------

void PlanStore::_toast(QString text, std::optional<QString> actionLabel, std::function<void()> action) {
    _toastValue.set(Toast{std::move(text), std::move(actionLabel), std::move(action)});
}

QCoro::Task<std::optional<Item>> PlanStore::approve(Item item, std::optional<QString> date,
                                                    std::optional<QString> time, std::optional<QString> until,
                                                    ApproveBodyVia via) {
    const QString id = qs(item.id);
    // Captured by value, because this function returns the task at once and its own parameters are
    // gone while the work goes on.
    return _run<Item>(id, [=, this](Opening at) -> QCoro::Task<Item> {
        const EventResult result = co_await _plans.approve(at.ws, id, date, time, until, via);
        // The approval has gone through even if the workspace was closed meanwhile, so its item is
        // still returned, without a refresh, toast or picture for a plan no longer open.
        if (!_stillOpen(at))
            co_return result.item;
        co_await refresh();
        const Item approved = result.item;
        const std::int64_t eventId = result.eventId;
        const QString when = rel(qs(approved.date)) + u' ' + qs(approved.time);
        const QString sharing = connected() ? QStringLiteral("Zamanı gelince paylaşılır.")
                                            : QStringLiteral("Hesabınızı bağlayınca paylaşılır.");
        // Serves both the toast's button and the latest approval. The event id ties the undo to
        // this very approval.
        const auto takeBack = [this, approved, eventId] {
            // The values are passed as parameters because a coroutine keeps those in its own
            // frame; captures would end with the lambda object.
            detach([](PlanStore* self, Item undone, std::int64_t event) -> QCoro::Task<> {
                co_await self->unapprove(std::move(undone), event);
            }(this, approved, eventId));
        };
        // Asked again, since the workspace may have been closed or replaced while the refresh was
        // awaited.
        if (_stillOpen(at)) {
            _latestApproval = LatestApproval{id, takeBack};
            _toastValue.set(Toast{QStringLiteral("Onaylandı: ") + when + QStringLiteral(". ") + sharing,
                                  QStringLiteral("Geri al"), takeBack, true});
        }
        if (_stillOpen(at))
            _render.enqueue(at.ws, approved);
        co_return approved;
    });
}

QCoro::Task<std::optional<Item>> PlanStore::approveNext(Item item) {
    // Stops before a slot is chosen, because the slots and items of a copy may be out of date.
    if (holdsBack())
        co_return std::nullopt;
    // Built outside the awaits: g++ 12 mishandles temporaries inside a co_await expression.
    if (!item.done && item.status != ItemStatus::idea && item.onPlan) {
        // An item waiting on the plan keeps the place it has, so no date or time is sent with it.
        auto where = approve(std::move(item));
        co_return co_await std::move(where);
    }
    // An idea, an item off the plan or one already approved needs a place, and gets the first
    // upcoming slot that fits and is free.
    const auto slot = peekNext(item);
    if (!slot) {
        _toast(noFreeSlot);
        co_return std::nullopt;
    }
    auto next = approve(std::move(item), slot->date, slot->time, slot->until);
    co_return co_await std::move(next);
}

// The common course of the simple actions: the call, a refresh, then the toast. The item's id
// names the run. If the workspace closed during the call, the action still counts as done, but
// nothing is reloaded or told.
QCoro::Task<std::optional<bool>>
PlanStore::_itemAction(const Item& item, std::function<QCoro::Task<>(QString ws)> call, QString done) {
    return _run<bool>(qs(item.id), [this, call, done](Opening at) -> QCoro::Task<bool> {
        co_await call(at.ws);
        if (!_stillOpen(at))
            co_return true;
        co_await refresh();
        // The opening goes along with the text, since the workspace may have changed during the
        // refresh.
        _toast(at, done);
        co_return true;
    });
}

// `undoOf` is the event of the approval being taken back and is given by the undo of `approve`; it
// is empty when no particular approval is meant.
QCoro::Task<std::optional<bool>> PlanStore::unapprove(Item item, std::optional<std::int64_t> undoOf) {
    const QString id = qs(item.id);
    return _itemAction(
        item, [this, id, undoOf](QString ws) { return _plans.unapprove(ws, id, undoOf); },
        QStringLiteral("Onay geri alındı; içerik planda onay bekliyor."));
}

QCoro::Task<std::optional<bool>> PlanStore::unplan(Item item) {
    const QString id = qs(item.id);
    return _itemAction(
        item, [this, id](QString ws) { return _plans.unplan(ws, id); },
        QStringLiteral("Plandan kaldırıldı; içerik Kütüphanem’de taslak olarak duruyor."));
}

QCoro::Task<std::optional<bool>> PlanStore::toDraft(Item item) {
    const QString id = qs(item.id);
    return _itemAction(
        item, [this, id](QString ws) { return _plans.toDraft(ws, id); },
        QStringLiteral("Fikir taslağa çevrildi."));
}

QCoro::Task<std::optional<bool>> PlanStore::toLibrary(Item item) {
    const QString id = qs(item.id);
    // The caller reloads; no toast.
    return _run<bool>(id, [this, id](Opening at) -> QCoro::Task<bool> {
        co_await _plans.toLibrary(at.ws, id);
        co_return true;
    });
}

QCoro::Task<std::optional<QString>> PlanStore::add(QString kind, std::optional<QString> day) {
    // A new item has no id yet, so the run goes under a fixed word. The id is returned even if the
    // workspace closed meanwhile, as the item was created.
    return _run<QString>(QStringLiteral("add"), [this, kind, day](Opening at) -> QCoro::Task<QString> {
        const QString id = co_await _plans.add(at.ws, kind, day);
        if (_stillOpen(at))
            co_await refresh();
        co_return id;
    });
}

QCoro::Task<std::optional<bool>> PlanStore::toggleDay(QString day) {
    return _run<bool>(QStringLiteral("day:") + day, [this, day](Opening at) -> QCoro::Task<bool> {
        // Read before the call, because the refresh replaces the locked days and the toast below
        // still has to know which way the day was switched.
        const bool wasLocked = isOff(day);
        if (wasLocked)
            co_await _plans.unlockDay(at.ws, day);
        else
            co_await _plans.lockDay(at.ws, day);
        if (!_stillOpen(at))
            co_return true;
        co_await refresh();
        _toast(at, capital(fmtLong(day)) + (wasLocked
                                                ? QStringLiteral(" açıldı.")
                                                : QStringLiteral(" kilitlendi; bu güne içerik önerilmez.")));
        co_return true;
    });
}

void PlanStore::retryPicture(const Item& item) {
    if (_workspaceId)
        _render.enqueue(*_workspaceId, item);
}

// ---- Wording --------------------------------------------------------------------------------------

QString PlanStore::statusWord(const Item& item) {
    // Approval comes before the status, so an approved item that is still marked as a draft reads
    // "Onaylandı".
    if (item.done)
        return QStringLiteral("Onaylandı");
    switch (item.status) {
    case ItemStatus::ready:
        return QStringLiteral("Hazır");
    case ItemStatus::draft:
        return QStringLiteral("Taslak");
    case ItemStatus::idea:
        return QStringLiteral("Fikir");
    case ItemStatus::unknown:
        break;
    }
    return {};
}

QString PlanStore::typeWord(ItemType type) {
    switch (type) {
    case ItemType::post:
        return QStringLiteral("Post");
    case ItemType::reel:
        return QStringLiteral("Reels");
    case ItemType::story:
        return QStringLiteral("Story");
    case ItemType::unknown:
        break;
    }
    return {};
}

QString PlanStore::describe(const Item& item) const {
    // A title that already ends a sentence gets no second mark: "Hazır mısınız?" stays as it is,
    // "Yeni menü" becomes "Yeni menü."
    static const QRegularExpression ended(QStringLiteral("[.!?…]$"));
    QString title = qs(item.title).trimmed();
    if (!ended.match(title).hasMatch())
        title += u'.';
    QString when;
    if (item.date)
        when = u' ' + rel(qs(item.date)) + QStringLiteral(", saat ") + qs(item.time) + u'.';
    // A ready post titled "Yeni menü" without a date reads "Post: Yeni menü. Hazır."; with a date,
    // the day and hour stand between the title and the status.
    return typeWord(item.type) + QStringLiteral(": ") + title + when + u' ' + statusWord(item) + u'.';
}
