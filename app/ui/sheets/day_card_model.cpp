/*
 * Turns a plan and a day into the ready Turkish texts, flags and lists that a card in QML binds
 * to. setPlan, setDay and the plan's own changed signal all lead to _rebuild, which runs the
 * underscored helpers, stores their results in _shown and emits changed. The getters for the
 * card's content read that snapshot, so a read from QML does not query the plan again. _locked
 * steers the menu, both lists and the empty text. toggleDay goes the other way and asks the plan
 * to change.
 */
#include "day_card_model.h"

#include "contract/domain/turkey_time.h"
#include "ui/core/icons.h"
#include "ui/core/plan_item.h"
#include "util/start_task.h"

DayCardModel::DayCardModel(QObject* parent)
    : QObject(parent) {}

void DayCardModel::setPlan(PlanStore* plan) {
    if (_plan == plan)
        return;
    // Without the disconnect the previous plan would keep triggering rebuilds of a card that no
    // longer shows it.
    if (_plan)
        disconnect(_plan, nullptr, this, nullptr);
    _plan = plan;
    if (_plan)
        connect(_plan, &PlanStore::changed, this, &DayCardModel::_rebuild);
    _rebuild();
}

void DayCardModel::setDay(const QString& day) {
    if (_day == day)
        return;
    _day = day;
    _rebuild();
}

void DayCardModel::_rebuild() {
    // The values are matched to the fields of Shown by position, so this order must follow the
    // struct. Neighbours of the same type, such as _open() and _locked(), would still compile if
    // swapped.
    _shown = Shown{_heading(),   _open(),     _locked(), _menuLabel(), _menuEnabled(),
                   _menuLocks(), _specials(), _items(),  _emptyText(), _addLabel()};
    Q_EMIT changed();
}

QString DayCardModel::_heading() const {
    return _day.isEmpty() ? QString() : capital(fmtLong(_day));
}

bool DayCardModel::_open() const {
    // Days are compared as text, which gives calendar order only while they are written year first
    // with padded parts: "2025-03-09" sorts before "2025-03-10", so the ninth is closed when today
    // is the tenth.
    return _plan && !_day.isEmpty() && _day >= _plan->today();
}

bool DayCardModel::_locked() const {
    return _plan && _plan->isOff(_day);
}

QString DayCardModel::_menuLabel() const {
    // The lock is checked first because a locked day can be unlocked whatever it holds. For an
    // unlocked day the label either offers the lock or gives the reason it is refused.
    if (_locked())
        return QStringLiteral("Kilidi aç");
    return _menuEnabled() ? QStringLiteral("Günü kilitle") : QStringLiteral("İçeriği olan gün kilitlenemez.");
}

bool DayCardModel::_menuEnabled() const {
    // An unlocked day may be locked only while it has no items. With two items planned this is
    // false, _menuLocks is false as well, and the label explains why.
    return _plan && (_locked() || _plan->planOn(_day).empty());
}

bool DayCardModel::_menuLocks() const {
    return _menuEnabled() && !_locked();
}

QString DayCardModel::toneAdvice(SpecialDayTone tone) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a newly added tone. The unknown tone ends in an empty string.
    switch (tone) {
    case SpecialDayTone::celebrate:
        return QStringLiteral("Kutlama paylaşımı uygun");
    case SpecialDayTone::respectfulNoSales:
        return QStringLiteral("Sade bir paylaşım; satış ve indirim yok");
    case SpecialDayTone::promoFriendly:
        return QStringLiteral("Kampanya ve indirim için uygun");
    case SpecialDayTone::informative:
        return QStringLiteral("Bilgilendirici paylaşım uygun");
    case SpecialDayTone::unknown:
        break;
    }
    return {};
}

