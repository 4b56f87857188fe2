/*
 * Plain records and word lists describe the JSON of the planning routes at compile time. A
 * record's fields() ties JSON keys to members, and an EnumWords specialization lists the words of
 * an enum. The records nest: a page holds items, an item may hold a visual, a platform holds its
 * formats. An approval goes out as ApproveBody and comes back as EventResult, whose eventId can
 * travel on in UndoBody. SectorTimes feeds upcomingSlots, which turns its windows into dated
 * slots. The records themselves enforce no ranges and no relations between members.
 */
#pragma once

// Records of the planning routes: items and the records that carry them, the approve and withdraw
// bodies, locked days, and the catalogs of special days, sector posting times and platforms.

#include "wire.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// ---- Item -----------------------------------------------------------------------------------

enum class ItemOrigin { generated, added, canva, version, unknown };
// The words stand in the order of the enumerators: generated has the value 0 and is words[0],
// version has 3 and is words[3], and unknown has 4, one past the last word. A new word goes to the
// same position in both lists, ahead of unknown. The array size must grow with it: too many words
// do not compile, but a size set too high compiles and fills the rest with empty words.
template <> struct wire::EnumWords<ItemOrigin> {
    static constexpr std::string_view className = "ItemOrigin";
    static constexpr std::array<std::string_view, 4> words{"generated", "added", "canva", "version"};
};

enum class ItemVariant { question, answer, intro, photo, reel, statement, tip, memorial, unknown };
// The specialization follows its enum directly because C++ requires it to be declared before the
// first use that would instantiate EnumWords for this type.
template <> struct wire::EnumWords<ItemVariant> {
    static constexpr std::string_view className = "ItemVariant";
    static constexpr std::array<std::string_view, 8> words{"question", "answer",    "intro", "photo",
                                                           "reel",     "statement", "tip",   "memorial"};
};

// IdeaVersionType and ContentFormatContentType have the same three words, but scoped enums of
// different types neither compare nor convert implicitly. Going from one to another takes an
// explicit mapping, and a new word has to be added to each of them separately.
enum class ItemType { post, reel, story, unknown };
template <> struct wire::EnumWords<ItemType> {
    static constexpr std::string_view className = "ItemType";
    static constexpr std::array<std::string_view, 3> words{"post", "reel", "story"};
};

// Not to be mixed up with Slot::kind, which takes its words from TimeWindowBest: "story" occurs in
// both, "feed" only here.
enum class ItemSlotKind { feed, story, unknown };
template <> struct wire::EnumWords<ItemSlotKind> {
    static constexpr std::string_view className = "ItemSlotKind";
    static constexpr std::array<std::string_view, 2> words{"feed", "story"};
};

// The value 0 is ready, not unknown. An Item{} built in code therefore starts as ready, and
// likewise as generated, question, post, feed and vitrin, until these members are set.
enum class ItemStatus { ready, draft, idea, unknown };
template <> struct wire::EnumWords<ItemStatus> {
    static constexpr std::string_view className = "ItemStatus";
    static constexpr std::array<std::string_view, 3> words{"ready", "draft", "idea"};
};

// `libraryValue` because the word "library" is what the service sends.
enum class ItemBaseShelf { vitrin, libraryValue, unknown };
template <> struct wire::EnumWords<ItemBaseShelf> {
    static constexpr std::string_view className = "ItemBaseShelf";
    static constexpr std::array<std::string_view, 2> words{"vitrin", "library"};
};

// The words of ItemBaseShelf under a type of its own, so the compiler rejects an assignment from
// Item::baseShelf to Item::shelf. An item carries both, and nothing in the record ties one to the
// other.
enum class ItemShelf { vitrin, libraryValue, unknown };
template <> struct wire::EnumWords<ItemShelf> {
    static constexpr std::string_view className = "ItemShelf";
    static constexpr std::array<std::string_view, 2> words{"vitrin", "library"};
};

enum class VisualLook { orig, natural, warm, cool, vivid, soft, contrast, mono, brand, unknown };
template <> struct wire::EnumWords<VisualLook> {
    static constexpr std::string_view className = "VisualLook";
    static constexpr std::array<std::string_view, 9> words{"orig", "natural",  "warm", "cool", "vivid",
                                                           "soft", "contrast", "mono", "brand"};
};

