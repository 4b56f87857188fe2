/*
 * Drives a VitrinViewModel through a real plan object on top of a test service and checks what it
 * offers, counts, says and sends. The clock stands at Monday 2 March 2026, so day expectations
 * such as "tomorrow" or "week" are reckoned from there. A typical test fills the service's world
 * first, opens the plan so that it loads that world, then sets tab, target and filters and reads
 * the results back. Tables in the _data slots feed the slot of the same name, and fixtures are
 * rebuilt for each row, so no target or filter leaks between rows.
 */
#include "cafe_workspace.h"
#include "service_stack.h"
#include "ui/vitrin/vitrin_view_model.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using Ids = QStringList;
using OptionalText = std::optional<QString>;

// QTest keeps table cells by meta type, so the optional is declared as one for addColumn and
// QFETCH to use.
Q_DECLARE_METATYPE(OptionalText)

namespace {

// Gives the empty value the column's own type. A bare std::nullopt streamed into a row would have
// type std::nullopt_t, which doesn't match an OptionalText column.
OptionalText none() {
    return std::nullopt;
}

// The result always holds a value, even for "", so an absent cell must be written with none().
// UTF-8 decoding keeps Turkish letters intact.
OptionalText text(const char* value) {
    return QString::fromUtf8(value);
}

// Maps the empty string to "no value", which lets item() take a plain QString with an empty
// default and still build undated items.
std::optional<std::string> stored(const QString& value) {
    if (value.isEmpty())
        return std::nullopt;
    return value.toStdString();
}

// An item of the library shelf; an empty day leaves it undated.
Item item(const char* id, const QString& date = {}, ItemType type = ItemType::post, bool done = false) {
    // Date and time go together: a dated item gets 12:00, an undated one gets neither. Tests that
    // need a day without a time must reset the time themselves.
    Item made =
        makeItem(id, type, stored(date), date.isEmpty() ? std::nullopt : std::optional<std::string>("12:00"));
    // The done flag is separate from the item's status. An item can be a draft by status and still
    // be done, which the filter test relies on.
    made.done = done;
    made.inLibrary = true;
    return made;
}

// A one-day event, since start and end are the same date. The tone is what makes 18 March a quiet
// day in the test below, and allSectors keeps it from depending on the sector of the café.
SpecialDay memorialDay() {
    SpecialDay special{};
    special.id = 18;
    special.startDate = "2026-03-18";
    special.endDate = "2026-03-18";
    special.name = "Çanakkale Zaferi ve Şehitleri Anma Günü";
    special.short_ = "18 Mart";
    special.tone = SpecialDayTone::respectfulNoSales;
    special.allSectors = true;
    return special;
}

// Builds a live platform whose formats are given as key and label pairs; the remaining format
// fields are fixed, as the tests vary only these two.
Platform platformWith(std::string id, std::string name,
                      std::vector<std::pair<std::string, std::string>> formats) {
    Platform platform{};
    // The id is copied, not moved like the name, because the loop below still needs it as the
    // platformId of each format.
    platform.id = id;
    platform.name = std::move(name);
    platform.live = true;
    for (auto& [key, label] : formats) {
        ContentFormat format{};
        format.key = key;
        format.platformId = id;
        format.label = label;
        format.contentType = ContentFormatContentType::post;
        format.aspect = ContentFormatAspect::v45;
        format.publishMode = ContentFormatPublishMode::auto_;
        platform.formats.push_back(std::move(format));
    }
    return platform;
}

// Keeps the order of the ideas, so one comparison checks both which items are offered and how they
// are ranked.
Ids idsOf(const std::vector<Idea>& ideas) {
    Ids ids;
    for (const Idea& idea : ideas)
        ids << QString::fromStdString(idea.item.id);
    return ids;
}

QStringList keysOf(const std::vector<FilterGroup>& groups) {
    QStringList keys;
    for (const FilterGroup& group : groups)
        keys << group.key;
    return keys;
}

} // namespace

class TestVitrinViewModel : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;
    // Built on _s->plan, so it's declared after _s and has to be destroyed before it.
    std::unique_ptr<VitrinViewModel> _vitrin;

    // Opens the plan with these library items, and shows the library shelf.
    void openLibrary(std::vector<Item> items) {
        // The items have to be in the service before the plan is opened, because opening is what
        // loads them.
        _s->service.put(std::move(items));
        wait(_s->plan.open(cafe()));
        // A failed QCOMPARE returns from this helper only. The test is marked as failed, but its
        // own body still runs on.
        QCOMPARE(_s->plan.phase(), LoadPhase::ready);
        // The view model starts on the "vitrin" shelf, so a single switch leads to the library.
        // Calling this helper twice in a test would lead back and fail the check below.
        _vitrin->switchShelf();
        QCOMPARE(_vitrin->shelf(), QStringLiteral("library"));
    }

