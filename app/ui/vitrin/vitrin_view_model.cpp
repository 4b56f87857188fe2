/*
 * Lists content ideas as tiles on two shelves, the showcase and the library, each with its own
 * filters. `ideasFor` takes the shelf's pool, drops what `_pass` refuses, sorts the rest by
 * `_order` and keeps one tile for each title. The tab and an optional target day, time and type
 * narrow the same list, and the target also steers the order and the day that `bringTo` uses. The
 * user's changes end in `_notify`, which rebuilds the rows before it emits `changed`, while plan
 * changes go through `_view`. The functions that take a map work on a draft of the filters, which
 * counts for nothing until `apply`.
 */
#include "vitrin_view_model.h"

#include "contract/domain/turkey_time.h"
#include "ui/core/icons.h"
#include "ui/core/plan_item.h"
#include "util/detached.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The item's day, or the empty text, which sorts before every day.
QString dayOf(const Item& item) {
    return item.date ? qs(*item.date) : QString();
}

// Every other word reads as Post, "all" included, so `emptyText` tests for "all" before it asks.
QString typeName(const QString& type) {
    if (type == u"reel")
        return QStringLiteral("Reels");
    if (type == u"story")
        return QStringLiteral("Story");
    return QStringLiteral("Post");
}

bool isType(const QString& word) {
    return word == u"post" || word == u"reel" || word == u"story";
}

// The word for a filter that is off. `groupsFor` writes the same word out as the first choice of
// each group that can be off, so the two have to stay equal.
const QString any = QStringLiteral("any");

} // namespace

// ---- VitrinFilters --------------------------------------------------------------------------------

QString VitrinFilters::of(QStringView key) const {
    if (key == u"sort")
        return sort;
    if (key == u"status")
        return status;
    if (key == u"source")
        return source;
    if (key == u"time")
        return time;
    if (key == u"platform")
        return platform;
    // Any other key ends here and reads as the format, while `withKey` changes nothing for a key
    // it does not know.
    return format;
}

VitrinFilters VitrinFilters::withKey(QStringView key, const QString& value) const {
    VitrinFilters next = *this;
    if (key == u"sort")
        next.sort = value;
    else if (key == u"status")
        next.status = value;
    else if (key == u"source")
        next.source = value;
    else if (key == u"time")
        next.time = value;
    else if (key == u"platform") {
        // The formats on offer depend on the platform, and `_pass` wants both to match. A format
        // kept from the old platform could leave the list empty, so it goes back to "any".
        next.platform = value;
        next.format = any;
    } else if (key == u"format")
        next.format = value;
    return next;
}

// The sort order hides nothing and is not counted: status "draft", time "week" and sort "title"
// make 2.
int VitrinFilters::active() const {
    return int(status != any) + int(source != any) + int(time != any) + int(platform != any) +
           int(format != any);
}

// ---- VitrinViewModel ------------------------------------------------------------------------------

VitrinViewModel::VitrinViewModel(PlanStore& plan)
    : _plan(plan)
    , _rows({"itemId", "item", "title", "words", "status", "marker", "label", "bringLabel"}, {"itemId"}) {
    // A tile's texts are composed only for the tiles a view makes. In their place a row holds what
    // they are made of besides the item (see `_rebuild`).
    const auto compose = [this](const QByteArray& role, QString (VitrinViewModel::*text)(const Idea&) const) {
        // One closure serves all six text roles, with `text` naming the method that writes the
        // words. The idea is put together again from the item in the row and the versions the plan
        // has at the time of reading.
        _rows.composeRole(role, [this, text](int row) -> QVariant {
            const PlanItem tile = _rows.value(row, "item").value<PlanItem>();
            return (this->*text)(Idea{tile.item(), _plan.versionsOf(tile.item())});
        });
    };
    compose("title", &VitrinViewModel::_titleOf);
    compose("words", &VitrinViewModel::formatWords);
    compose("status", &VitrinViewModel::_statusOf);
    compose("marker", &VitrinViewModel::_markerOf);
    compose("label", &VitrinViewModel::tileLabel);
    compose("bringLabel", &VitrinViewModel::_bringLabel);
    connect(&_plan, &PlanStore::changed, this, [this] { _view.changed(); });
    connect(&_plan, &PlanStore::workspaceReset, this, &VitrinViewModel::reset);
    _rebuild();
}