// none is a real word on the wire and has the value 0; unknown is the separate value without a
// word. A test for "no trend" has to ask for none, and the same holds for VisualTexture.
enum class VisualTrend { none, retro, oldmoney, y2k, vintage, film, moody, pastel, noir, unknown };
template <> struct wire::EnumWords<VisualTrend> {
    static constexpr std::string_view className = "VisualTrend";
    static constexpr std::array<std::string_view, 9> words{"none", "retro", "oldmoney", "y2k", "vintage",
                                                           "film", "moody", "pastel",   "noir"};
};

enum class VisualTexture { none, grain, paper, linen, canvas, matte, satin, velvet, unknown };
template <> struct wire::EnumWords<VisualTexture> {
    static constexpr std::string_view className = "VisualTexture";
    static constexpr std::array<std::string_view, 8> words{"none",   "grain", "paper", "linen",
                                                           "canvas", "matte", "satin", "velvet"};
};

// The picture adjustments of an item.
struct Visual {
    VisualLook look;
    // The ten integers from here to edge have no initializers: `Visual v;` leaves them
    // indeterminate, while `Visual v{}` sets them to 0. The record states no range for them, so
    // code that needs limits has to apply its own.
    std::int64_t strength;
    std::int64_t bright;
    std::int64_t contrast;
    std::int64_t highlights;
    std::int64_t shadows;
    std::int64_t warmth;
    std::int64_t saturation;
    std::int64_t hue;
    std::int64_t vignette;
    std::int64_t edge;
    VisualTrend trend;
    VisualTexture texture;
    // The only member of a visual that can be absent. An empty level and a level of 0 are
    // different values, also for ==.
    std::optional<std::int64_t> texLevel;

    static constexpr std::string_view className = "Visual";
    // An entry joins a key to a pointer to member, not to a value, so one list serves every visual
    // and needs no object. A tuple holds the entries because the members differ in type: an enum,
    // an integer, an optional. A new member that is not added here still compiles and still counts
    // in ==, so the omission is easy to overlook.
    static constexpr auto fields() {
        return std::tuple{field("look", &Visual::look),
                          field("strength", &Visual::strength),
                          field("bright", &Visual::bright),
                          field("contrast", &Visual::contrast),
                          field("highlights", &Visual::highlights),
                          field("shadows", &Visual::shadows),
                          field("warmth", &Visual::warmth),
                          field("saturation", &Visual::saturation),
                          field("hue", &Visual::hue),
                          field("vignette", &Visual::vignette),
                          field("edge", &Visual::edge),
                          field("trend", &Visual::trend),
                          field("texture", &Visual::texture),
                          field("texLevel", &Visual::texLevel)};
    }
    bool operator==(const Visual&) const = default;
};

// One post or idea of the workspace, in any list.
struct Item {
    std::string id;
    std::string ideaId;
    ItemOrigin origin;
    // An optional text keeps "no value" apart from the empty text: std::nullopt and "" are
    // unequal. The plain strings of this record cannot make that difference.
    std::optional<std::string> sourceKey;
    std::optional<std::string> designRef;
    std::optional<std::string> templateKey;
    ItemVariant variant;
    std::string formatKey; // a ContentFormat.key
    ItemType type;
    std::string platformId; // a Platform.id
    ItemSlotKind slotKind;
    ItemStatus status;
    ItemBaseShelf baseShelf;
    ItemShelf shelf;
    bool inLibrary;
    bool unplanned;
    bool onPlan;
    bool done;
    bool special;
    // Days written YYYY-MM-DD sort in calendar order as plain text. Comparing the optionals
    // directly puts an item without a date before any dated one. Date and time are independent
    // here: the type allows one without the other.
    std::optional<std::string> date; // calendar day in Turkey time, kept as text
    std::optional<std::string> time; // clock time in Turkey time, kept as text
    std::optional<std::string> approvedAt;
    std::optional<std::string> approvedBy;
    std::optional<std::string> removedAt;
    std::string title;
    std::optional<std::string> kicker;
    std::optional<std::string> sub;
    std::string caption;
    std::optional<std::string> alt;
    std::optional<std::string> firstComment;
    bool location;
    bool trial;
    bool facebook;
    bool hideLikes;
    bool commentsOff;
    bool shareToFeed;
    // Has the integer type of SpecialDay::id, so the two compare without conversion; Item::id, by
    // contrast, is text.
    std::optional<std::int64_t> specialDayId; // a SpecialDay.id
    std::optional<std::int64_t> pageCount;
    // Two kinds of nothing are possible: an empty optional, and an optional that holds a JSON
    // null. They are unequal. OrderedJson also keeps the order of object keys and takes it into
    // account in ==, so the same keys in another order make two items differ.
    std::optional<OrderedJson> samplePages; // any JSON value, passed through untouched
    std::optional<std::string> photoPath;
    std::optional<std::string> clipPath;
    std::optional<std::string> mediaAssetId;
    std::string createdAt;
    std::string updatedAt;
    // Lists have no absent state, only an empty one. They compare element by element in order, so
    // the same tags in another order make two items unequal.
    std::vector<std::string> tags;
    std::vector<std::string> collaborators;
    // Present or absent as a whole: a visual that is present has a value for each adjustment
    // except texLevel.
    std::optional<Visual> visual;