private Q_SLOTS:
    void init() {
        // QTest calls init before each test function and each data row, so every row starts with
        // no target, the default tab and default filters.
        _s = std::make_unique<ServiceStack>(mondayMorning());
        _s->signIn();
        _vitrin = std::make_unique<VitrinViewModel>(_s->plan);
    }
    void cleanup() {
        // The view model goes first, while the plan it was given still exists.
        _vitrin.reset();
        _s.reset();
    }

    // The day decides over the rest: when it's refused, time and type are dropped with it. When it
    // stands, a bad time or type is dropped alone, so "24:00" on 3 March leaves the day and "post"
    // in place.
    void openFor_data() {
        QTest::addColumn<OptionalText>("day");
        QTest::addColumn<OptionalText>("time");
        QTest::addColumn<OptionalText>("type");
        QTest::addColumn<OptionalText>("targetDay");
        QTest::addColumn<OptionalText>("targetTime");
        QTest::addColumn<OptionalText>("targetType");
        QTest::newRow("today, slot") << text("2026-03-02") << text("19:00") << text("reel")
                                     << text("2026-03-02") << text("19:00") << text("reel");
        // Days are only checked for their form, their place after today and the lock: a day
        // beyond the two weeks of posting slots is still a target.
        QTest::newRow("far ahead") << text("2026-09-30") << none() << none() << text("2026-09-30") << none()
                                   << none();
        QTest::newRow("yesterday") << text("2026-03-01") << text("19:00") << text("reel") << none() << none()
                                   << none();
        QTest::newRow("locked") << text("2026-03-05") << text("12:00") << text("post") << none() << none()
                                << none();
        QTest::newRow("short month") << text("2026-3-05") << text("12:00") << text("post") << none() << none()
                                     << none();
        QTest::newRow("two-digit year") << text("26-03-05") << none() << none() << none() << none() << none();
        QTest::newRow("no day") << none() << text("12:00") << text("post") << none() << none() << none();
        QTest::newRow("hour 24") << text("2026-03-03") << text("24:00") << text("post") << text("2026-03-03")
                                 << none() << text("post");
        QTest::newRow("minute 60") << text("2026-03-03") << text("23:60") << none() << text("2026-03-03")
                                   << none() << none();
        // The time must have two-digit hours; "9:00" is refused rather than read as 09:00, just as
        // "2026-3-05" is refused as a day.
        QTest::newRow("one-digit hour") << text("2026-03-03") << text("9:00") << text("story")
                                        << text("2026-03-03") << none() << text("story");
        QTest::newRow("tur any") << text("2026-03-03") << text("23:59") << text("any") << text("2026-03-03")
                                 << text("23:59") << none();
    }
    void openFor() {
        QFETCH(OptionalText, day);
        QFETCH(OptionalText, time);
        QFETCH(OptionalText, type);
        QFETCH(OptionalText, targetDay);
        QFETCH(OptionalText, targetTime);
        QFETCH(OptionalText, targetType);
        // Set before the plan is opened, so that the lock is part of the loaded plan when openFor
        // checks the day.
        _s->service.world.plan.lockedDays = {"2026-03-05"};
        wait(_s->plan.open(cafe()));
        // A target from an earlier address never survives a refused one.
        _vitrin->openFor(text("2026-03-04"), text("12:00"), text("post"));
        _vitrin->openFor(day, time, type);
        QCOMPARE(_vitrin->targetDay(), targetDay);
        QCOMPARE(_vitrin->targetTime(), targetTime);
        QCOMPARE(_vitrin->targetType(), targetType);
    }

    // The signal fires once for a new target, stays silent when the same target is set again, and
    // fires for clearing it, giving counts of 1, 1 and 2. The plan isn't opened here, so a target
    // can be set before any content is there.
    void openFor_notifiesOnlyOnChange() {
        QSignalSpy spy(_vitrin.get(), &VitrinViewModel::changed);
        _vitrin->openFor(text("2026-03-03"), none(), none());
        QCOMPARE(spy.count(), 1);
        _vitrin->openFor(text("2026-03-03"), none(), none());
        QCOMPARE(spy.count(), 1);
        _vitrin->openFor(none(), none(), none());
        QCOMPARE(spy.count(), 2);
    }

    // The next user opens the showcase as on a first start: no target day, the first tab, the
    // showcase shelf and no filters.
    void closingTheWorkspaceDropsTheTargetAndFilters() {
        wait(_s->plan.open(cafe()));
        _vitrin->openFor(text("2026-03-04"), text("12:00"), text("post"));
        _vitrin->setTab(QStringLiteral("reel"));
        // Applied while the showcase shelf is open, so it belongs to that shelf. The switch after
        // it moves to the library, which has filters of its own.
        _vitrin->apply(VitrinFilters().withKey(u"status", QStringLiteral("ready")));
        _vitrin->switchShelf();
        // Proves there is something to drop; on the library shelf it's the target day that counts
        // here.
        QVERIFY(_vitrin->active() > 0);

        // Clearing the plan is the only step taken: the view model has to notice by itself. As it
        // also falls back to the showcase shelf, the filters read below are those of the shelf
        // that had "ready" set.
        _s->plan.clear();
        QCOMPARE(_vitrin->targetDay(), std::nullopt);
        QCOMPARE(_vitrin->targetTime(), std::nullopt);
        QCOMPARE(_vitrin->tab(), QStringLiteral("all"));
        QCOMPARE(_vitrin->shelf(), QStringLiteral("vitrin"));
        QCOMPARE(_vitrin->filters(), VitrinFilters());
        QCOMPARE(_vitrin->active(), 0);
    }

    // Target 5 March: what the day already has, then unapproved content by its distance to the day.
    void targetDayRanksByDistance() {
        // Against 5 March, "near" is one day away and "far" four. "yesterday" is four days away
        // too, but it lies before today and is left out. "doneOther" is already approved for
        // another day, and "undated" has no distance to rank by.
        openLibrary({item("far", QStringLiteral("2026-03-09")),
                     item("doneOther", QStringLiteral("2026-03-06"), ItemType::post, true), item("undated"),
                     item("doneOnDay", QStringLiteral("2026-03-05"), ItemType::post, true),
                     item("yesterday", QStringLiteral("2026-03-01")),
                     item("near", QStringLiteral("2026-03-04"))});
        // Without a target the same shelf shows all six, so the shorter list below is the work of
        // the target day alone.
        QCOMPARE(_vitrin->ideas().size(), std::size_t(6));
        _vitrin->openFor(text("2026-03-05"), none(), none());
        QCOMPARE(idsOf(_vitrin->ideas()), Ids({"doneOnDay", "near", "far"}));
    }

    // 18 March asks for a sober post: only memorial content of that very day is offered.
    void quietDay() {
        // The special day has to be in the catalog before openLibrary loads it. Without it 18
        // March would be an ordinary day, on which plain content is allowed.
        _s->service.world.catalog.specialDays = {memorialDay()};
        Item onDay = item("memorialOnDay", QStringLiteral("2026-03-18"));
        onDay.variant = ItemVariant::memorial;
        Item dayAfter = item("memorialAfter", QStringLiteral("2026-03-19"));
        dayAfter.variant = ItemVariant::memorial;
        // Each of the other three fails one condition: "plainOnDay" has the day but isn't
        // memorial, "memorialAfter" is memorial but a day late, and "plainNear" fails both.
        openLibrary({item("plainOnDay", QStringLiteral("2026-03-18")), dayAfter, onDay,
                     item("plainNear", QStringLiteral("2026-03-17"))});
        _vitrin->openFor(text("2026-03-18"), none(), none());
        QCOMPARE(idsOf(_vitrin->ideas()), Ids({"memorialOnDay"}));
        // Any other target day keeps memorial content of other days out and lets the rest in.
        _vitrin->openFor(text("2026-03-17"), none(), none());
        QCOMPARE(idsOf(_vitrin->ideas()), Ids({"plainNear", "plainOnDay"}));
    }

    // A tab other than "all" decides the type, and the target's type counts only under "all". The
    // third row sets the two against each other: the story tab with a post slot still gives the
    // story.
    void tabAndTargetType_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<OptionalText>("type");
        QTest::addColumn<Ids>("ids");
        QTest::newRow("all, no type") << "all" << none() << Ids({"post", "reel", "story"});
        QTest::newRow("all, post slot") << "all" << text("post") << Ids({"post"});
        QTest::newRow("story tab wins over post slot") << "story" << text("post") << Ids({"story"});
        QTest::newRow("reel tab") << "reel" << none() << Ids({"reel"});
    }
    void tabAndTargetType() {
        QFETCH(QString, tab);
        QFETCH(OptionalText, type);
        QFETCH(Ids, ids);
        openLibrary({item("post", QStringLiteral("2026-03-03")),
                     item("reel", QStringLiteral("2026-03-03"), ItemType::reel),
                     item("story", QStringLiteral("2026-03-03"), ItemType::story)});
        _vitrin->setTab(tab);
        _vitrin->openFor(text("2026-03-03"), text("12:00"), type);
        QCOMPARE(idsOf(_vitrin->ideas()), ids);
    }

    // Titles are one when they are equal in Turkish lower case: İ is i, but I is ı.
    void sameTitleKeepsFirstByOrder_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<Ids>("ids");
        // Both titles fold to "istanbul kahvesi", so one is dropped. In the last row "Irmak" folds
        // to "ırmak", which isn't "irmak", and both stay; a lower-casing without Turkish rules
        // would merge them.
        QTest::newRow("İ and i") << "İstanbul Kahvesi"
                                 << "istanbul kahvesİ" << Ids({"early"});
        QTest::newRow("I and ı") << "IĞDIR ÇAYI"
                                 << "ığdır çayı" << Ids({"early"});
        QTest::newRow("I and i differ") << "Irmak"
                                        << "irmak" << Ids({"early", "late"});
    }
    void sameTitleKeepsFirstByOrder() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(Ids, ids);
        Item late = item("late", QStringLiteral("2026-03-04"));
        late.title = second.toStdString();
        Item early = item("early", QStringLiteral("2026-03-03"));
        early.title = first.toStdString();
        // The later item is put in first, so "early" can survive only because duplicates are
        // dropped after sorting, not because of the order in which items arrived.
        openLibrary({late, early});
        QCOMPARE(idsOf(_vitrin->ideas()), ids);
    }

    void sortOrder_data() {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<Ids>("ids");
        // Today's untimed item follows today's timed one; the past comes last, latest first.
        QTest::newRow("soon") << "soon"
                              << Ids({"today", "todayUntimed", "tomorrow", "yesterday", "lastWeek"});
        // Only the part from today on is turned round. Past items keep their place at the end and
        // their latest-first order under both "soon" and "late".
        QTest::newRow("late") << "late"
                              << Ids({"tomorrow", "todayUntimed", "today", "yesterday", "lastWeek"});
        // Titles compare as text: Turkish letters after z.
        QTest::newRow("title") << "title"
                               << Ids({"today", "todayUntimed", "yesterday", "lastWeek", "tomorrow"});
    }
    void sortOrder() {
        QFETCH(QString, sort);
        QFETCH(Ids, ids);
        const auto titled = [](Item made, const char* title) {
            made.title = title;
            return made;
        };
        Item untimed = titled(item("todayUntimed", QStringLiteral("2026-03-02")), "bugün saatsiz");
        // The factory gives dated items 12:00; it's removed here to get an item with a day but no
        // time.
        untimed.time.reset();
        openLibrary({titled(item("yesterday", QStringLiteral("2026-03-01")), "Zeytin"),
                     titled(item("tomorrow", QStringLiteral("2026-03-03")), "Şekerpare"), untimed,
                     titled(item("lastWeek", QStringLiteral("2026-02-23")), "Çay"),
                     titled(item("today", QStringLiteral("2026-03-02")), "Ayran")});
        _vitrin->apply(VitrinFilters().withKey(u"sort", sort));
        QCOMPARE(idsOf(_vitrin->ideas()), ids);
    }

    void filtersNarrow_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<Ids>("ids");
        QTest::newRow("done") << "status"
                              << "done" << Ids({"doneTomorrow"});
        QTest::newRow("draft, not approved") << "status"
                                             << "draft" << Ids({"draftNextWeek"});
        QTest::newRow("canva") << "source"
                               << "canva" << Ids({"draftNextWeek"});
        // An item counts as "kit" when its design reference doesn't name canva, so the three items
        // without the "canva:" prefix set below are found here.
        QTest::newRow("kit") << "source"
                             << "kit" << Ids({"doneTomorrow", "inThreeWeeks", "pastDraft"});
        // Both ends are included. From 2 March the week runs to 8 March, the day of
        // "draftNextWeek", and the month to 31 March, the day of "inThreeWeeks". Moving either
        // item by one day would take it out of the range it tests.
        QTest::newRow("week: today to today + 6") << "time"
                                                  << "week" << Ids({"doneTomorrow", "draftNextWeek"});
        QTest::newRow("month: today to today + 29")
            << "time"
            << "month" << Ids({"doneTomorrow", "draftNextWeek", "inThreeWeeks"});
        QTest::newRow("past") << "time"
                              << "past" << Ids({"pastDraft"});
        QTest::newRow("format") << "format"
                                << "ig-reel" << Ids({"inThreeWeeks"});
        QTest::newRow("unknown platform") << "platform"
                                          << "tiktok" << Ids();
    }
    void filtersNarrow() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(Ids, ids);
        Item draft = item("draftNextWeek", QStringLiteral("2026-03-08"), ItemType::post);
        draft.status = ItemStatus::draft;
        draft.designRef = "canva:123";
        Item doneDraft = item("doneTomorrow", QStringLiteral("2026-03-03"), ItemType::post, true);
        // Draft by status but done: it must be found under "done" and not under "draft", which
        // shows that approval outranks the stored status.
        doneDraft.status = ItemStatus::draft;
        Item pastDraft = item("pastDraft", QStringLiteral("2026-02-20"));
        pastDraft.status = ItemStatus::idea;
        openLibrary({doneDraft, draft, item("inThreeWeeks", QStringLiteral("2026-03-31"), ItemType::reel),
                     pastDraft});
        _vitrin->apply(VitrinFilters().withKey(key, value));
        QCOMPARE(idsOf(_vitrin->ideas()), ids);
    }

    void withKey() {
        // withKey returns a changed copy and leaves its source alone, so one const value can serve
        // all the checks below. The platform is set before the format because a change of platform
        // resets the format.
        const VitrinFilters chosen = VitrinFilters()
                                         .withKey(u"platform", QStringLiteral("instagram"))
                                         .withKey(u"format", QStringLiteral("ig-reel"));
        QCOMPARE(chosen.of(u"format"), QStringLiteral("ig-reel"));
        QCOMPARE(chosen.active(), 2);
        // Another field keeps the format; another platform drops it.
        QCOMPARE(chosen.withKey(u"sort", QStringLiteral("title")).format, QStringLiteral("ig-reel"));
        QCOMPARE(chosen.withKey(u"platform", QStringLiteral("tiktok")).format, QStringLiteral("any"));
        // Resetting the platform takes the format with it, so the count falls from 2 to 0 and not
        // to 1.
        QCOMPARE(chosen.withKey(u"platform", QStringLiteral("any")).active(), 0);
        // The sort order is never an active filter; an unknown key reads and writes nothing else.
        QCOMPARE(chosen.withKey(u"sort", QStringLiteral("late")).active(), 2);
        QCOMPARE(VitrinFilters().of(u"sort"), QStringLiteral("soon"));
        QCOMPARE(chosen.withKey(u"colour", QStringLiteral("red")), chosen);
    }

    void groups() {
        _s->service.world.catalog.platforms = {
            instagramPlatform(), platformWith("tiktok", "TikTok", {{"tt-video", "TikTok videosu"}})};
        Item reel = item("reel", QStringLiteral("2026-03-03"), ItemType::reel);
        // The reel is there twice, yet its format may appear only once among the choices checked
        // below.
        openLibrary({item("post", QStringLiteral("2026-03-03")), reel, reel});
        // groupsFor works from the filters it's given, not from the applied ones, so a choice can
        // be tried out without touching the shelf. The format group is missing as long as no
        // platform is chosen.
        QCOMPARE(keysOf(_vitrin->groupsFor(VitrinFilters())),
                 QStringList({"sort", "status", "time", "source", "platform"}));
        const auto platforms = _vitrin->groupsFor(VitrinFilters()).at(4).choices;
        // The choices are "any" plus the two catalog platforms. TikTok is offered although the
        // shelf holds nothing of it: platforms come from the catalog, formats from the content.
        // QCOMPARE needs equal types on both sides, hence std::size_t for vectors and qsizetype
        // for Qt lists.
        QCOMPARE(platforms.size(), std::size_t(3));
        QCOMPARE(platforms.at(2), std::pair(QStringLiteral("tiktok"), QStringLiteral("TikTok")));

        // The formats of the chosen platform that the shelf holds, in the shelf's order.
        const auto chosen =
            _vitrin->groupsFor(VitrinFilters().withKey(u"platform", QStringLiteral("instagram")));
        QCOMPARE(keysOf(chosen), QStringList({"sort", "status", "time", "source", "platform", "format"}));
        QCOMPARE(chosen.back().title, QStringLiteral("Biçim"));
        // The outer parentheses are needed: the preprocessor doesn't treat braces as grouping, so
        // the commas in the list would otherwise split the macro's arguments.
        QCOMPARE(chosen.back().choices, (std::vector<std::pair<QString, QString>>{
                                            {"any", "Tümü"}, {"ig-post", "Gönderi"}, {"ig-reel", "Reels"}}));
        // A platform the shelf has nothing of gets no format group.
        QCOMPARE(
            keysOf(_vitrin->groupsFor(VitrinFilters().withKey(u"platform", QStringLiteral("tiktok")))).size(),
            qsizetype(5));

        // The showcase shelf has no status or time group, and its first sort choice is the
        // suggested order.
        _vitrin->switchShelf();
        const auto showcase = _vitrin->groupsFor(VitrinFilters());
        QCOMPARE(keysOf(showcase), QStringList({"sort", "source", "platform"}));
        QCOMPARE(showcase.front().choices.front().second, QStringLiteral("Önerdiğimiz sıra"));
    }

    void activeCountsTheDay() {
        openLibrary({item("a", QStringLiteral("2026-03-03")), item("b", QStringLiteral("2026-03-04"))});
        _vitrin->apply(VitrinFilters()
                           .withKey(u"status", QStringLiteral("ready"))
                           .withKey(u"sort", QStringLiteral("late")));
        _vitrin->openFor(text("2026-03-03"), none(), none());
        // The status and the target day make 2; the sort order isn't counted.
        QCOMPARE(_vitrin->active(), 2);
        QCOMPARE(_vitrin->filterButton(), QStringLiteral("Filtreler 2"));
        QCOMPARE(_vitrin->filterButtonLabel(), QStringLiteral("Filtreler, 2 filtre açık"));
        QCOMPARE(_vitrin->countLine(2), QStringLiteral("2 içerik · 2 filtre açık"));
        // Each shelf keeps its own filters.
        _vitrin->switchShelf();
        QCOMPARE(_vitrin->filters(), VitrinFilters());
        // The target day belongs to both shelves, unlike the filters, so it still counts as 1
        // here.
        QCOMPARE(_vitrin->active(), 1);
        _vitrin->switchShelf();

        QSignalSpy spy(_vitrin.get(), &VitrinViewModel::changed);
        // Clears the filters and the target day in one go but notifies once, so listeners don't
        // see a state with only one of them cleared.
        _vitrin->clearFilters();
        QCOMPARE(_vitrin->filters(), VitrinFilters());
        QCOMPARE(_vitrin->targetDay(), none());
        QCOMPARE(_vitrin->active(), 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(_vitrin->filterButton(), QStringLiteral("Filtreler"));
        QCOMPARE(_vitrin->countLine(2), QStringLiteral("2 içerik"));
    }

    void words_data() {
        QTest::addColumn<OptionalText>("time");
        QTest::addColumn<OptionalText>("type");
        QTest::addColumn<QString>("forWords");
        QTest::addColumn<QString>("bringWords");
        // The type shows up only in the heading words. The words for adding name the day and the
        // time, since those are what the item is given.
        QTest::newRow("day") << none() << none() << "5 Mar için öneriler"
                             << "5 Mar için ekle";
        QTest::newRow("slot") << text("19:00") << text("reel") << "5 Mar 19:00 · Reels için öneriler"
                              << "5 Mar 19:00 için ekle";
        QTest::newRow("type alone") << none() << text("story") << "5 Mar · Story için öneriler"
                                    << "5 Mar için ekle";
    }
    void words() {
        QFETCH(OptionalText, time);
        QFETCH(OptionalText, type);
        QFETCH(QString, forWords);
        QFETCH(QString, bringWords);
        // With no target day both texts are empty rather than a phrase with a gap in it.
        QCOMPARE(_vitrin->forWords(), QString());
        QCOMPARE(_vitrin->bringWords(), QString());
        _vitrin->openFor(text("2026-03-05"), time, type);
        QCOMPARE(_vitrin->forWords(), forWords);
        QCOMPARE(_vitrin->bringWords(), bringWords);
    }

    void emptyText_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<OptionalText>("day");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("expected");
        // Filters come first, then the target day, then the tab. The last row has both a day and a
        // filter and gets the filter text. "any" stands for no filter, so applying it changes
        // nothing.
        QTest::newRow("nothing yet") << "all" << none() << "any"
                                     << "Henüz içerik yok.";
        QTest::newRow("no stories yet") << "story" << none() << "any"
                                        << "Henüz story içerik yok.";
        QTest::newRow("nothing for the day") << "all" << text("2026-03-05") << "any"
                                             << "5 Mar için önerilecek içerik yok.";
        QTest::newRow("filtered away") << "all" << none() << "draft"
                                       << "Bu filtrelere uyan içerik yok.";
        QTest::newRow("day and filter") << "all" << text("2026-03-05") << "draft"
                                        << "Bu filtrelere uyan içerik yok.";
    }
    void emptyText() {
        QFETCH(QString, tab);
        QFETCH(OptionalText, day);
        QFETCH(QString, status);
        QFETCH(QString, expected);
        // The plan is never opened in this test, so there's no content and the text depends only
        // on tab, day and filter.
        _vitrin->setTab(tab);
        _vitrin->openFor(day, none(), none());
        _vitrin->apply(VitrinFilters().withKey(u"status", status));
        QCOMPARE(_vitrin->emptyText(), expected);
    }

    void formatWords_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("versions");
        QTest::addColumn<QString>("expected");
        // More than one version gives the count and the label plays no part. With one version the
        // label follows "Sadece" with a small first letter, unless it starts with a kept word such
        // as Reels or Instagram. An empty label gives an empty text, not a lone "Sadece".
        QTest::newRow("versions") << "Gönderi" << 2 << "Çoklu format (2)";
        QTest::newRow("kept brand word") << "Reels" << 1 << "Sadece Reels";
        QTest::newRow("kept prefix") << "Instagram gönderisi" << 1 << "Sadece Instagram gönderisi";
        QTest::newRow("lower-cased") << "Gönderi" << 1 << "Sadece gönderi";
        QTest::newRow("Turkish İ") << "İpucu kartı" << 1 << "Sadece ipucu kartı";
        QTest::newRow("Turkish I") << "Işıklı afiş" << 1 << "Sadece ışıklı afiş";
        QTest::newRow("no label") << "" << 1 << "";
    }
    void formatWords() {
        QFETCH(QString, label);
        QFETCH(int, versions);
        QFETCH(QString, expected);
        _s->service.world.catalog.platforms = {platformWith("web", "Web", {{"w-card", label.toStdString()}})};
        wait(_s->plan.open(cafe()));
        Item card = item("card", QStringLiteral("2026-03-03"));
        // The label is looked up by this key in the catalog loaded above, so it must match the key
        // given to platformWith.
        card.formatKey = "w-card";
        // Fills the list with the same pointer as often as the row asks; only the number of
        // versions matters. The local card outlives the Idea that is built from it.
        const std::vector<const Item*> sameCard(static_cast<size_t>(versions), &card);
        QCOMPARE(_vitrin->formatWords(Idea{card, sameCard}), expected);
    }

    void tileTexts() {
        openLibrary({item("onDay", QStringLiteral("2026-03-05")),
                     item("approved", QStringLiteral("2026-03-03"), ItemType::reel, true)});
        // Taken once before any target is set, so the indexes stay fixed: "approved" on 3 March
        // comes first, "onDay" on 5 March second. Later targets would filter and reorder a fresh
        // list.
        const std::vector<Idea> ideas = _vitrin->ideas();
        QCOMPARE(_vitrin->statusText(ideas.at(0).item), QStringLiteral("Takvimde, Yarın 12:00"));
        QCOMPARE(_vitrin->tileLabel(ideas.at(0)),
                 QStringLiteral(
                     "Yeni sezon approved, Takvimde, Yarın 12:00. Reels. Instagram Reels. Ayrıntıları aç"));
        QCOMPARE(_vitrin->marker(ideas.at(1).item), QString());
        _vitrin->openFor(text("2026-03-05"), none(), none());
        QCOMPARE(_vitrin->marker(ideas.at(1).item), QStringLiteral("Bu günde"));
        _vitrin->openFor(text("2026-03-05"), text("12:00"), none());
        QCOMPARE(_vitrin->marker(ideas.at(1).item), QStringLiteral("Bu saatte"));
        // A target with a time wants that time as well: the item is on 5 March but at 12:00, so a
        // 19:00 target leaves it unmarked.
        _vitrin->openFor(text("2026-03-05"), text("19:00"), none());
        QCOMPARE(_vitrin->marker(ideas.at(1).item), QString());
    }

    void bringTo_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<OptionalText>("time");
        QTest::addColumn<QString>("sent");
        // The time sent is the target's own if there is one, else the day's first posting slot,
        // else 12:00. The last row reaches that fallback because 30 March lies beyond the two
        // weeks that have slots.
        QTest::newRow("target time") << "2026-03-05" << text("19:30") << "19:30";
        // Saturday's first posting window opens at 11:00.
        QTest::newRow("first slot of the day") << "2026-03-07" << none() << "11:00";
        QTest::newRow("no slot that day") << "2026-03-30" << none() << "12:00";
    }
    void bringTo() {
        QFETCH(QString, day);
        QFETCH(OptionalText, time);
        QFETCH(QString, sent);
        openLibrary({item("draft")});
        _vitrin->openFor(day, time, none());
        // The request can be read back only once bringTo has finished. front() is valid because
        // the shelf was filled with exactly one item.
        wait(_vitrin->bringTo(_s->plan.libraryItems().front()));
        const auto requests = _s->service.requestsTo("/items/draft/approve");
        QCOMPARE(requests.size(), std::size_t(1));
        const QJsonObject body = QJsonDocument::fromJson(requests.front().body).object();
        QCOMPARE(body.value(u"date").toString(), day);
        QCOMPARE(body.value(u"time").toString(), sent);
        QCOMPARE(body.value(u"until").toString(), QStringLiteral("23:59"));
        QCOMPARE(body.value(u"via").toString(), QStringLiteral("detail"));
    }

    void bringToNeedsADay() {
        openLibrary({item("draft")});
        // With no target day there's nothing to approve the item for, so the call finishes without
        // sending a request.
        wait(_vitrin->bringTo(_s->plan.libraryItems().front()));
        QVERIFY(_s->service.requestsTo("/approve").empty());
    }

    // The rows the grid draws follow every change, and the sheet's draft applies only when asked.
    void screenRowsAndDraft() {
        openLibrary({item("a", QStringLiteral("2026-03-03")),
                     item("b", QStringLiteral("2026-03-04"), ItemType::reel)});
        // Fetched once and read again after each change: the same model object has to follow the
        // target and the filters.
        RowsModel* rows = _vitrin->ideasModel();
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->value(0, "bringLabel").toString(), QString());
        _vitrin->openFor(text("2026-03-04"), text("19:00"), none());
        // With 4 March as target "b" is on the day and "a" one day off, so the two change places.
        QCOMPARE(rows->value(0, "itemId").toString(), QStringLiteral("b"));
        QCOMPARE(rows->value(1, "bringLabel").toString(),
                 QStringLiteral("4 Mar 19:00 için ekle: Yeni sezon a"));

        QVariantMap draft = _vitrin->draft();
        // withChoice is static and returns a new map, so the draft must be assigned back. The
        // platform goes in first, as choosing one resets the format.
        draft = VitrinViewModel::withChoice(draft, QStringLiteral("platform"), QStringLiteral("instagram"));
        draft = VitrinViewModel::withChoice(draft, QStringLiteral("format"), QStringLiteral("ig-reel"));
        QCOMPARE(_vitrin->showLabel(draft), QStringLiteral("1 içeriği göster"));
        QCOMPARE(_vitrin->groupsOf(draft).back().toMap().value("selected").toString(),
                 QStringLiteral("ig-reel"));
        // The label already counts one match for the draft, but the grid keeps both rows until
        // applyDraft is called.
        QCOMPARE(rows->rowCount(), 2);
        QVERIFY(!VitrinViewModel::clearable(VitrinViewModel::defaultDraft()));
        // A changed sort order can be cleared although it never counts as an active filter, so
        // clearable can't be derived from the filter count.
        QVERIFY(VitrinViewModel::clearable(VitrinViewModel::withChoice(
            VitrinViewModel::defaultDraft(), QStringLiteral("sort"), QStringLiteral("title"))));
        _vitrin->applyDraft(draft);
        QCOMPARE(rows->rowCount(), 1);
        // The three are platform, format and the target day set earlier, which applying the draft
        // leaves in place.
        QCOMPARE(_vitrin->currentCountLine(), QStringLiteral("1 içerik · 3 filtre açık"));
        draft = VitrinViewModel::withChoice(draft, QStringLiteral("platform"), QStringLiteral("any"));
        QCOMPARE(draft.value("format").toString(), QStringLiteral("any"));
    }

    void columnCount_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("639") << 639.0 << 2;
        // Guards the boundary against rounding: rounded to 640 this width would get three columns.
        QTest::newRow("639.5") << 639.5 << 2;
        QTest::newRow("640") << 640.0 << 3;
    }
    void columnCount() {
        QFETCH(double, width);
        QFETCH(int, columns);
        QCOMPARE(VitrinViewModel::columnsFor(width), columns);
    }

    void columnSplit() {
        // Items are dealt out in turn, index i going to column i modulo the count, so reading
        // across the columns keeps the ranking. With fewer items than columns the spare ones are
        // returned empty, not left out.
        QCOMPARE(VitrinViewModel::columnsOf(5, 2), (std::vector<std::vector<int>>{{0, 2, 4}, {1, 3}}));
        QCOMPARE(VitrinViewModel::columnsOf(2, 3), (std::vector<std::vector<int>>{{0}, {1}, {}}));
    }
};

// Runs the tests on a QCoreApplication: there's an event loop to wait on, but no display is
// needed. The moc include below is required because the Q_OBJECT class is defined in a source
// file, and it must follow the class.
QTEST_GUILESS_MAIN(TestVitrinViewModel)
#include "test_vitrin_view_model.moc"