// The rows follow first, so that every listener reads the new ideas.
void VitrinViewModel::_notify() {
    _rebuild();
    Q_EMIT changed();
}

void VitrinViewModel::_rebuild() {
    _view.rebuilt();
    // The texts' other sources: today for the relative days, the target for the marker and the
    // bring label, and how many versions the idea has. One stamp per number of versions.
    const QString made = _plan.today() + u'|' + bringWords() + u'|';
    std::vector<QVariant> stamps;
    const std::vector<Idea> ideas = this->ideas();
    std::vector<RowsModel::Row> rows;
    rows.reserve(ideas.size());
    for (const Idea& idea : ideas) {
        const size_t versions = idea.versions.size();
        // The index is the number of versions. An idea with 3 versions fills the entries 0 to 3,
        // and a later one with 1 version finds its stamp ready. The rows share these values
        // instead of each building its own text.
        while (stamps.size() <= versions)
            stamps.emplace_back(made + QString::number(stamps.size()));
        const QVariant& stamp = stamps[versions];
        // The values follow the role names given in the constructor: id, item, then the six
        // composed texts, which all hold the same stamp.
        rows.push_back({qs(idea.item.id), QVariant::fromValue(PlanItem(_plan.shared(idea.item))), stamp,
                        stamp, stamp, stamp, stamp, stamp});
    }
    _rows.setRows(std::move(rows));
}

QString VitrinViewModel::_bringLabel(const Idea& idea) const {
    // Empty words mean that no target day is set, and the label is then empty too.
    const QString bring = bringWords();
    return bring.isEmpty() ? QString() : bring + QStringLiteral(": ") + qs(idea.item.title);
}

void VitrinViewModel::bring(const QString& itemId) {
    // Searches the list as it is now, so an id that is no longer in it does nothing.
    for (const Idea& idea : ideas()) {
        if (qs(idea.item.id) == itemId) {
            // `bringTo` takes its item by value and so owns a copy, which it needs: the list
            // searched here is gone once this method returns, while the task may still be waiting.
            detach(bringTo(idea.item));
            return;
        }
    }
}

void VitrinViewModel::refresh() {
    detach(_plan.refresh());
}

QVariantMap VitrinViewModel::toMap(const VitrinFilters& filters) {
    QVariantMap map;
    for (const char16_t* key : {u"sort", u"status", u"source", u"time", u"platform", u"format"})
        map.insert(QString::fromUtf16(key), filters.of(key));
    return map;
}

// A key missing from the map keeps the value of a fresh `VitrinFilters`, so a draft may be
// partial. Keys not named here are ignored.
VitrinFilters VitrinViewModel::fromMap(const QVariantMap& map) {
    VitrinFilters filters;
    filters.sort = map.value(QStringLiteral("sort"), filters.sort).toString();
    filters.status = map.value(QStringLiteral("status"), filters.status).toString();
    filters.source = map.value(QStringLiteral("source"), filters.source).toString();
    filters.time = map.value(QStringLiteral("time"), filters.time).toString();
    filters.platform = map.value(QStringLiteral("platform"), filters.platform).toString();
    filters.format = map.value(QStringLiteral("format"), filters.format).toString();
    return filters;
}

QVariantMap VitrinViewModel::withChoice(const QVariantMap& draft, const QString& key, const QString& value) {
    // Goes through `withKey`, so choosing a platform in the draft also puts its format back to
    // "any".
    return toMap(fromMap(draft).withKey(key, value));
}