    static constexpr std::string_view className = "Item";
    // The entries run in the order in which the members are declared, which makes a gap easy to
    // spot. The compiler cannot catch a key paired with the wrong member of the same type:
    // "kicker" with &Item::sub would compile and put one text in the place of the other.
    static constexpr auto fields() {
        return std::tuple{field("id", &Item::id),
                          field("ideaId", &Item::ideaId),
                          field("origin", &Item::origin),
                          field("sourceKey", &Item::sourceKey),
                          field("designRef", &Item::designRef),
                          field("templateKey", &Item::templateKey),
                          field("variant", &Item::variant),
                          field("formatKey", &Item::formatKey),
                          field("type", &Item::type),
                          field("platformId", &Item::platformId),
                          field("slotKind", &Item::slotKind),
                          field("status", &Item::status),
                          field("baseShelf", &Item::baseShelf),
                          field("shelf", &Item::shelf),
                          field("inLibrary", &Item::inLibrary),
                          field("unplanned", &Item::unplanned),
                          field("onPlan", &Item::onPlan),
                          field("done", &Item::done),
                          field("special", &Item::special),
                          field("date", &Item::date),
                          field("time", &Item::time),
                          field("approvedAt", &Item::approvedAt),
                          field("approvedBy", &Item::approvedBy),
                          field("removedAt", &Item::removedAt),
                          field("title", &Item::title),
                          field("kicker", &Item::kicker),
                          field("sub", &Item::sub),
                          field("caption", &Item::caption),
                          field("alt", &Item::alt),
                          field("firstComment", &Item::firstComment),
                          field("location", &Item::location),
                          field("trial", &Item::trial),
                          field("facebook", &Item::facebook),
                          field("hideLikes", &Item::hideLikes),
                          field("commentsOff", &Item::commentsOff),
                          field("shareToFeed", &Item::shareToFeed),
                          field("specialDayId", &Item::specialDayId),
                          field("pageCount", &Item::pageCount),
                          field("samplePages", &Item::samplePages),
                          field("photoPath", &Item::photoPath),
                          field("clipPath", &Item::clipPath),
                          field("mediaAssetId", &Item::mediaAssetId),
                          field("createdAt", &Item::createdAt),
                          field("updatedAt", &Item::updatedAt),
                          field("tags", &Item::tags),
                          field("collaborators", &Item::collaborators),
                          field("visual", &Item::visual)};
    }
    // Compares every member, updatedAt included, so an item read again after a change is unequal
    // to its earlier copy. To ask whether two records are the same item, compare their ids.
    bool operator==(const Item&) const = default;
};

// One page of an item list; `nextCursor` is empty on the last page.
struct ItemPage {
    std::vector<Item> data;
    // The end of a list shows here and not in the size of `data`: a short or even empty page with
    // a cursor is not the last one.
    std::optional<std::string> nextCursor;

    static constexpr std::string_view className = "ItemPage";
    static constexpr auto fields() {
        return std::tuple{field("data", &ItemPage::data), field("nextCursor", &ItemPage::nextCursor)};
    }
    bool operator==(const ItemPage&) const = default;
};

enum class IdeaVersionType { post, reel, story, unknown };
template <> struct wire::EnumWords<IdeaVersionType> {
    static constexpr std::string_view className = "IdeaVersionType";
    static constexpr std::array<std::string_view, 3> words{"post", "reel", "story"};
};

// Another format version of the same idea.
struct IdeaVersion {
    // An Item::id under another name, as formatKey is a ContentFormat.key. A version holds only
    // such references and its type, so its title or caption has to come from the item with this
    // id.
    std::string itemId;
    std::string ideaId;
    IdeaVersionType type;
    std::string formatKey;

