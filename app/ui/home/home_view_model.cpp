/*
 * Composes the home screen's suggestion card, week strip and day list from the plan, and runs the
 * approval on the card with its countdown for taking it back. The model's own state is little more
 * than a few keys: the option shown, the slot held, the item counted down and the day picked; the
 * rest is derived from the plan each time. `_notify` recomposes everything and then signals, so
 * each operation changes its keys first and calls it last. An approval may start a countdown that
 * holds the card on its slot, and `_tick`, `takeBack` or `reset` ends it and lets the card move
 * on.
 */
#include "home_view_model.h"

#include "app_log.h"
#include "contract/domain/turkey_time.h"
#include "state/slot_proposals.h"
#include "ui/core/icons.h"
#include "util/detached.h"
#include "util/start_task.h"

#include <algorithm>

namespace {

// The plan keeps its texts as UTF-8 in std::string, which is what this conversion expects.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Without a timer from outside the model makes its own and owns it as a child; a timer passed in
// stays the caller's and has to outlive the model.
HomeViewModel::HomeViewModel(PlanStore& plan, DisplayTimer* ticker)
    : _plan(plan)
    , _ticker(ticker ? ticker : new QtDisplayTimer(this))
    // The week's seven tiles and a day's handful of rows keep their places: their delegates stay in
    // the order Tab walks and keep the keyboard while their values change.
    , _days({"day", "weekday", "number", "mark", "glyph", "count", "selected", "today", "label"})
    , _dayRows({"itemId", "title", "line", "done", "stateText", "canApprove", "busy", "label", "item"}) {
    connect(_ticker, &DisplayTimer::fired, this, &HomeViewModel::_tick);
    connect(&_plan, &PlanStore::changed, this, [this] { _view.changed(); });
    // The keys held here belong to the old workspace and would mean nothing in the new one.
    connect(&_plan, &PlanStore::workspaceReset, this, &HomeViewModel::reset);
    // Composes once now, so the card and the lists have content before the first signal arrives.
    _notify();
}

// ---- Derived values --------------------------------------------------------------------------------

// The first approved item still on the plan in the slot whose type fits it.
const Item* HomeViewModel::_approvedIn(const Slot& slot) const {
    return approvedIn(_plan, slot);
}

// A held slot comes first, then the first open one, then simply the first. With 12:00 filled and
// 18:00 open the card shows 18:00, but while the approval at 12:00 is counted down it stays on
// 12:00.
std::optional<Slot> HomeViewModel::slot() const {
    const std::vector<Slot> all = _plan.slots();
    if (all.empty())
        return std::nullopt;
    // A held slot that is no longer in the plan is passed over and the usual choice applies.
    if (_heldSlot) {
        for (const Slot& held : all) {
            if (held.key() == *_heldSlot)
                return held;
        }
    }
    // With every slot filled, the card shows the first one, approved.
    return firstOpenSlot(_plan, all).value_or(all.front());
}

// Reads slot, approved item and options in one go, so that all parts of the card speak of the same
// moment. The result points at items of the plan and must not be used after a wait, during which
// the plan may be reloaded.
HomeViewModel::Derived HomeViewModel::_derive() const {
    Derived derived;
    derived.slot = slot();
    if (!derived.slot)
        return derived;
    derived.approved = _approvedIn(*derived.slot);
    // With an approved item the options stay empty, and that is how the other methods know there
    // is nothing to choose.
    if (derived.approved) {
        derived.item = derived.approved;
        return derived;
    }
    derived.options = _optionsFor(*derived.slot);
    derived.shownAt = _shownAt(derived.options);
    // `_shownAt` gives a valid position for any list that is not empty, so this check is enough
    // for the access.
    if (!derived.options.empty())
        derived.item = derived.options[static_cast<std::size_t>(derived.shownAt)];
    return derived;
}

const Item* HomeViewModel::approved() const {
    const auto s = slot();
    return s ? _approvedIn(*s) : nullptr;
}

bool HomeViewModel::quietDay(const Slot& slot) const {
    return ::quietDay(_plan, slot);
}

// The options for a slot without an approved item.
PlanStore::ItemRefs HomeViewModel::_optionsFor(const Slot& slot) const {
    return proposalsFor(_plan, slot);
}

PlanStore::ItemRefs HomeViewModel::options() const {
    return _derive().options;
}

// The shown option is remembered by id and not by position, so it stays in view when the plan
// reorders the options. With options a, b, c and b remembered the result is 1; if b leaves the
// list, the card goes back to 0.
int HomeViewModel::_shownAt(const PlanStore::ItemRefs& options) const {
    if (!_shownId)
        return 0;
    const auto found = std::find_if(options.begin(), options.end(),
                                    [this](const Item* option) { return qs(option->id) == *_shownId; });
    return found == options.end() ? 0 : static_cast<int>(found - options.begin());
}

int HomeViewModel::shownAt() const {
    return _derive().shownAt;
}

const Item* HomeViewModel::item() const {
    return _derive().item;
}

bool HomeViewModel::offered() const {
    const Derived derived = _derive();
    // An item that is itself approved still counts as offered here when the slot has no approved
    // item of its own.
    return derived.item && !derived.approved;
}

QString HomeViewModel::dayWord() const {
    const auto s = slot();
    return s ? _plan.rel(s->date) : QString();
}

QString HomeViewModel::_titleOf(const Derived& derived) const {
    if (!derived.slot)
        return QStringLiteral("Önümüzdeki günlerde paylaşım saati yok");
    const Slot& s = *derived.slot;
    const QString day = _plan.rel(s.date);
    // An approved item is named with its own time, the other titles with the slot's.
    if (derived.approved)
        return day + u' ' + qs(derived.approved->time.value_or("")) + QStringLiteral(" için onaylandı");
    if (derived.options.empty())
        return day + u' ' + s.time + QStringLiteral(" için içerik yok");
    return day + u' ' + s.time + QStringLiteral(" için öneri");
}

QString HomeViewModel::title() const {
    return _titleOf(_derive());
}

QString HomeViewModel::_emptyTextOf(const Slot& slot) const {
    // The first special day that asks for no sales explains the gap; without one, the text says
    // that nothing of the slot's kind was found.
    for (const SpecialDay* special : _plan.specialOn(slot.date)) {
        if (asksNoSales(*special))
            return qs(special->name) +
                   QStringLiteral(": bu gün Vitrin’den içerik önerilmez; sade bir anma paylaşımı yeterli.");
    }
    return QStringLiteral("Bu saate uygun ") + lower(kindWord(slot.kind)) + QStringLiteral(" Vitrin’de yok.");
}

QString HomeViewModel::emptyText() const {
    const auto s = slot();
    return s ? _emptyTextOf(*s) : QStringLiteral("Önümüzdeki iki haftada paylaşım saati bulunamadı.");
}

std::optional<int> HomeViewModel::counting() const {
    if (!_countingId)
        return std::nullopt;
    const Item* shown = item();
    // The seconds belong to one approval. They are hidden as soon as the card shows another item
    // or the approval is gone, even before the next tick ends the countdown.
    if (!shown || !shown->done || qs(shown->id) != *_countingId)
        return std::nullopt;
    return _count;
}

std::vector<QString> HomeViewModel::week() const {
    const QString today = _plan.today();
    std::vector<QString> days;
    for (int n = 0; n < 7; ++n)
        days.push_back(addDays(today, n));
    return days;
}

QString HomeViewModel::weekDay() const {
    const QString today = _plan.today();
    // Dates are year-month-day texts, so comparing them as text follows the calendar. A day picked
    // as 2026-03-03 gives way to today once today is 2026-03-04.
    return _pickedDay && *_pickedDay >= today ? *_pickedDay : today;
}

QString HomeViewModel::kindWord(const QString& kind) {
    if (kind == u"post")
        return QStringLiteral("Post");
    if (kind == u"reel")
        return QStringLiteral("Reels");
    if (kind == u"story")
        return QStringLiteral("Story");
    if (kind == u"any")
        return QStringLiteral("Her tür");
    // An unknown kind gives an empty word, which leaves a gap in the sentences built with it.
    return {};
}

// ---- Operations ------------------------------------------------------------------------------------

void HomeViewModel::otherOption() {
    const Derived derived = _derive();
    const PlanStore::ItemRefs& all = derived.options;
    if (all.size() >= 2) {
        // Steps to the next option and wraps round: with three options and the last one shown, (2
        // + 1) % 3 gives 0.
        _shownId = qs(all[static_cast<std::size_t>(derived.shownAt + 1) % all.size()]->id);
        _notify();
        return;
    }
    // Reached without a slot, with fewer than two options, or with an approved card, whose options
    // are empty. The user gets a message, as the card does not change.
    const auto& s = derived.slot;
    const QString text = !s ? QStringLiteral("Başka içerik yok.")
                            : QStringLiteral("Bu saate uygun başka ") + lower(kindWord(s->kind)) +
                                  QStringLiteral(" yok. Vitrin’den yenisini ekleyebilirsiniz.");
    _plan.toast().set(Toast{text, std::nullopt, nullptr});
}

QCoro::Task<> HomeViewModel::approveHere() {
    const Derived derived = _derive();
    // An option is approved into the slot even when it is approved for another time: the service
    // moves it here, as it does for an approval at the next free time.
    if (!derived.slot || !derived.item || derived.approved)
        co_return;
    // A copy, because the slot is needed again after the wait.
    const Slot here = *derived.slot;
    auto approving =
        _plan.approve(*derived.item, here.date, here.time, here.until, ApproveBodyVia::todayCard);
    const std::optional<Item> done = co_await std::move(approving);
    // Without an item the approval did not go through: no countdown starts, and the card is only
    // composed again.
    if (done) {
        // Read again after the wait, since the plan may have changed in the meantime.
        const std::vector<Slot> all = _plan.slots();
        const bool another = std::any_of(all.begin(), all.end(), [&](const Slot& other) {
            return other.key() != here.key() && !_approvedIn(other);
        });
        // The countdown keeps the card here before it moves to the next open slot. When every
        // other slot is filled there is nowhere to move to, so none is started.
        if (another)
            _startCount(qs(done->id), here.key());
    }
    _notify();
}

QCoro::Task<> HomeViewModel::takeBack() {
    // A copy: the plan may be reloaded before the take-back is sent.
    const Item* approvedNow = approved();
    const std::optional<Item> done = approvedNow ? std::optional<Item>(*approvedNow) : std::nullopt;
    // The card stays on its slot until the approval is gone, rather than showing the next slot for
    // the length of the request and coming back.
    const std::optional<QString> held = _heldSlot;
    // Stopped before the request is sent, so the countdown cannot run out and release the slot
    // while the answer is awaited.
    _ticker->stop();
    _countingId.reset();
    _asking = false;
    // With nothing approved on the card there is nothing to send, and the slot is released at
    // once.
    if (!done) {
        _heldSlot.reset();
        _notify();
        co_return;
    }
    // Redraws before the wait, so the seconds vanish as soon as the user has confirmed.
    _notify();
    _say(QStringLiteral("Onay geri alınıyor."));
    auto undoing = _plan.unapprove(*done);
    co_await std::move(undoing);
    // Releases the slot only if it is still the one held at the start and no countdown has begun
    // since. If the user approved something during the request, the hold belongs to that approval
    // and must stay.
    if (held && _heldSlot == held && !_countingId) {
        _heldSlot.reset();
        _notify();
    }
}

void HomeViewModel::pickDay(const QString& day) {
    _pickedDay = day;
    _notify();
}

void HomeViewModel::reset() {
    _ticker->stop();
    _countingId.reset();
    _heldSlot.reset();
    _shownId.reset();
    _pickedDay.reset();
    _count = 0;
    _asking = false;
    // Leaves the recomposing to `_view`, as a change of the plan does, instead of calling
    // `_notify` here.
    _view.changed();
}

void HomeViewModel::approveOnCard() {
    detach(approveHere());
}

void HomeViewModel::confirmTakeBack() {
    detach(takeBack());
}

void HomeViewModel::approveRow(const QString& itemId) {
    // The row may have left the plan since it was drawn; then nothing is sent. No date or time is
    // passed, unlike the approval on the card, which names its slot.
    if (const Item* found = _plan.byId(itemId))
        startTask(_plan.approve(*found, std::nullopt, std::nullopt, std::nullopt, ApproveBodyVia::daylist));
}

void HomeViewModel::unplanRow(const QString& itemId) {
    if (const Item* found = _plan.byId(itemId))
        startTask(_plan.unplan(*found));
}

void HomeViewModel::refresh() {
    detach(_plan.refresh());
}

// ---- Countdown -------------------------------------------------------------------------------------

void HomeViewModel::_startCount(const QString& itemId, const QString& slotKey) {
    // An earlier countdown may still be running, so its timer stops before the new item takes its
    // place. The method does not redraw; `approveHere` does that afterwards.
    _ticker->stop();
    _countingId = itemId;
    _heldSlot = slotKey;
    _count = countFrom;
    // A question still marked open belongs to an earlier approval; this countdown runs.
    _asking = false;
    _ticker->start(_tickMs);
    _say(QStringLiteral("Onaylandı. %1 saniye içinde geri alabilirsiniz.").arg(countFrom));
}

void HomeViewModel::_stopCount() {
    _ticker->stop();
    _countingId.reset();
    // Letting go of the slot is what moves the card on: the redraw below then picks the first open
    // slot.
    _heldSlot.reset();
    _notify();
}

void HomeViewModel::_tick() {
    // A tick can still arrive after the countdown was ended, and is then ignored.
    if (!_countingId)
        return;
    const Item* counted = _plan.byId(*_countingId);
    // The item may have been removed or its approval withdrawn elsewhere, which leaves nothing to
    // take back.
    if (!counted || !counted->done) {
        _stopCount();
        return;
    }
    // Each tick sets up the next one, and this comes before the check below so that the timer
    // keeps going while the question is open.
    _ticker->start(_tickMs);
    // The seconds stand still while the user is being asked: a question opened at 9 leaves 9 on
    // the card, and the first tick after it closes gives 8.
    if (_asking)
        return;
    --_count;
    if (_count <= 0) {
        // Forgets the option chosen for this slot, so the next slot starts with its own first
        // option.
        _shownId.reset();
        _stopCount();
        return;
    }
    // Only the seconds moved: everything else the screen draws is as it was.
    _logCard();
    Q_EMIT countdownChanged();
}

void HomeViewModel::_say(QString text) {
    // The text is stored before the signal, because the signal carries none and listeners read it
    // from here.
    _announcement = std::move(text);
    Q_EMIT announce();
}

// ---- What the screen draws -------------------------------------------------------------------------

HomeViewModel::Card HomeViewModel::_composeCard(const Derived& derived) const {
    // Filled in three stages: the texts that need no slot, then the badges of a slot, then what
    // belongs to an item. Each early return leaves the later fields at their defaults, and
    // `_notify` and `_logCard` tell an empty card by its invalid item.
    Card card;
    const auto& s = derived.slot;
    card.title = _titleOf(derived);
    card.emptyText =
        s ? _emptyTextOf(*s) : QStringLiteral("Önümüzdeki iki haftada paylaşım saati bulunamadı.");
    card.slotAt = s ? s->date + u'T' + s->time : QStringLiteral("none");
    card.day = capital(fmtLong(s ? s->date : _plan.today()));
    card.hasSlot = s.has_value();
    // Hands the slot over as a filter: posts on 2026-03-03 at 12:00 become tarih=2026-03-03,
    // saat=12:00 and tur=post.
    card.vitrinLocation = !s ? QStringLiteral("/vitrin")
                             : QStringLiteral("/vitrin?tarih=") + s->date + QStringLiteral("&saat=") +
                                   s->time + QStringLiteral("&tur=") + s->kind;
    if (!s)
        return card;
    const Item* shown = derived.item;
    // A proposal is any option for a slot without an approved item, whatever the option's own
    // approval: a showcase idea approved for another day is offered here at the slot's time.
    const bool proposal = shown && (!shown->done || !derived.approved);
    // Badges appear in the order they are added: special days, the time of day, then where a
    // proposal comes from.
    for (const SpecialDay* special : _plan.specialOn(s->date))
        card.badges.append(
            QVariantMap{{QStringLiteral("text"), qs(special->short_)}, {QStringLiteral("special"), true}});
    card.badges.append(
        QVariantMap{{QStringLiteral("text"), primeLabel(s->from)}, {QStringLiteral("special"), false}});
    if (proposal)
        card.badges.append(QVariantMap{{QStringLiteral("text"), shown->shelf == ItemShelf::libraryValue
                                                                    ? QStringLiteral("Kütüphanem’den öneri")
                                                                    : QStringLiteral("Vitrin’den öneri")},
                                       {QStringLiteral("special"), false}});
    if (!shown)
        return card;
    card.item = PlanItem(_plan.shared(*shown));
    card.offered = proposal;
    // Follows the item's own approval, so a proposal approved for another day has an id here too;
    // `offered` tells the two cases apart.
    card.approvedId = shown->done ? qs(shown->id) : QString();
    card.busy = _plan.busy().contains(card.item.id());
    const QString day = _plan.rel(s->date);
    const QString itemTime = shown->time ? qs(*shown->time) : s->time;
    // A proposal is named with the time it would get, not the one it has: an idea approved for
    // 18:00 and offered at 12:00 reads "Onayla (12:00)".
    const QString when = proposal ? s->time : itemTime;
    card.previewLabel = _plan.describe(*shown) + QStringLiteral(" Ayrıntıları aç");
    card.takeBackWarning = QStringLiteral("Bu içerik ") + lower(day) + u' ' + atTime(itemTime) +
                           QStringLiteral(" paylaşılmaz; onay bekleyen taslak olur. Emin misiniz?");
    card.approveLabel = QStringLiteral("Onayla (") + when + u')';
    card.pillText = day + QStringLiteral(" · ") + when;
    // `shownAt` counts from zero and the text from one: the second of three options reads "Bu saat
    // için 3 öneri · 2. gösteriliyor".
    if (derived.options.size() >= 2)
        card.optionsLine = QStringLiteral("Bu saat için %1 öneri · %2. gösteriliyor")
                               .arg(derived.options.size())
                               .arg(derived.shownAt + 1);
    return card;
}

// The week strip, the picked day's list and their texts, each item list read once.
void HomeViewModel::_composeDay() {
    int posts = 0;
    int reels = 0;
    int stories = 0;
    for (const Item& item : _plan.sosyalItems()) {
        // Each comparison adds 1 when it holds and 0 when it does not.
        posts += item.type == ItemType::post;
        reels += item.type == ItemType::reel;
        stories += item.type == ItemType::story;
    }
    _day.igLine = posts + reels + stories == 0
                      ? QStringLiteral("Henüz plan yok")
                      : countWords(posts, reels, stories) + QStringLiteral(" planlı");

    const QString today = _plan.today();
    // The picked day can lie beyond the seven tiles; then no tile is marked as selected, while the
    // list below still shows that day.
    const QString picked = weekDay();
    // Today and six more days make the seven: from 2026-03-03 the last is 2026-03-09.
    const QString last = addDays(today, 6);
    int thisWeek = 0;
    std::vector<RowsModel::Row> tiles;
    for (const QString& day : week()) {
        // A lock outranks the posts of the day: label, mark and glyph show the lock, and the count
        // stays empty even if something is scheduled.
        const bool locked = _plan.isOff(day);
        const PlanStore::ItemRefs done = _plan.scheduledOn(day);
        QString label = capital(fmtDayShort(day)) + u' ' + fmtDayNum(day) + QStringLiteral(", ") +
                        capital(fmtLong(day)) + QStringLiteral(". ");
        if (locked) {
            label += QStringLiteral("Kilitli gün, içerik önerilmez.");
        } else if (done.empty()) {
            label += QStringLiteral("Planlanmış paylaşım yok.");
        } else {
            QStringList described;
            for (const Item* item : done)
                described << _plan.describe(*item);
            label += QStringLiteral("%1 paylaşım: ").arg(done.size()) + described.join(u' ');
        }
        const QString mark = locked         ? QStringLiteral("lock")
                             : done.empty() ? QStringLiteral("plus")
                                            : QStringLiteral("stack");
        const QString glyph = locked         ? icons::lock.glyph()
                              : done.empty() ? icons::add.glyph()
                                             : icons::layers.glyph();
        // The values follow the order of the role names given to `_days` in the constructor;
        // swapping two here would put them under the wrong names.
        tiles.push_back({day, capital(fmtDayShort(day)), fmtDayNum(day), mark, glyph,
                         locked || done.empty() ? QString() : QString::number(done.size()), day == picked,
                         day == today, label});
    }
    for (const Item* item : _plan.scheduled()) {
        const QString day = qs(item->date.value_or(""));
        // Both ends are included. An item without a date compares as an empty text, which sorts
        // before today, and so is not counted.
        thisWeek += today <= day && day <= last;
    }
    _day.weekSummary = thisWeek == 0 ? QStringLiteral("Bu hafta planlanmış paylaşım yok")
                                     : QStringLiteral("Bu hafta %1 paylaşım planlandı").arg(thisWeek);

    // The list takes everything planned for the day, waiting items too, as the counts and the
    // approve button below need them.
    const PlanStore::ItemRefs items = _plan.planOn(picked);
    const QString pickedLong = capital(fmtLong(picked));
    _day.title = pickedLong;
    _day.label = pickedLong + QStringLiteral(": ");
    if (items.empty()) {
        _day.label += QStringLiteral("paylaşım yok");
    } else {
        const auto done =
            std::count_if(items.begin(), items.end(), [](const Item* item) { return item->done; });
        _day.label += QStringLiteral("%1 onaylı").arg(done);
        // Three items of which two are approved read "2 onaylı, 1 onay bekliyor"; when none waits,
        // the second part is left out.
        const auto waiting = static_cast<qsizetype>(items.size()) - done;
        if (waiting > 0)
            _day.label += QStringLiteral(", %1 onay bekliyor").arg(waiting);
    }
    const bool locked = _plan.isOff(picked);
    // An empty day says either that it is locked or that it is free; a day with items offers to
    // add more, unless it is locked, and then there is no footer.
    _day.footer = items.empty() ? (locked ? QStringLiteral("locked") : QStringLiteral("free"))
                                : (locked ? QString() : QStringLiteral("add"));
    _day.vitrinLocation = QStringLiteral("/vitrin?tarih=") + picked;
    _day.vitrinLabel =
        QStringLiteral("Vitrine git: ") + pickedLong + QStringLiteral(" için önerilen içerikler");
    _day.addLabel = QStringLiteral("İçerik ekle: ") + pickedLong;

    std::vector<RowsModel::Row> rows;
    rows.reserve(items.size());
    for (const Item* item : items) {
        const QString id = qs(item->id);
        const QString title = qs(item->title);
        // An item without a date is described as today's.
        const QString line = _plan.rel(item->date ? qs(*item->date) : today) + QStringLiteral(", ") +
                             qs(item->time.value_or(""));
        const QString label = title + QStringLiteral(". ") + _plan.describe(*item) +
                              (item->done ? QString() : QStringLiteral(" Onay bekliyor."));
        // In the order of the role names of `_dayRows`. Approval is offered only for a waiting
        // item that the plan allows to be published, and the last value hands the item itself to
        // the row.
        rows.push_back({id, title, line, item->done,
                        item->done ? QStringLiteral("Onaylandı") : QStringLiteral("Onay bekliyor"),
                        !item->done && _plan.canPublish(*item), _plan.busy().contains(id), label,
                        QVariant::fromValue(PlanItem(_plan.shared(*item)))});
    }
    // The lists change last: their listeners read the texts above.
    _days.setRows(std::move(tiles));
    _dayRows.setRows(std::move(rows));
}

QVariantMap HomeViewModel::texts() {
    return {{QStringLiteral("igTitle"), QStringLiteral("Instagram hesabınızın gelecekteki hali")},
            {QStringLiteral("toVitrin"), QStringLiteral("Vitrine git")},
            {QStringLiteral("change"), QStringLiteral("Değiştir")},
            {QStringLiteral("changeShortcut"), QStringLiteral("Ctrl+D")},
            {QStringLiteral("changeTip"), QStringLiteral("Başka bir öneri göster (Ctrl+D)")},
            // Read out with the visible label first, so a user who sees "Değiştir" can say it.
            {QStringLiteral("changeName"), QStringLiteral("Değiştir: başka bir öneri göster (Ctrl+D)")},
            {QStringLiteral("weekHeading"), QStringLiteral("Önümüzdeki 7 gün")},
            {QStringLiteral("lockedDay"),
             QStringLiteral("Bu gün kilitli; içerik önerilmez. Takvim’den kilidini açabilirsiniz.")},
            {QStringLiteral("nothingReady"), QStringLiteral("Bu gün paylaşılacak hazır içerik yok.")},
            {QStringLiteral("add"), QStringLiteral("İçerik ekle")},
            {QStringLiteral("approve"), QStringLiteral("Onayla")},
            {QStringLiteral("unplan"), QStringLiteral("Plandan kaldır")},
            {QStringLiteral("open"), QStringLiteral("Ayrıntıları aç")},
            {QStringLiteral("secondsLeft"), QStringLiteral("Geri almak için kalan süre")}};
}

QVariantMap HomeViewModel::glyphs() {
    return {{QStringLiteral("account"), icons::accountCircle.glyph()},
            {QStringLiteral("forward"), icons::arrowForward.glyph()},
            {QStringLiteral("grid"), icons::gridView.glyph()},
            {QStringLiteral("swap"), icons::swapHoriz.glyph()},
            {QStringLiteral("lock"), icons::lock.glyph()},
            {QStringLiteral("stack"), icons::layers.glyph()},
            {QStringLiteral("plus"), icons::add.glyph()},
            {QStringLiteral("close"), icons::close.glyph()}};
}

void HomeViewModel::_notify() {
    _view.rebuilt();
    // The card is composed first, because the check below compares its new item with the previous
    // one.
    _card = _composeCard(_derive());
    const QString approvedNow = _card.item.valid() && !_card.offered ? _card.item.id() : QString();
    // An open take-back question concerns the approved item it was asked about, so it closes when
    // that item changes. A redraw with the same item leaves it open.
    if (approvedNow != _cardApproved) {
        _cardApproved = approvedNow;
        _asking = false;
    }
    _composeDay();
    _logCard();
    // Signals go out after card and day are both composed, so listeners find one consistent state.
    // The countdown is signalled too, since it depends on which item the card shows.
    Q_EMIT changed();
    Q_EMIT countdownChanged();
}

// What the card shows, by ids, each time it changes: the slot, the item, whether it is approved, and
// the seconds left of a countdown ("home card 2026-03-03T12:00 it_1 approved 14").
void HomeViewModel::_logCard() {
    if (!appLog().isInfoEnabled())
        return;
    QString line = _card.slotAt;
    line += u' ' + (_card.item.valid() ? _card.item.id() : QStringLiteral("none"));
    if (_card.item.valid())
        line += _card.item.done() ? QStringLiteral(" approved") : QStringLiteral(" waiting");
    // A negative value means that no countdown runs, and the line then ends without seconds.
    if (const int seconds = countdown(); seconds >= 0)
        line += u' ' + QString::number(seconds);
    // Recomposing often changes nothing on the card, and such a repeat is not logged again.
    if (line == _loggedCard)
        return;
    _loggedCard = line;
    qCInfo(appLog, "home card %s", qUtf8Printable(line));
}