QVariantList DayCardModel::_specials() const {
    // A locked day lists no special days, just as _items lists no content for it.
    if (!_plan || _locked())
        return {};
    QVariantList entries;
    for (const SpecialDay* special : _plan->specialOn(_day)) {
        // The day goes into the location as it is: for "2025-03-08" the entry leads to
        // "/vitrin?tarih=2025-03-08".
        entries.push_back(
            QVariantMap{{QStringLiteral("name"), QString::fromStdString(special->name)},
                        {QStringLiteral("text"), toneAdvice(special->tone) + QStringLiteral(". ") +
                                                     QString::fromStdString(special->idea)},
                        {QStringLiteral("packLabel"),
                         QString::fromStdString(special->short_) + QStringLiteral(" için paylaşım paketi")},
                        {QStringLiteral("packLocation"), QStringLiteral("/vitrin?tarih=") + _day}});
    }
    return entries;
}

QVariantList DayCardModel::_items() const {
    if (!_plan || _locked())
        return {};
    QVariantList entries;
    for (const Item* entry : _plan->planOn(_day)) {
        const Item& item = *entry;
        const std::optional<FormatInfo> format = _plan->formatOf(item);
        const QString separator = QStringLiteral(" · ");
        // The parts are time, platform, format and approval state, for instance "10:00 · Instagram
        // · … · Onaylandı". Time and format are both optional and are unwrapped with an empty
        // fallback.
        const QString line =
            QString::fromStdString(item.time.value_or(std::string())) + separator +
            (format ? format->platformName : QString()) + separator +
            (format ? format->longLabel : QString()) + separator +
            (item.done ? QStringLiteral("Onaylandı") : QStringLiteral("Taslak, onay bekliyor"));
        entries.push_back(
            QVariantMap{{QStringLiteral("id"), QString::fromStdString(item.id)},
                        {QStringLiteral("item"), QVariant::fromValue(PlanItem(_plan->shared(item)))},
                        {QStringLiteral("line"), line},
                        {QStringLiteral("title"), QString::fromStdString(item.title)},
                        {QStringLiteral("caption"), QString::fromStdString(item.caption)}});
    }
    return entries;
}

QString DayCardModel::_emptyText() const {
    // Locked days and days with items return early, so the two sentences below are left for a free
    // day. _open then separates a day that can still be filled from one that has passed.
    if (!_plan || _locked() || !_plan->planOn(_day).empty())
        return {};
    return _open() ? QStringLiteral("Bu gün için planlanmış içerik yok.") : QStringLiteral("Bu gün geçti.");
}

QString DayCardModel::_addLabel() const {
    return _day.isEmpty() ? QString() : toDay(_day) + QStringLiteral(" içerik ekle");
}

QVariantMap DayCardModel::texts() {
    return {{QStringLiteral("settings"), QStringLiteral("Gün ayarları")},
            {QStringLiteral("close"), QStringLiteral("Kapat")},
            {QStringLiteral("lockedText"), QStringLiteral("Bu gün kilitli. Bu güne içerik önerilmez.")},
            {QStringLiteral("unlock"), QStringLiteral("Kilidi aç")},
            {QStringLiteral("details"), QStringLiteral("Ayrıntılar")},
            {QStringLiteral("edit"), QStringLiteral("Düzenle")}};
}

QVariantMap DayCardModel::glyphs() {
    return {
        {QStringLiteral("close"), icons::close.glyph()}, {QStringLiteral("menu"), icons::moreVert.glyph()},
        {QStringLiteral("lock"), icons::lock.glyph()},   {QStringLiteral("unlock"), icons::lockOpen.glyph()},
        {QStringLiteral("gift"), icons::gift.glyph()},   {QStringLiteral("edit"), icons::edit.glyph()},
        {QStringLiteral("add"), icons::add.glyph()}};
}

void DayCardModel::toggleDay() {
    // The card's own state is not touched here; it follows when the plan emits changed and
    // _rebuild runs.
    if (_plan && !_day.isEmpty())
        startTask(_plan->toggleDay(_day));
}