    static constexpr std::string_view className = "IdeaVersion";
    static constexpr auto fields() {
        return std::tuple{field("itemId", &IdeaVersion::itemId), field("ideaId", &IdeaVersion::ideaId),
                          field("type", &IdeaVersion::type), field("formatKey", &IdeaVersion::formatKey)};
    }
    bool operator==(const IdeaVersion&) const = default;
};

// The opened item comes in full, its versions only as references. An empty list of versions is a
// valid value.
struct ItemDetail {
    Item item;
    std::vector<IdeaVersion> versions;

    static constexpr std::string_view className = "ItemDetail";
    static constexpr auto fields() {
        return std::tuple{field("item", &ItemDetail::item), field("versions", &ItemDetail::versions)};
    }
    bool operator==(const ItemDetail&) const = default;
};

// The answer to adding an item.
struct ItemResult {
    // The item sits one level down, as {"item": {...}}, so this answer cannot be read as a bare
    // Item.
    Item item;

    static constexpr std::string_view className = "ItemResult";
    static constexpr auto fields() { return std::tuple{field("item", &ItemResult::item)}; }
    bool operator==(const ItemResult&) const = default;
};

// The answer to an approval; `eventId` is what a later withdrawal sends back as `undoOf`.
struct EventResult {
    // Numbers the approval, not the item, whose id is text. It has the integer type of
    // UndoBody::undoOf and passes over unchanged: an eventId of 41 goes back as {"undoOf": 41}.
    std::int64_t eventId;
    Item item;

    static constexpr std::string_view className = "EventResult";
    static constexpr auto fields() {
        return std::tuple{field("eventId", &EventResult::eventId), field("item", &EventResult::item)};
    }
    bool operator==(const EventResult&) const = default;
};

// ---- Approve and withdraw -------------------------------------------------------------------

// The screen element an approval came from; these are the only words this application sends.
enum class ApproveBodyVia { todayCard, daylist, detail, unknown };
// "today_card" is the one word here that differs from its enumerator. unknown has no word to send,
// so a body needs one of the other three.
template <> struct wire::EnumWords<ApproveBodyVia> {
    static constexpr std::string_view className = "ApproveBodyVia";
    static constexpr std::array<std::string_view, 3> words{"today_card", "daylist", "detail"};
};

// Only `via` is certain to hold a value; the three texts can be absent. Unlike the answer records,
// the two bodies define no ==, so tests have to compare their members.
struct ApproveBody {
    std::optional<std::string> date;
    std::optional<std::string> time;
    ApproveBodyVia via;
    std::optional<std::string> until;

    // Known at compile time, so templates can tell the records that are sent from those that are
    // read. In this header only ApproveBody and UndoBody have it.
    static constexpr bool isBody = true;
    static constexpr std::string_view className = "ApproveBody";
    static constexpr auto fields() {
        return std::tuple{field("date", &ApproveBody::date), field("time", &ApproveBody::time),
                          field("via", &ApproveBody::via), field("until", &ApproveBody::until)};
    }
};

// Empty, it is sent as `{}`.
struct UndoBody {
    std::optional<std::int64_t> undoOf; // the eventId of the approval to withdraw

    static constexpr bool isBody = true;
    static constexpr std::string_view className = "UndoBody";
    // With undoOf empty the key is left out rather than sent as null. A 0 is a value like any
    // other number and does not count as empty.
    static constexpr auto fields() { return std::tuple{field("undoOf", &UndoBody::undoOf)}; }
};

// ---- Locked days ----------------------------------------------------------------------------

struct LockedDayList {
    // The days sit under "data" rather than in a bare array, as in the other lists here;
    // JsonObject::of accepts nothing but an object as the root of a document. An empty list means
    // that no day is locked.
    std::vector<std::string> data; // calendar days

    static constexpr std::string_view className = "LockedDayList";
    static constexpr auto fields() { return std::tuple{field("data", &LockedDayList::data)}; }
    bool operator==(const LockedDayList&) const = default;
};

// ---- Special days ---------------------------------------------------------------------------

enum class SpecialDayKind { national, religious, remembrance, commercial, awareness, sector, unknown };
template <> struct wire::EnumWords<SpecialDayKind> {
    static constexpr std::string_view className = "SpecialDayKind";
    static constexpr std::array<std::string_view, 6> words{"national",   "religious", "remembrance",
                                                           "commercial", "awareness", "sector"};
};