QVariantList VitrinViewModel::groupsOf(const QVariantMap& draft) const {
    const VitrinFilters filters = fromMap(draft);
    QVariantList groups;
    // The groups come from the draft, not from the filters in force, so the format group can
    // appear as soon as a platform is chosen.
    for (const FilterGroup& group : groupsFor(filters)) {
        QVariantList choices;
        for (const auto& [value, label] : group.choices)
            choices << QVariantMap{{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
        groups << QVariantMap{{QStringLiteral("key"), group.key},
                              {QStringLiteral("title"), group.title},
                              {QStringLiteral("selected"), filters.of(group.key)},
                              {QStringLiteral("choices"), choices}};
    }
    return groups;
}

QString VitrinViewModel::showLabel(const QVariantMap& draft) const {
    // Runs the full selection on the draft, so the number is that of the tiles `apply` would show,
    // with equal titles counted once.
    return QString::number(ideasFor(fromMap(draft)).size()) + QStringLiteral(" içeriği göster");
}

bool VitrinViewModel::clearable(const QVariantMap& draft) {
    const VitrinFilters filters = fromMap(draft);
    // `active` leaves the sort out, so it is tested here: a draft that differs only in its order
    // can be cleared as well.
    return filters.active() > 0 || filters.sort != u"soon";
}

// Sets the target for which ideas are wanted. The day decides: if it is missing, malformed, past
// or off, all three parts are cleared. A bad time or type is dropped alone, so a valid day with
// "25:00" and "reel" keeps the day and the type.
void VitrinViewModel::openFor(std::optional<QString> day, std::optional<QString> time,
                              std::optional<QString> type) {
    static const QRegularExpression dayPattern(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    static const QRegularExpression timePattern(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    // The tuple holds copies of the old target, so that asking for the same one again causes no
    // rebuild.
    const auto before = std::tuple(_targetDay, _targetTime, _targetType);
    const bool accepted =
        day && dayPattern.match(*day).hasMatch() && *day >= _plan.today() && !_plan.isOff(*day);
    if (accepted) {
        _targetDay = day;
        _targetTime = time && timePattern.match(*time).hasMatch() ? time : std::nullopt;
        _targetType = type && isType(*type) ? type : std::nullopt;
    } else {
        _targetDay.reset();
        _targetTime.reset();
        _targetType.reset();
    }
    if (std::tuple(_targetDay, _targetTime, _targetType) != before)
        _notify();
}

void VitrinViewModel::reset() {
    _tab = QStringLiteral("all");
    _shelf = QStringLiteral("vitrin");
    _vitrinFilters = VitrinFilters();
    _libraryFilters = VitrinFilters();
    _targetDay.reset();
    _targetTime.reset();
    _targetType.reset();
    // Unlike the user's own changes this goes through `_view`, as a plan change does, and comes
    // after all fields are back at their start values.
    _view.changed();
}

// The three are cleared together: `_pass` looks at `_targetType` without asking for a day, so a
// type left behind would go on narrowing the list.
void VitrinViewModel::clearDay() {
    _targetDay.reset();
    _targetTime.reset();
    _targetType.reset();
    _notify();
}

void VitrinViewModel::setTab(const QString& tab) {
    _tab = tab;
    _notify();
}

void VitrinViewModel::switchShelf() {
    // Only the shelf changes. Each shelf keeps its filters for the next visit, and the tab and the
    // target carry over.
    _shelf = _shelf == u"library" ? QStringLiteral("vitrin") : QStringLiteral("library");
    _notify();
}

VitrinFilters VitrinViewModel::filters() const {
    return _shelf == u"library" ? _libraryFilters : _vitrinFilters;
}

void VitrinViewModel::apply(const VitrinFilters& filters) {
    (_shelf == u"library" ? _libraryFilters : _vitrinFilters) = filters;
    _notify();
}

void VitrinViewModel::clearFilters() {
    (_shelf == u"library" ? _libraryFilters : _vitrinFilters) = VitrinFilters();
    // The target day counts as a filter in `active`, so it is cleared too. `clearDay` notifies by
    // itself, hence one branch or the other and a single rebuild.
    if (_targetDay)
        clearDay();
    else
        _notify();
}

int VitrinViewModel::active() const {
    return filters().active() + (_targetDay ? 1 : 0);
}

// The target day matters only to the showcase, where it is passed on to `templates`. The library's
// pointers lead into the plan's own list, so the result is for use at once and not for keeping.
std::vector<const Item*> VitrinViewModel::_pool() const {
    if (_shelf != u"library")
        return _plan.templates(_targetDay);
    const std::vector<Item>& library = _plan.libraryItems();
    std::vector<const Item*> pool;
    pool.reserve(library.size());
    for (const Item& item : library)
        pool.push_back(&item);
    return pool;
}

bool VitrinViewModel::_quietDay() const {
    if (!_targetDay)
        return false;
    const auto specials = _plan.specialOn(*_targetDay);
    // One special day with this tone is enough to make the whole day quiet, whatever else falls on
    // it.
    return std::any_of(specials.begin(), specials.end(), [](const SpecialDay* special) {
        return special->tone == SpecialDayTone::respectfulNoSales;
    });
}

// Works out once what is the same for every item, and as `std::string`, so that `_pass` can
// compare with the items' own texts without converting each of them.
VitrinViewModel::Context VitrinViewModel::_context(const VitrinFilters& filters) const {
    Context context;
    const QString today = _plan.today();
    context.today = today.toStdString();
    // Today is the first day of both spans, hence 6 and 29 for 7 and 30 days: from 1 May the week
    // ends on 7 May and the month on 30 May.
    context.weekEnd = addDays(today, 6).toStdString();
    context.monthEnd = addDays(today, 29).toStdString();
    if (_targetDay)
        context.targetDay = _targetDay->toStdString();
    context.quiet = _quietDay();
    // A tab the user chose wins over the target's type: with the tab "story" and a target of
    // "reel", stories are shown.
    if (_tab != u"all")
        context.tab = _tab.toStdString();
    else if (_targetType)
        context.tab = _targetType->toStdString();
    if (filters.status != any)
        context.status = filters.status.toStdString();
    // Any word other than "title" and "late" sorts as "soon".
    context.sort = filters.sort == u"title" ? Sort::title : filters.sort == u"late" ? Sort::late : Sort::soon;
    // The table from format to platform is built only when one of these filters will read it. A
    // format key listed under two platforms stays with the first.
    if (filters.platform != any || filters.format != any) {
        context.platform = filters.platform.toStdString();
        context.format = filters.format.toStdString();
        for (const Platform& platform : _plan.platforms()) {
            for (const ContentFormat& format : platform.formats)
                context.platformOf.try_emplace(format.key, platform.id);
        }
    }
    return context;
}

VitrinViewModel::Ranked VitrinViewModel::_ranked(const Item& item, const Context& context) const {
    Ranked ranked;
    ranked.title = _plan.foldedTitle(item);
    // A missing date or time is written "null": after every timed item of its day, and an undated
    // item after every dated one.
    ranked.key = item.date ? *item.date : std::string("null");
    // Date and time join into one text that sorts by day and then by time. Digits come before
    // letters, so on the same day "14:00" stands before "null".
    ranked.key += item.time ? *item.time : std::string("null");
    if (_targetDay)
        ranked.distance = item.date ? std::abs(diffDays(qs(*item.date), *_targetDay)) : 9999;
    // An undated item is the empty text, before every day.
    ranked.past = item.date ? *item.date < context.today : !context.today.empty();
    ranked.item = &item;
    return ranked;
}

bool VitrinViewModel::_pass(const Item& item, const VitrinFilters& filters, const Context& context) const {
    static const std::string none;
    const std::string& today = context.today;
    // An undated item is the empty text, before every day.
    const std::string& d = item.date ? *item.date : none;
    // An unknown type becomes the empty text, which matches no tab.
    const std::string_view type = item.type == ItemType::unknown ? std::string_view() : wire::wire(item.type);
    if ((_tab != u"all" || _targetType) && type != context.tab)
        return false;
    if (context.targetDay) {
        const std::string& target = *context.targetDay;
        // An item already on the target day stays, done or not. One from another day must still be
        // open and not past, which also rules out undated items, as the empty text is less than
        // today.
        if (d != target && (item.done || d < today))
            return false;
        // A memorial item is offered on its own day only. Everything else is held back on a quiet
        // day, even what is already planned for it.
        if (item.variant == ItemVariant::memorial ? d != target : context.quiet)
            return false;
    }
    // "done" is a flag of the item and not one of its statuses. A done item shows under this
    // choice alone, and the other choices pass it over whatever its status says.
    if (context.status == "done") {
        if (!item.done)
            return false;
    } else if (!context.status.empty()) {
        if (item.done || item.status == ItemStatus::unknown || wire::wire(item.status) != context.status)
            return false;
    }
    if (filters.platform != any || filters.format != any) {
        const auto found = context.platformOf.find(item.formatKey);
        // A format that no platform lists cannot be placed, so it fails as soon as either of the
        // two filters is on.
        if (found == context.platformOf.end())
            return false;
        if (filters.platform != any && found->second != context.platform)
            return false;
        if (filters.format != any && item.formatKey != context.format)
            return false;
    }
    // The design reference alone tells the sources apart: with one the item counts as "canva",
    // without one as "kit".
    if (filters.source == u"canva" && !item.designRef)
        return false;
    if (filters.source == u"kit" && item.designRef)
        return false;
    // The time cases return at once, so a new test belongs above them. Undated items pass as
    // "past", being less than today, and fail both coming spans, which include their first and
    // last days.
    if (filters.time == u"past")
        return d < today;
    if (filters.time == u"week")
        return today <= d && d <= context.weekEnd;
    if (filters.time == u"month")
        return today <= d && d <= context.monthEnd;
    return true;
}

int VitrinViewModel::_order(const Ranked& a, const Ranked& b, const Context& context) const {
    // With a target day, nearness comes before the chosen order, which then only settles equal
    // distances.
    if (_targetDay && a.distance != b.distance)
        return a.distance < b.distance ? -1 : 1;
    if (context.sort == Sort::title)
        return a.title.compare(b.title);
    if (context.sort == Sort::late)
        return b.key.compare(a.key);
    // Upcoming items come first, the nearest at the top. Undated ones count as past, and since
    // their key starts with "null" the reversed comparison puts them ahead of the dated past ones.
    if (a.past != b.past)
        return a.past ? 1 : -1;
    // The most recent past first.
    return a.past ? b.key.compare(a.key) : a.key.compare(b.key);
}

std::vector<Idea> VitrinViewModel::ideasFor(const VitrinFilters& filters) const {
    const Context context = _context(filters);
    // Read in place: nothing is copied.
    const std::vector<const Item*> pool = _pool();
    std::vector<Ranked> ranked;
    ranked.reserve(pool.size());
    for (const Item* item : pool) {
        if (_pass(*item, filters, context))
            ranked.push_back(_ranked(*item, context));
    }
    // The sort is stable, so items that `_order` finds equal stay in the order of the pool.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const Ranked& a, const Ranked& b) { return _order(a, b, context) < 0; });
    std::vector<Idea> ideas;
    ideas.reserve(ranked.size());
    QSet<QString> titles;
    titles.reserve(static_cast<qsizetype>(ranked.size()));
    for (const Ranked& entry : ranked) {
        // Titles are merged after sorting, so the best placed item of each title stays: of three
        // with the same title on 3, 10 and 20 May, all ahead, "soon" keeps the one of 3 May. As
        // the filters ran before, an item they refuse cannot stand for its title.
        if (titles.contains(entry.title))
            continue;
        titles.insert(entry.title);
        // Only here is an item copied, once for each tile that remains.
        ideas.push_back(Idea{*entry.item, _plan.versionsOf(*entry.item)});
    }
    return ideas;
}

std::vector<FilterGroup> VitrinViewModel::groupsFor(const VitrinFilters& filters) const {
    const auto pair = [](const char16_t* value, const char16_t* label) {
        return std::pair(QString::fromUtf16(value), QString::fromUtf16(label));
    };
    FilterGroup platform{QStringLiteral("platform"), QStringLiteral("Platform"), {pair(u"any", u"Tümü")}};
    for (const Platform& p : _plan.platforms())
        platform.choices.emplace_back(qs(p.id), qs(p.name));
    std::optional<FilterGroup> format;
    // Formats are offered only under a chosen platform, and only those that items of the pool
    // really have. The whole pool is read, not the filtered list, so the choices do not shrink as
    // other filters are set.
    if (filters.platform != any) {
        std::vector<std::pair<QString, QString>> recorded;
        for (const Item* item : _pool()) {
            const auto info = _plan.formatOf(*item);
            if (!info || info->platformId != filters.platform)
                continue;
            // A plain search keeps the formats in the order in which the pool first shows them.
            // When a key comes again, its latest label replaces the earlier one.
            auto at = std::find_if(recorded.begin(), recorded.end(),
                                   [&info](const auto& r) { return r.first == info->key; });
            if (at == recorded.end())
                recorded.emplace_back(info->key, info->label);
            else
                at->second = info->label;
        }
        // Without any format found the group is left out, so that "Tümü" does not stand there
        // alone.
        if (!recorded.empty()) {
            format = FilterGroup{QStringLiteral("format"), QStringLiteral("Biçim"), {pair(u"any", u"Tümü")}};
            format->choices.insert(format->choices.end(), recorded.begin(), recorded.end());
        }
    }
    const FilterGroup source{
        QStringLiteral("source"),
        QStringLiteral("Kaynak"),
        {pair(u"any", u"Tümü"), pair(u"kit", u"Marka kitinden"), pair(u"canva", u"Canva'dan eklenen")}};
    std::vector<FilterGroup> groups;
    // Status and date can be filtered only in the library, and only there is the "late" order
    // offered.
    if (_shelf == u"library") {
        groups.push_back(
            {QStringLiteral("sort"),
             QStringLiteral("Sırala"),
             {pair(u"soon", u"Paylaşımı en yakın olan önce"), pair(u"late", u"Paylaşımı en uzak olan önce"),
              pair(u"title", u"Ada göre (A-Z)")}});
        groups.push_back({QStringLiteral("status"),
                          QStringLiteral("Durum"),
                          {pair(u"any", u"Tümü"), pair(u"done", u"Onaylandı"), pair(u"draft", u"Taslak"),
                           pair(u"ready", u"Paylaşıma hazır"), pair(u"idea", u"Fikir")}});
        groups.push_back({QStringLiteral("time"),
                          QStringLiteral("Paylaşım tarihi"),
                          {pair(u"any", u"Tümü"), pair(u"week", u"Önümüzdeki 7 gün"),
                           pair(u"month", u"Önümüzdeki 30 gün"), pair(u"past", u"Geçmiş")}});
    } else {
        groups.push_back({QStringLiteral("sort"),
                          QStringLiteral("Sırala"),
                          {pair(u"soon", u"Önerdiğimiz sıra"), pair(u"title", u"Ada göre (A-Z)")}});
    }
    groups.push_back(source);
    groups.push_back(std::move(platform));
    if (format)
        groups.push_back(std::move(*format));
    return groups;
}

QString VitrinViewModel::forWords() const {
    if (!_targetDay)
        return {};
    QString words = fmtMedium(*_targetDay);
    if (_targetTime)
        words += u' ' + *_targetTime;
    if (_targetType)
        words += QStringLiteral(" · ") + typeName(*_targetType);
    return words + QStringLiteral(" için öneriler");
}

// Empty without a target day, which `_bringLabel` relies on. The rows' stamps hold this text as
// well.
QString VitrinViewModel::bringWords() const {
    if (!_targetDay)
        return {};
    QString words = fmtMedium(*_targetDay);
    if (_targetTime)
        words += u' ' + *_targetTime;
    return words + QStringLiteral(" için ekle");
}

QCoro::Task<> VitrinViewModel::bringTo(Item item) {
    if (!_targetDay)
        co_return;
    const QString day = *_targetDay;
    // The time is the target's if it has one, else that of the first slot listed for the day, else
    // noon.
    QString time = QStringLiteral("12:00");
    if (_targetTime) {
        time = *_targetTime;
    } else {
        for (const Slot& slot : _plan.slots()) {
            if (slot.date == day) {
                time = slot.time;
                break;
            }
        }
    }
    auto approval =
        _plan.approve(std::move(item), day, time, QStringLiteral("23:59"), ApproveBodyVia::detail);
    co_await approval;
}

// ---- Texts ----------------------------------------------------------------------------------------

QString VitrinViewModel::heading() const {
    return _shelf == u"library" ? QStringLiteral("Kütüphanem") : QStringLiteral("İçerikleriniz");
}

QString VitrinViewModel::subtitle() const {
    return _shelf == u"library"
               ? QStringLiteral("Düzenlediğiniz, taslak olarak sakladığınız ve takvime koyduğunuz içerikler.")
               : QStringLiteral("Marka kitinizden sizin için hazırladığımız post, Reels ve story’ler.");
}

// The button names the shelf it leads to, not the one on view. The number is the size of the whole
// library, whatever the filters are.
QString VitrinViewModel::shelfButton() const {
    return _shelf == u"library"
               ? QStringLiteral("İçerikler")
               : QStringLiteral("Kütüphanem ") + QString::number(_plan.libraryItems().size());
}

QString VitrinViewModel::filterButton() const {
    const int count = active();
    return count == 0 ? QStringLiteral("Filtreler") : QStringLiteral("Filtreler ") + QString::number(count);
}

QString VitrinViewModel::filterButtonLabel() const {
    return QStringLiteral("Filtreler, ") + QString::number(active()) + QStringLiteral(" filtre açık");
}

// Twelve ideas with two filters on read "12 içerik · 2 filtre açık"; with none on, the second part
// is left out.
QString VitrinViewModel::countLine(int ideas) const {
    QString line = QString::number(ideas) + QStringLiteral(" içerik");
    if (const int count = active(); count > 0)
        line += QStringLiteral(" · ") + QString::number(count) + QStringLiteral(" filtre açık");
    return line;
}

QString VitrinViewModel::emptyText() const {
    // `filters().active()` leaves the target day out where `active()` counts it. So the day is
    // named as the reason only when no filter is on, and past this test a zero from `active()`
    // means there is no target either.
    if (_targetDay && filters().active() == 0)
        return fmtMedium(*_targetDay) + QStringLiteral(" için önerilecek içerik yok.");
    if (active() == 0) {
        // The tab is not counted as a filter, so it is named here: on the story tab the text is
        // "Henüz story içerik yok."
        const QString type = _tab == u"all" ? QString() : lower(typeName(_tab)) + u' ';
        return QStringLiteral("Henüz ") + type + QStringLiteral("içerik yok.");
    }
    return QStringLiteral("Bu filtrelere uyan içerik yok.");
}

QString VitrinViewModel::statusText(const Item& item) const {
    if (!item.done)
        return PlanStore::statusWord(item);
    // A done item without a date is described as today's.
    const QString day = item.date ? qs(*item.date) : _plan.today();
    return QStringLiteral("Takvimde, ") + _plan.rel(day) + u' ' + (item.time ? qs(*item.time) : QString());
}

QString VitrinViewModel::marker(const Item& item) const {
    // An undated item gives the empty text, which equals no target day, so it gets no marker.
    if (!_targetDay || dayOf(item) != *_targetDay)
        return {};
    if (!_targetTime)
        return QStringLiteral("Bu günde");
    // With a target time, an item of the same day at another hour gets no marker at all.
    return item.time && qs(*item.time) == *_targetTime ? QStringLiteral("Bu saatte") : QString();
}

QString VitrinViewModel::tileLabel(const Idea& idea) const {
    QStringList versions;
    for (const Item* version : idea.versions) {
        // A version whose format the plan does not know is left out of what is read aloud.
        if (const auto format = _plan.formatOf(*version))
            versions << format->platformName + u' ' + format->longLabel;
    }
    return qs(idea.item.title) + QStringLiteral(", ") + statusText(idea.item) + QStringLiteral(". ") +
           PlanStore::typeWord(idea.item.type) + QStringLiteral(". ") + versions.join(QStringLiteral(", ")) +
           QStringLiteral(". Ayrıntıları aç");
}

QString VitrinViewModel::formatWords(const Idea& idea) const {
    // Two or more versions are given as a number; a single one is named by its format's label, or
    // by nothing if it has none.
    if (idea.versions.size() >= 2)
        return QStringLiteral("Çoklu format (") + QString::number(idea.versions.size()) + u')';
    const auto format = _plan.formatOf(idea.item);
    const QString label = format ? format->label : QString();
    if (label.isEmpty())
        return {};
    static const QStringList kept{QStringLiteral("Reels"),     QStringLiteral("Story"),
                                  QStringLiteral("TikTok"),    QStringLiteral("YouTube"),
                                  QStringLiteral("LinkedIn"),  QStringLiteral("Idea"),
                                  QStringLiteral("Instagram"), QStringLiteral("Facebook")};
    // The label follows "Sadece" inside a phrase, so its first letter becomes small: "Post" gives
    // "Sadece post". Labels that begin with one of the kept names hold their capital, so "Reels"
    // stays "Sadece Reels".
    const bool keep =
        std::any_of(kept.begin(), kept.end(), [&label](const QString& k) { return label.startsWith(k); });
    return QStringLiteral("Sadece ") + (keep ? label : lower(label.left(1)) + label.mid(1));
}

int VitrinViewModel::columnsFor(double width) {
    return width >= 640 ? 3 : 2;
}

std::vector<std::vector<int>> VitrinViewModel::columnsOf(int count, int columns) {
    // At least one column is made even for 0 or less, because the remainder below divides by their
    // number.
    std::vector<std::vector<int>> result(static_cast<size_t>(std::max(columns, 1)));
    for (int i = 0; i < count; ++i)
        result[static_cast<size_t>(i % static_cast<int>(result.size()))].push_back(i);
    return result;
}

QString VitrinViewModel::shelfGlyph() const {
    // Like the words of `shelfButton`, the glyph stands for the shelf the button leads to.
    return (_shelf == u"library" ? icons::gridView : icons::bookmark).glyph();
}

QVariantMap VitrinViewModel::glyphs() {
    return {{QStringLiteral("filter"), icons::filter.glyph()},
            {QStringLiteral("add"), icons::add.glyph()},
            {QStringLiteral("close"), icons::close.glyph()}};
}

QVariantList VitrinViewModel::tabs() {
    QVariantList tabs;
    // The values are the words `setTab` stores. `_pass` compares them with an item's type as
    // written by `wire`, so they have to match it; "all" turns the test off unless the target
    // names a type.
    for (const auto& [value, label] : {std::pair(u"all", u"Tümü"), std::pair(u"post", u"Post"),
                                       std::pair(u"reel", u"Reels"), std::pair(u"story", u"Story")})
        tabs << QVariantMap{{QStringLiteral("value"), QString::fromUtf16(value)},
                            {QStringLiteral("label"), QString::fromUtf16(label)}};
    return tabs;
}