enum class SpecialDayTone { celebrate, respectfulNoSales, promoFriendly, informative, unknown };
// C++ names cannot contain hyphens, so respectfulNoSales and promoFriendly differ from their
// words. The position in the list links the two, not the spelling.
template <> struct wire::EnumWords<SpecialDayTone> {
    static constexpr std::string_view className = "SpecialDayTone";
    static constexpr std::array<std::string_view, 4> words{"celebrate", "respectful-no-sales",
                                                           "promo-friendly", "informative"};
};

struct SpecialDay {
    std::int64_t id;
    std::string startDate;
    std::string endDate;
    std::string name;
    // The underscore is there because `short` is a C++ keyword. The key in fields() is a separate
    // literal, so the member's name does not reach the wire.
    std::string short_; // wire key "short"
    SpecialDayKind kind;
    SpecialDayTone tone;
    // upcomingSlots does not read this flag. It asks the HolidayTest it is given, so it is up to
    // the caller to connect the two.
    bool holiday;
    bool halfFirst;
    bool allSectors;
    std::string idea;
    std::string sourceUrl;
    std::vector<std::string> sectorIds;

    static constexpr std::string_view className = "SpecialDay";
    static constexpr auto fields() {
        return std::tuple{field("id", &SpecialDay::id),
                          field("startDate", &SpecialDay::startDate),
                          field("endDate", &SpecialDay::endDate),
                          field("name", &SpecialDay::name),
                          field("short", &SpecialDay::short_),
                          field("kind", &SpecialDay::kind),
                          field("tone", &SpecialDay::tone),
                          field("holiday", &SpecialDay::holiday),
                          field("halfFirst", &SpecialDay::halfFirst),
                          field("allSectors", &SpecialDay::allSectors),
                          field("idea", &SpecialDay::idea),
                          field("sourceUrl", &SpecialDay::sourceUrl),
                          field("sectorIds", &SpecialDay::sectorIds)};
    }
    bool operator==(const SpecialDay&) const = default;
};

struct SpecialDayList {
    std::vector<SpecialDay> data;

    static constexpr std::string_view className = "SpecialDayList";
    static constexpr auto fields() { return std::tuple{field("data", &SpecialDayList::data)}; }
    bool operator==(const SpecialDayList&) const = default;
};

// ---- Sector posting times -------------------------------------------------------------------

// "düşük" is matched byte for byte, Turkish letters included.
enum class SectorTimesConfidence { orta, dusuk, unknown };
// In UTF-8 the second word takes eight bytes, since ü, ş and ü need two each. This file has to
// stay UTF-8 with composed letters: a u followed by a combining diaeresis looks the same but does
// not match.
template <> struct wire::EnumWords<SectorTimesConfidence> {
    static constexpr std::string_view className = "SectorTimesConfidence";
    static constexpr std::array<std::string_view, 2> words{"orta", "düşük"};
};

// windowsFor only asks whether the kind is weekend. A window of unknown day kind therefore lands
// among the weekday windows instead of being dropped.
enum class TimeWindowDayKind { weekday, weekend, unknown };
template <> struct wire::EnumWords<TimeWindowDayKind> {
    static constexpr std::string_view className = "TimeWindowDayKind";
    static constexpr std::array<std::string_view, 2> words{"weekday", "weekend"};
};

// any is a word of the service and reaches Slot::kind as "any". unknown has no word, and
// windowsFor skips such a window before it asks for one, so it yields no slot.
enum class TimeWindowBest { post, reel, story, any, unknown };
template <> struct wire::EnumWords<TimeWindowBest> {
    static constexpr std::string_view className = "TimeWindowBest";
    static constexpr std::array<std::string_view, 4> words{"post", "reel", "story", "any"};
};

// A posting window of a sector; `from` and `to` are clock times kept as text.
struct TimeWindow {
    TimeWindowDayKind dayKind;
    // The slots cut this to five characters, "18:00:00" to "18:00", then sort it and compare it
    // with the current time as text. That works only with two-digit hours: "9:00" would sort after
    // "18:00". It is also part of Slot::key, so two windows of one kind of day with the same start
    // and the same `best` give equal keys.
    std::string from;
    // Decides how long a window that began today still offers a time. With an end of 21:00, a
    // clock at 18:07 gives 18:15; at 20:30 exactly 30 minutes are left and 20:45 is offered; at
    // 20:31 the window offers nothing.
    std::string to;
    TimeWindowBest best;

    static constexpr std::string_view className = "TimeWindow";
    static constexpr auto fields() {
        return std::tuple{field("dayKind", &TimeWindow::dayKind), field("from", &TimeWindow::from),
                          field("to", &TimeWindow::to), field("best", &TimeWindow::best)};
    }
    bool operator==(const TimeWindow&) const = default;
};

struct SectorTimes {
    std::string sectorId;
    std::string basis;
    SectorTimesConfidence confidence;
    // Weekday and weekend windows share this one list, and windowsFor separates and sorts them.
    // The order received matters only between windows with the same start. A kind of day without
    // windows simply gets no slots.
    std::vector<TimeWindow> windows;

    static constexpr std::string_view className = "SectorTimes";
    static constexpr auto fields() {
        return std::tuple{field("sectorId", &SectorTimes::sectorId), field("basis", &SectorTimes::basis),
                          field("confidence", &SectorTimes::confidence),
                          field("windows", &SectorTimes::windows)};
    }
    bool operator==(const SectorTimes&) const = default;
};

// ---- Platforms and content formats ----------------------------------------------------------

enum class ContentFormatContentType { post, reel, story, unknown };
template <> struct wire::EnumWords<ContentFormatContentType> {
    static constexpr std::string_view className = "ContentFormatContentType";
    static constexpr std::array<std::string_view, 3> words{"post", "reel", "story"};
};

// Width, blank, slash, blank, height: any other spelling of a ratio is unknown.
enum class ContentFormatAspect { v45, v916, v169, v23, v11, unknown };
// A C++ name cannot start with a digit or contain a slash, hence v and then the digits of width
// and height: v916 is "9 / 16", v169 is "16 / 9". The blanks belong to the word, so "4/5" does not
// match.
template <> struct wire::EnumWords<ContentFormatAspect> {
    static constexpr std::string_view className = "ContentFormatAspect";
    static constexpr std::array<std::string_view, 5> words{"4 / 5", "9 / 16", "16 / 9", "2 / 3", "1 / 1"};
};

// `partValue` because the word "part" is what the service sends.
enum class ContentFormatPublishMode { auto_, partValue, app, paid, unknown };
// auto_ has its underscore because `auto` is a C++ keyword; the word itself stays "auto".
template <> struct wire::EnumWords<ContentFormatPublishMode> {
    static constexpr std::string_view className = "ContentFormatPublishMode";
    static constexpr std::array<std::string_view, 4> words{"auto", "part", "app", "paid"};
};

// Item::formatKey and IdeaVersion::formatKey point to `key`. A format is nested in its platform
// and still carries platformId, so a copy taken out of the list keeps its link. Nothing here makes
// that id agree with the platform around it.
struct ContentFormat {
    std::string key;
    std::string platformId;
    std::string label;
    ContentFormatContentType contentType;
    ContentFormatAspect aspect;
    ContentFormatPublishMode publishMode;
    std::optional<std::string> unit;
    std::vector<std::string> convertsTo;

    static constexpr std::string_view className = "ContentFormat";
    static constexpr auto fields() {
        return std::tuple{
            field("key", &ContentFormat::key),       field("platformId", &ContentFormat::platformId),
            field("label", &ContentFormat::label),   field("contentType", &ContentFormat::contentType),
            field("aspect", &ContentFormat::aspect), field("publishMode", &ContentFormat::publishMode),
            field("unit", &ContentFormat::unit),     field("convertsTo", &ContentFormat::convertsTo)};
    }
    bool operator==(const ContentFormat&) const = default;
};

struct Platform {
    std::string id;
    std::string name;
    bool live;
    std::vector<ContentFormat> formats;

    static constexpr std::string_view className = "Platform";
    static constexpr auto fields() {
        return std::tuple{field("id", &Platform::id), field("name", &Platform::name),
                          field("live", &Platform::live), field("formats", &Platform::formats)};
    }
    // Equality reaches into the nested formats and their order, so a change to a single label
    // makes two platforms unequal.
    bool operator==(const Platform&) const = default;
};

// Resolving an item takes two steps: find the platform whose id equals Item::platformId, then in
// its formats the one whose key equals Item::formatKey. These are plain vectors without an index,
// and either search can come up empty, so callers have to handle a miss.
struct PlatformList {
    std::vector<Platform> data;

    static constexpr std::string_view className = "PlatformList";
    static constexpr auto fields() { return std::tuple{field("data", &PlatformList::data)}; }
    bool operator==(const PlatformList&) const = default;
};
