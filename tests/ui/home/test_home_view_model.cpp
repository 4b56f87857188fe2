/*
 * Runs the home screen's suggestion card, its take-back countdown and its week strip against a
 * scripted plan service, with wall time and timer ticks both moved by hand. A test first fills the
 * service's world with posting windows, special days, locked days and items, then opens the plan,
 * and the view model derives from that what the test reads back. Approvals and take-backs go
 * through the plan to the service, whose recorded requests are compared down to the JSON body.
 * World changes therefore come before the opening, and a later change of the clock shows once the
 * plan is refreshed. The wall clock and the ticker are separate: advancing the ticker by a second
 * leaves the date and time as they were.
 */
#include "cafe_workspace.h"
#include "contract/domain/turkey_time.h"
#include "fake_display_timer.h"
#include "service_stack.h"
#include "ui/home/home_view_model.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Monday 2 March 2026, 10:00 in Turkey; tests move it on by hand. It counts its reads: every
// derivation of the card's slot reads it.
struct Clock {
    // Held by shared pointer because the lambda given to TurkeyClock keeps copies of the pointers:
    // a test that writes *now or reads *reads reaches the same values the service stack uses. The
    // value is in UTC, so 07:00 here is 10:00 in Turkey.
    std::shared_ptr<QDateTime> now = std::make_shared<QDateTime>(QDate(2026, 3, 2), QTime(7, 0), Qt::UTC);
    std::shared_ptr<int> reads = std::make_shared<int>(0);
    TurkeyClock turkey() const {
        // Captures the two pointers and not this, so the returned clock stays valid after the
        // Clock it came from is replaced or destroyed, as init() does before each test.
        return TurkeyClock([now = now, reads = reads] {
            ++*reads;
            return *now;
        });
    }
};

// "id:variant[:flag…]" with the flags draft, idea, vitrin, reel, offline and t=<title>. Library drafts
// unless marked vitrin (then a showcase item without a template group).
Item candidate(const QString& spec) {
    // The id and the variant are required, since at() needs both parts to exist; the flags may be
    // missing, and mid(2) then gives an empty list. "a:tip:t=Kampanya" becomes id a, variant tip
    // and title Kampanya. A title cannot hold a colon, because the split would cut it there.
    const QStringList parts = spec.split(u':');
    const std::string id = parts.at(0).toStdString();
    const QStringList flags = parts.mid(2);
    Item item = makeItem(id, flags.contains(u"reel") ? ItemType::reel : ItemType::post);
    item.variant = wire::fromWire<ItemVariant>(parts.at(1).toStdString());
    if (flags.contains(u"draft"))
        item.status = ItemStatus::draft;
    // Tested after draft, so an item carrying both flags ends up an idea.
    if (flags.contains(u"idea"))
        item.status = ItemStatus::idea;
    // Both shelf fields are set together; arrange() later reads shelf to decide where the item is
    // put.
    if (flags.contains(u"vitrin")) {
        item.shelf = ItemShelf::vitrin;
        item.baseShelf = ItemBaseShelf::vitrin;
    }
    // Gives the item a format that keeps it off the card, for the row about unpublishable content.
    if (flags.contains(u"offline"))
        item.formatKey = "fb-post";
    for (const QString& flag : flags) {
        if (flag.startsWith(u"t="))
            item.title = flag.mid(2).toStdString();
    }
    return item;
}

// The done mark is what makes an item approved here; a date and a time alone leave it waiting for
// approval.
Item approvedAt(std::string id, ItemType type, std::string date, std::string time) {
    Item item = makeItem(std::move(id), type, std::move(date), std::move(time));
    item.done = true;
    return item;
}

// "09:00-10:00 any": one window on weekdays; empty for no posting times.
std::vector<TimeWindow> windowsOf(const QString& text) {
    // Has to come before the splitting: an empty text still splits into one empty part, and
    // reading the second part would then be out of range.
    if (text.isEmpty())
        return {};
    // "12:00-13:00 post" gives the hours 12:00 and 13:00 and the type post. The start becomes the
    // slot's time on the card, and the end is sent as "until" when the slot is approved.
    const QStringList parts = text.split(u' ');
    const QStringList hours = parts.at(0).split(u'-');
    return {{TimeWindowDayKind::weekday, hours.at(0).toStdString(), hours.at(1).toStdString(),
             wire::fromWire<TimeWindowBest>(parts.at(1).toStdString())}};
}

// A one-day special day, start and end being equal. Its respectful tone is what makes the day
// quiet for suggestions; the long name shows up in the card's empty text and the short one as a
// badge.
SpecialDay remembrance(std::string day) {
    SpecialDay special{};
    special.id = 18;
    special.startDate = day;
    special.endDate = day;
    special.name = "Şehitleri Anma Günü";
    special.short_ = "Anma Günü";
    special.tone = SpecialDayTone::respectfulNoSales;
    special.allSectors = true;
    return special;
}

// Keeps the order of the references, so comparing the result checks the ranking as well as the
// selection. The pointers must not be null.
QStringList idsOf(const PlanStore::ItemRefs& items) {
    QStringList ids;
    for (const Item* item : items)
        ids << QString::fromStdString(item->id);
    return ids;
}

// Gives an empty string when no toast is shown, so a missing toast fails a comparison with the
// expected wording instead of dereferencing nothing.
QString toastText(PlanStore& plan) {
    const auto& toast = plan.toast().value();
    return toast ? toast->message : QString();
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so no row
// inherits items, time or countdown from the one before. A slot whose name ends in _data supplies
// the rows for the slot of the same name without that ending.
class TestHomeViewModel : public QObject {
    Q_OBJECT

    Clock _clock;
    // Declared before _home, which works on this stack's plan: members are destroyed in reverse
    // order, so the plan outlives the view model even if cleanup() did not get to its resets.
    std::unique_ptr<ServiceStack> _s;
    // Not owned through this pointer: init() makes the view model its parent, so it is deleted
    // together with _home and must not be used after that.
    FakeDisplayTimer* _ticker = nullptr;
    std::unique_ptr<HomeViewModel> _home;

    // Loads whatever the service's world holds at that moment, then insists that the load ended
    // ready, since the card's values mean nothing for a plan still loading or failed.
    void open() {
        wait(_s->plan.open(cafe()));
        QCOMPARE(_s->plan.phase(), LoadPhase::ready);
    }
    // Puts the items one by one in the order given, which matters where two candidates rank
    // equally: the earlier one is then expected first. Call it before open(), so the load finds
    // them.
    void arrange(const QStringList& specs) {
        for (const QString& spec : specs) {
            const Item item = candidate(spec);
            _s->service.putOn(item.shelf == ItemShelf::vitrin ? "vitrin" : "library", {item});
        }
    }
    // An empty string stands for a card without an item. That matches QStringList::value(0) on an
    // empty list, so one comparison covers both the filled and the empty card.
    QString cardId() const { return _home->item() ? QString::fromStdString(_home->item()->id) : QString(); }
    // Two ready posts for Monday's 12:00 post slot; the later windows of the day stay free.
    void openWithTwoPosts() {
        // Both are ready library posts, so the variant alone ranks them: at noon a question comes
        // before a tip, which puts a on the card and leaves b as the other option. Several tests
        // rely on that order.
        arrange({"a:question", "b:tip"});
        open();
        QCOMPARE(idsOf(_home->options()), (QStringList{"a", "b"}));
    }

private Q_SLOTS:
    void init() {
        // Must come before the stack is built, because the stack takes its clock from here. The
        // new object also sets the time back to Monday 10:00 and the read count to zero.
        _clock = Clock();
        _s = std::make_unique<ServiceStack>(_clock.turkey());
        _s->signIn();
        _ticker = new FakeDisplayTimer();
        // Built before the plan is opened, so the tests also cover the view model following the
        // plan from its empty state to the loaded one.
        _home = std::make_unique<HomeViewModel>(_s->plan, _ticker);
        _ticker->setParent(_home.get());
    }
    void cleanup() {
        // The pictures of approved items are drawn in the background; let that end first.
        QTRY_VERIFY_WITH_TIMEOUT(!_s->render.isPumping(), 5000);
        // The view model goes first because it refers to the plan inside the stack. Its timer goes
        // with it as a child.
        _home.reset();
        _s.reset();
    }

    void options_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("quietTomorrow");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("emptyText");
        QTest::addColumn<QString>("vitrin");

        // One candidate of each variant, all ready and in the library, so the four order rows
        // differ in nothing but the hour. In the morning the order is tip, intro, question, photo;
        // at noon question, tip, photo, intro; in late afternoon photo, tip, question, intro; in
        // the evening photo, question, tip, intro.
        const QStringList four{"a:photo", "b:tip", "c:question", "d:intro"};
        // It is 10:00 on Monday, so a window from 09:00 to 10:00 is over for today and the next
        // one is Tuesday's. Windows from 12:00 on still lie ahead and give titles for today.
        const QString tomorrowNine = QStringLiteral("Yarın 09:00 için öneri");
        QTest::newRow("morning order")
            << "09:00-10:00 any" << false << four << QStringList{"b", "d", "c", "a"} << tomorrowNine << ""
            << "/vitrin?tarih=2026-03-03&saat=09:00&tur=any";
        QTest::newRow("noon order") << "12:00-13:00 any" << false << four << QStringList{"c", "b", "a", "d"}
                                    << "Bugün 12:00 için öneri"
                                    << ""
                                    << "/vitrin?tarih=2026-03-02&saat=12:00&tur=any";
        QTest::newRow("late afternoon order") << "16:00-17:00 any" << false << four
                                              << QStringList{"a", "b", "c", "d"} << "Bugün 16:00 için öneri"
                                              << ""
                                              << "/vitrin?tarih=2026-03-02&saat=16:00&tur=any";
        QTest::newRow("evening order") << "19:00-21:00 any" << false << four
                                       << QStringList{"a", "c", "b", "d"} << "Bugün 19:00 için öneri"
                                       << ""
                                       << "/vitrin?tarih=2026-03-02&saat=19:00&tur=any";
        // Five equal tips show the limit of four, and that equals keep the order in which they
        // were put.
        QTest::newRow("five qualify, four offered")
            << "09:00-10:00 any" << false << QStringList{"a:tip", "b:tip", "c:tip", "d:tip", "e:tip"}
            << QStringList{"a", "b", "c", "d"} << tomorrowNine << ""
            << "/vitrin?tarih=2026-03-03&saat=09:00&tur=any";
        // Items with the same title after lower-casing count as one, and the first stays. Kampanya
        // and KAMPANYA match, so b drops out; İZMİR becomes izmir, so d drops out. IRMAK becomes
        // ırmak with a dotless ı, which differs from irmak, so both e and f stay. Plain
        // lower-casing would get the last two pairs wrong.
        QTest::newRow("titles compared in Turkish lower case")
            << "09:00-10:00 any" << false
            << QStringList{"a:tip:t=Kampanya", "b:tip:t=KAMPANYA", "c:tip:t=İZMİR",
                           "d:tip:t=izmir",    "e:tip:t=IRMAK",    "f:tip:t=irmak"}
            << QStringList{"a", "c", "e", "f"} << tomorrowNine << ""
            << "/vitrin?tarih=2026-03-03&saat=09:00&tur=any";
        // By the morning's variant order a tip would beat a photo. Here the ready photo b still
        // comes before the draft tip a, and the showcase tip v comes last, so source and readiness
        // weigh more than the variant.
        QTest::newRow("library, then ready, then showcase")
            << "09:00-10:00 any" << false << QStringList{"v:tip:vitrin", "a:tip:draft", "b:photo"}
            << QStringList{"b", "a", "v"} << tomorrowNine << ""
            << "/vitrin?tarih=2026-03-03&saat=09:00&tur=any";
        // Each of the first four fails for one reason: a is an idea, b is a reel in a post slot, c
        // has a format that is not offered, and d is a memorial on an ordinary day. That leaves e.
        QTest::newRow("ideas, other types, unpublishable and memorials left out")
            << "12:00-13:00 post" << false
            << QStringList{"a:tip:idea", "b:tip:reel", "c:tip:offline", "d:memorial", "e:tip"}
            << QStringList{"e"} << "Bugün 12:00 için öneri"
            << ""
            << "/vitrin?tarih=2026-03-02&saat=12:00&tur=post";
        // The slot stays even when nothing fits: the title and the link still carry its date, time
        // and type.
        QTest::newRow("nothing fits the slot") << "12:00-13:00 post" << false << QStringList{"b:tip:reel"}
                                               << QStringList{} << "Bugün 12:00 için içerik yok"
                                               << "Bu saate uygun post Vitrin’de yok."
                                               << "/vitrin?tarih=2026-03-02&saat=12:00&tur=post";
        // On the day of remembrance the ordinary tip is dropped and the memorials are let in,
        // library before showcase as on other days.
        QTest::newRow("a quiet day offers memorials only")
            << "09:00-10:00 any" << true << QStringList{"a:tip", "m:memorial", "v:memorial:vitrin"}
            << QStringList{"m", "v"} << tomorrowNine << ""
            << "/vitrin?tarih=2026-03-03&saat=09:00&tur=any";
        QTest::newRow("a quiet day without memorials")
            << "09:00-10:00 any" << true << QStringList{"a:tip"} << QStringList{}
            << "Yarın 09:00 için içerik yok"
            << "Şehitleri Anma Günü: bu gün Vitrin’den içerik önerilmez; sade bir anma paylaşımı yeterli."
            << "/vitrin?tarih=2026-03-03&saat=09:00&tur=any";
        // Without a window there is no slot, so the link carries no date, time or type, and the
        // library item is not offered although it is there.
        QTest::newRow("no posting times") << "" << false << QStringList{"a:tip"} << QStringList{}
                                          << "Önümüzdeki günlerde paylaşım saati yok"
                                          << "Önümüzdeki iki haftada paylaşım saati bulunamadı."
                                          << "/vitrin";
    }
    void options() {
        QFETCH(QString, window);
        QFETCH(bool, quietTomorrow);
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, offered);
        QFETCH(QString, title);
        QFETCH(QString, emptyText);
        QFETCH(QString, vitrin);
        // Set before open(), like the special days below, so that the first load already works
        // with them.
        _s->service.world.catalog.cafeWindows = windowsOf(window);
        if (quietTomorrow)
            _s->service.world.catalog.specialDays = {remembrance("2026-03-03")};
        arrange(candidates);
        open();

        QCOMPARE(idsOf(_home->options()), offered);
        QCOMPARE(_home->title(), title);
        // Rows that do offer something leave this column empty, meaning the text is not checked
        // for them, not that it must be empty.
        if (!emptyText.isEmpty())
            QCOMPARE(_home->emptyText(), emptyText);
        QCOMPARE(_home->vitrinLocation(), vitrin);
        QCOMPARE(_home->hasItem(), !offered.isEmpty());
        QCOMPARE(_home->offered(), !offered.isEmpty());
        // The first option is the one on the card; value(0) gives an empty string for the rows
        // that offer nothing.
        QCOMPARE(cardId(), offered.value(0));
        QCOMPARE(_home->hasSlot(), !window.isEmpty());
        // With no slot to name a day, the card falls back to today.
        if (window.isEmpty())
            QCOMPARE(_home->cardDay(), QStringLiteral("2 Mart Pazartesi"));
    }

    void badgesAndCardTexts() {
        _s->service.world.catalog.cafeWindows = windowsOf(QStringLiteral("09:00-10:00 any"));
        // The slot is Tuesday 09:00, so the special day has to fall on the 3rd to give its badge
        // and to let the memorials through.
        _s->service.world.catalog.specialDays = {remembrance("2026-03-03")};
        arrange({"m:memorial", "v:memorial:vitrin:t=Anma"});
        open();
        QCOMPARE(_home->cardDay(), QStringLiteral("3 Mart Salı"));
        // Flattens the badges into text, adding a star to the special ones, so that order, wording
        // and the special mark are compared at once.
        const auto texts = [this] {
            QStringList shown;
            for (const QVariant& badge : _home->badges())
                shown << badge.toMap().value("text").toString() +
                             (badge.toMap().value("special").toBool() ? "*" : "");
            return shown;
        };
        QCOMPARE(texts(), (QStringList{"Anma Günü*", "Sabah prime time", "Kütüphanem’den öneri"}));
        QCOMPARE(_home->approveLabel(), QStringLiteral("Onayla (09:00)"));
        QCOMPARE(_home->pillText(), QStringLiteral("Yarın · 09:00"));
        QCOMPARE(_home->optionsLine(), QStringLiteral("Bu saat için 2 öneri · 1. gösteriliyor"));
        QVERIFY(_home->previewLabel().endsWith(QStringLiteral(". Ayrıntıları aç")));

        QSignalSpy notified(_home.get(), &HomeViewModel::changed);
        _home->otherOption();
        // Moving to another option is announced once, so bindings are evaluated again a single
        // time per press.
        QCOMPARE(notified.size(), 1);
        QCOMPARE(cardId(), QStringLiteral("v"));
        QCOMPARE(texts().last(), QStringLiteral("Vitrin’den öneri"));
        QCOMPARE(_home->optionsLine(), QStringLiteral("Bu saat için 2 öneri · 2. gösteriliyor"));
        // With two options the second press wraps from the last back to the first.
        _home->otherOption();
        QCOMPARE(cardId(), QStringLiteral("m"));
    }

    // The wording depends on the slot: an any slot says "her tür", a post slot names the post, and
    // without a slot a general sentence is used.
    void otherOptionWithoutChoice_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("toast");
        QTest::newRow("one option in an any slot")
            << "19:00-21:00 any" << QStringList{"a:tip"}
            << "Bu saate uygun başka her tür yok. Vitrin’den yenisini ekleyebilirsiniz.";
        QTest::newRow("no option in a post slot")
            << "12:00-13:00 post" << QStringList{}
            << "Bu saate uygun başka post yok. Vitrin’den yenisini ekleyebilirsiniz.";
        QTest::newRow("no slot") << "" << QStringList{"a:tip"} << "Başka içerik yok.";
    }
    void otherOptionWithoutChoice() {
        QFETCH(QString, window);
        QFETCH(QStringList, candidates);
        QFETCH(QString, toast);
        _s->service.world.catalog.cafeWindows = windowsOf(window);
        arrange(candidates);
        open();
        // Empty in the last two rows, where the card holds no item; the comparison after the press
        // then shows that it stayed empty.
        const QString before = cardId();
        QSignalSpy notified(_home.get(), &HomeViewModel::changed);
        _home->otherOption();
        QCOMPARE(toastText(_s->plan), toast);
        QCOMPARE(cardId(), before);
        // The press gives a toast and nothing else: the card is unchanged, so it must not report a
        // change.
        QCOMPARE(notified.size(), 0);
        QVERIFY(_home->optionsLine().isEmpty());
    }

    void approveHere_data() {
        QTest::addColumn<bool>("onlyToday");
        QTest::addColumn<bool>("fails");
        // Seconds left after the approval, with -1 for no countdown. The countdown exists to move
        // the card on to another slot, so neither the last free slot nor a failed approval starts
        // one.
        QTest::addColumn<int>("counting");
        QTest::addColumn<QString>("title");
        QTest::newRow("another slot waits") << false << false << 15 << "Bugün 12:00 için onaylandı";
        QTest::newRow("the last free slot") << true << false << -1 << "Bugün 12:00 için onaylandı";
        QTest::newRow("the approval fails") << false << true << -1 << "Bugün 12:00 için öneri";
    }
    void approveHere() {
        QFETCH(bool, onlyToday);
        QFETCH(bool, fails);
        QFETCH(int, counting);
        QFETCH(QString, title);
        if (onlyToday) {
            _s->service.world.catalog.cafeWindows = windowsOf(QStringLiteral("12:00-13:00 post"));
            // Locks the days after Monday up to the horizon, n = 1 being 3 March. With a single
            // window a day, Monday 12:00 is then the only slot left.
            for (int n = 1; n < slotHorizonDays; ++n)
                _s->service.world.plan.lockedDays.insert(addDays(u"2026-03-02", n).toStdString());
        }
        if (fails)
            _s->service.failNext("/approve", ScriptedAnswer::error(400, "bad_request"));
        openWithTwoPosts();
        QSignalSpy spoken(_home.get(), &HomeViewModel::announce);

        wait(_home->approveHere());
        const auto approves = _s->service.requestsTo("/approve");
        QCOMPARE(approves.size(), size_t(1));
        // The time is the start of the window and until is its end, both taken from the slot and
        // not from the item.
        QCOMPARE(approves.at(0).body,
                 QByteArray(R"({"date":"2026-03-02","time":"12:00","via":"today_card","until":"13:00"})"));
        // The two readings must agree: counting() is empty without a countdown, where countdown()
        // gives -1.
        QCOMPARE(_home->counting().value_or(-1), counting);
        QCOMPARE(_home->countdown(), counting);
        QCOMPARE(_ticker->isActive(), counting > 0);
        // The announcement belongs to the start of a countdown; without one the card announces
        // nothing.
        QCOMPARE(spoken.size(), counting > 0 ? 1 : 0);
        QCOMPARE(_home->title(), title);
        // The approved item stays on the card while the count runs, and a failed approval puts the
        // same item back as a proposal.
        QCOMPARE(cardId(), QStringLiteral("a"));

        // Left out after a failure, where the card is a proposal again and a press is a new
        // attempt.
        if (!fails) {
            // A second press on an approved card does nothing.
            wait(_home->approveHere());
            QCOMPARE(_s->service.requestsTo("/approve").size(), size_t(1));
        }
    }

    void countdown_data() {
        // The tick, counted from 0, before which the take-back question opens; askFor is the
        // number of ticks it stays open. With -1 and 0 neither moment matches a tick, so the
        // question is never touched.
        QTest::addColumn<int>("askAfter");
        QTest::addColumn<int>("askFor");
        QTest::addColumn<QList<int>>("counts");
        QList<int> straight;
        for (int n = 14; n >= 1; --n)
            straight << n;
        straight << -1;
        // The first three ticks give 14, 13 and 12. The question opens before tick 3 and closes
        // before tick 7, so ticks 3 to 6 repeat 12 and tick 7 gives 11. That makes 19 ticks: the
        // 15 of the plain run and 4 held ones.
        QList<int> paused{14, 13, 12, 12, 12, 12, 12};
        for (int n = 11; n >= 1; --n)
            paused << n;
        paused << -1;
        QTest::newRow("without asking") << -1 << 0 << straight;
        QTest::newRow("asking pauses it") << 3 << 4 << paused;
    }
    void countdown() {
        QFETCH(int, askAfter);
        QFETCH(int, askFor);
        QFETCH(QList<int>, counts);
        openWithTwoPosts();
        wait(_home->approveHere());
        QCOMPARE(_home->countdown(), 15);
        QCOMPARE(_home->slot()->kind, QStringLiteral("post"));
        // Every read of the card's item hands out the one record composed at the change.
        const PlanItem first = _home->property("cardItem").value<PlanItem>();
        QCOMPARE(first.id(), QStringLiteral("a"));
        // Compares addresses, not contents: equal copies would fail here.
        QCOMPARE(&_home->property("cardItem").value<PlanItem>().item(), &first.item());

        // Both spies start after the approval, so the signals sent when the countdown began are
        // not in the totals below.
        QSignalSpy whole(_home.get(), &HomeViewModel::changed);
        QSignalSpy seconds(_home.get(), &HomeViewModel::countdownChanged);
        QList<int> seen;
        for (int tick = 0; tick < counts.size(); ++tick) {
            if (tick == askAfter)
                _home->setAsking(true);
            if (tick == askAfter + askFor)
                _home->setAsking(false);
            // Taken right before the tick so that the difference belongs to this tick alone. The
            // last tick, which reads -1, is not compared, since moving the card on derives its
            // slot anew.
            const int reads = *_clock.reads;
            _ticker->advance(1000);
            seen << _home->countdown();
            // A tick and the read of its seconds derive nothing again: not even the clock is read.
            if (seen.last() > 0)
                QCOMPARE(*_clock.reads, reads);
        }
        QCOMPARE(seen, counts);
        QVERIFY(!_ticker->isActive());
        // Each second moves the seconds alone; the whole card is composed again only at the end.
        QCOMPARE(whole.size(), 1);
        // 15 in both rows: 14 steps from 15 down to 1 and one for the end. The ticks held by the
        // question send nothing.
        QCOMPARE(seconds.size(), 15);
        // The card lets go of the slot and moves on to the next one without an approved item.
        QCOMPARE(_home->slot()->kind, QStringLiteral("story"));
        // The next slot also starts at 12:00 but asks for a story. The remaining item b is a post,
        // so the card has nothing to offer there.
        QCOMPARE(_home->title(), QStringLiteral("Bugün 12:00 için içerik yok"));
    }

    void countdownEndsWithTheApproval_data() {
        QTest::addColumn<bool>("here");
        QTest::newRow("taken back on the card") << true;
        QTest::newRow("taken back elsewhere") << false;
    }
    void countdownEndsWithTheApproval() {
        QFETCH(bool, here);
        openWithTwoPosts();
        wait(_home->approveHere());
        _ticker->advance(1000);
        _ticker->advance(1000);
        // Open in both rows, to show that a held question does not keep a countdown alive once its
        // approval is gone.
        _home->setAsking(true);
        QCOMPARE(_home->countdown(), 13);
        QSignalSpy spoken(_home.get(), &HomeViewModel::announce);
        if (here) {
            // Taking back on the card closes the question and announces it at once, without
            // waiting for a tick.
            wait(_home->takeBack());
            QVERIFY(!_home->asking());
            QCOMPARE(spoken.size(), 1);
        } else {
            wait(_s->plan.unapprove(*_s->plan.byId(QStringLiteral("a"))));
            // An approval withdrawn through the plan does not stop the timer by itself; the next
            // tick finds the item no longer approved and ends the countdown.
            QVERIFY(_ticker->isActive());
            _ticker->advance(1000);
        }
        QCOMPARE(_home->counting(), std::nullopt);
        QVERIFY(!_ticker->isActive());
        const auto unapproves = _s->service.requestsTo("/unapprove");
        QCOMPARE(unapproves.size(), size_t(1));
        QCOMPARE(unapproves.at(0).body, QByteArray("{}"));
        // The item waits for approval again, proposed on its slot.
        QVERIFY(!_s->plan.byId(QStringLiteral("a"))->done);
        QCOMPARE(_home->title(), QStringLiteral("Bugün 12:00 için öneri"));
        QCOMPARE(cardId(), QStringLiteral("a"));
        QVERIFY(_home->offered());
    }

    // The take-back question was open when the card's approval went some other way: the next
    // approval on the card counts down from 15 all the same.
    void aQuestionLeftOpenHoldsNoLaterCountdown_data() {
        QTest::addColumn<bool>("byToast");
        QTest::newRow("taken back through the plan") << false;
        QTest::newRow("taken back with the toast's Geri al") << true;
    }
    void aQuestionLeftOpenHoldsNoLaterCountdown() {
        QFETCH(bool, byToast);
        openWithTwoPosts();
        wait(_home->approveHere());
        // Copied now, while the toast of this approval is still the current one.
        const auto undo = _s->plan.toast().value()->action;
        _home->setAsking(true);
        if (byToast) {
            undo();
            // The toast's action gives nothing to wait on, so the item is polled until it is
            // waiting for approval again.
            QTRY_VERIFY(!_s->plan.byId(QStringLiteral("a"))->done);
        } else {
            wait(_s->plan.unapprove(*_s->plan.byId(QStringLiteral("a"))));
        }
        QCOMPARE(cardId(), QStringLiteral("a"));
        // Moves to b, so the second approval concerns a different item from the one the question
        // was about.
        _home->otherOption();
        QCOMPARE(cardId(), QStringLiteral("b"));
        wait(_home->approveHere());
        QCOMPARE(_home->countdown(), 15);
        for (int tick = 0; tick < 3; ++tick)
            _ticker->advance(1000);
        // Three ticks take 15 to 12. If the old question still held the count, it would stay at
        // 15.
        QCOMPARE(_home->countdown(), 12);
    }

    // A showcase idea already approved for another day is, for this open slot, a proposal: the
    // card words it at the slot's time, names its source, offers "Onayla" rather than a take-back,
    // and approving moves it here.
    void anIdeaApprovedElsewhereIsProposedAtTheSlotsTime() {
        *_clock.now = QDateTime(QDate(2026, 3, 2), QTime(5, 0), Qt::UTC); // Monday 08:00
        // At 08:00 this window has not begun, so the slot is today's 09:00 and not tomorrow's.
        _s->service.world.catalog.cafeWindows = windowsOf(QStringLiteral("09:00-11:00 any"));
        Item thursday = candidate(QStringLiteral("v:tip:vitrin"));
        // Thursday 14:00 differs from the slot in both day and hour, so a title or label taken
        // from the item instead of the slot would show.
        thursday.date = "2026-03-05";
        thursday.time = "14:00";
        thursday.done = true;
        _s->service.putOn("vitrin", {thursday});
        open();
        QCOMPARE(cardId(), QStringLiteral("v"));
        QVERIFY(_home->offered());
        QCOMPARE(_home->title(), QStringLiteral("Bugün 09:00 için öneri"));
        QCOMPARE(_home->pillText(), QStringLiteral("Bugün · 09:00"));
        QCOMPARE(_home->approveLabel(), QStringLiteral("Onayla (09:00)"));
        // The last badge names the source, which is given for proposals.
        QCOMPARE(_home->badges().last().toMap().value("text").toString(), QStringLiteral("Vitrin’den öneri"));

        wait(_home->approveHere());
        const auto approves = _s->service.requestsTo("/approve");
        QCOMPARE(approves.size(), size_t(1));
        // The request carries the slot's Monday 09:00, not the Thursday the item was approved for.
        QCOMPARE(approves.at(0).body,
                 QByteArray(R"({"date":"2026-03-02","time":"09:00","via":"today_card","until":"11:00"})"));
    }

    // Another user (or workspace) finds the home as on a first start: no countdown running, no
    // question held open, today in the week strip and the first option on the card.
    void closingTheWorkspaceForgetsTheCardAndTheWeek() {
        openWithTwoPosts();
        // Each of the next steps moves one piece of state away from its starting value: the chosen
        // day, the shown option, the countdown and the question. Otherwise the checks after
        // clear() would prove nothing.
        _home->pickDay(QStringLiteral("2026-03-04"));
        _home->otherOption();
        wait(_home->approveHere());
        _home->setAsking(true);
        QVERIFY(_ticker->isActive());

        _s->plan.clear();
        QVERIFY(!_ticker->isActive());
        QVERIFY(!_home->asking());
        QCOMPARE(_home->counting(), std::nullopt);
        QCOMPARE(_home->weekDay(), QStringLiteral("2026-03-02"));

        // Starts the second opening from two unapproved items, without the approval of b made
        // above.
        _s->service.world.plan.items.clear();
        arrange({"a:question", "b:tip"});
        open();
        QCOMPARE(_home->title(), QStringLiteral("Bugün 12:00 için öneri"));
        QCOMPARE(cardId(), QStringLiteral("a"));
        QCOMPARE(_home->weekDay(), QStringLiteral("2026-03-02"));
    }

    void takeBackWarning() {
        // At 12:30 the item lies inside the 12:00 to 13:00 window and so fills it, but not at its
        // start. The texts below must show 12:30, the item's own time, where a proposal would show
        // the slot's.
        _s->service.putOn("plan", {approvedAt("p", ItemType::post, "2026-03-03", "12:30")});
        _s->service.world.catalog.cafeWindows = windowsOf(QStringLiteral("12:00-13:00 post"));
        // Every other day locked: the approved slot is the only one.
        for (int n = 0; n < slotHorizonDays; ++n) {
            if (n != 1)
                _s->service.world.plan.lockedDays.insert(addDays(u"2026-03-02", n).toStdString());
        }
        open();
        QCOMPARE(_home->title(), QStringLiteral("Yarın 12:30 için onaylandı"));
        QVERIFY(!_home->offered());
        QCOMPARE(
            _home->takeBackWarning(),
            QStringLiteral("Bu içerik yarın 12:30’da paylaşılmaz; onay bekleyen taslak olur. Emin misiniz?"));
        QCOMPARE(_home->pillText(), QStringLiteral("Yarın · 12:30"));
        QCOMPARE(_home->badges().size(), 1);
        // A slot filled by an approved item has no options to choose from.
        QCOMPARE(_home->options().size(), size_t(0));
    }

    void weekDay_data() {
        QTest::addColumn<QString>("picked");
        // The clock starts at 10:00, so 15 hours later it is 01:00 on Tuesday 3 March. A picked
        // day that has passed by then gives way to the new today, while one still ahead is kept.
        QTest::addColumn<int>("hoursLater");
        QTest::addColumn<QString>("weekDay");
        QTest::newRow("a day ahead") << "2026-03-04" << 0 << "2026-03-04";
        QTest::newRow("a day before today") << "2026-03-01" << 0 << "2026-03-02";
        QTest::newRow("passed after midnight") << "2026-03-02" << 15 << "2026-03-03";
        QTest::newRow("still ahead after midnight") << "2026-03-04" << 15 << "2026-03-04";
    }
    void weekDay() {
        QFETCH(QString, picked);
        QFETCH(int, hoursLater);
        QFETCH(QString, weekDay);
        open();
        // Picked before the clock moves, so the later rows test what becomes of an earlier choice.
        _home->pickDay(picked);
        *_clock.now = _clock.now->addSecs(hoursLater * 3600);
        // Moving the clock notifies nobody; the refresh makes the view model derive its week
        // again.
        wait(_s->plan.refresh());
        QCOMPARE(_home->weekDay(), weekDay);
        QCOMPARE(_home->week().front(),
                 hoursLater ? QStringLiteral("2026-03-03") : QStringLiteral("2026-03-02"));
        QCOMPARE(_home->dayTitle(), capital(fmtLong(weekDay)));
        const RowsModel& days = *static_cast<RowsModel*>(_home->days());
        // Stays -1 if no row is selected, and the last selected row would win if there were
        // several.
        int selected = -1;
        for (int row = 0; row < days.rowCount(); ++row) {
            if (days.value(row, "selected").toBool())
                selected = row;
        }
        QCOMPARE(days.value(selected, "day").toString(), weekDay);
    }

    void weekAndDay_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("label");
        // Tells which closing row the day gets: add when it has items and is open, free when it is
        // open and empty, locked when it is locked and empty, and an empty string when it is
        // locked but has items.
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("approved and waiting") << "2026-03-02"
                                              << "2 Mart Pazartesi: 1 onaylı, 1 onay bekliyor"
                                              << "add" << QStringList{"a", "w"};
        QTest::newRow("locked without items") << "2026-03-04"
                                              << "4 Mart Çarşamba: paylaşım yok"
                                              << "locked" << QStringList{};
        QTest::newRow("locked with items") << "2026-03-05"
                                           << "5 Mart Perşembe: 1 onaylı"
                                           << "" << QStringList{"l"};
        QTest::newRow("free without items") << "2026-03-06"
                                            << "6 Mart Cuma: paylaşım yok"
                                            << "free" << QStringList{};
    }
    void weekAndDay() {
        QFETCH(QString, day);
        QFETCH(QString, label);
        QFETCH(QString, footer);
        QFETCH(QStringList, rows);
        Item waiting = makeItem("w", ItemType::reel, "2026-03-02", "19:00");
        waiting.title = "Akşam kahvesi";
        // The week runs from Monday the 2nd to Sunday the 8th. Of these, a, l and s are approved
        // and inside it, which makes the 3 of the summary; w still waits for approval and late
        // falls on the 9th.
        _s->service.putOn("plan", {approvedAt("a", ItemType::post, "2026-03-02", "12:00"), waiting,
                                   approvedAt("l", ItemType::post, "2026-03-05", "12:00"),
                                   approvedAt("s", ItemType::story, "2026-03-08", "11:00"),
                                   approvedAt("late", ItemType::post, "2026-03-09", "12:00")});
        _s->service.world.plan.lockedDays = {"2026-03-04", "2026-03-05"};
        // The Instagram line counts these items and not the plan's: two posts and one reel.
        _s->service.social = {{makeItem("s1"), makeItem("s2"), makeItem("s3", ItemType::reel)}};
        open();
        _home->pickDay(day);

        QCOMPARE(_home->weekSummary(), QStringLiteral("Bu hafta 3 paylaşım planlandı"));
        QCOMPARE(_home->igLine(), QStringLiteral("2 post ve 1 Reels planlı"));
        const RowsModel& days = *static_cast<RowsModel*>(_home->days());
        QStringList marks;
        for (int row = 0; row < days.rowCount(); ++row)
            marks << days.value(row, "mark").toString() + days.value(row, "count").toString();
        // Monday counts 1 although it has two items, because w is not approved. Thursday shows the
        // lock although it has an approved item, so the lock wins over the count.
        QCOMPARE(marks, (QStringList{"stack1", "plus", "lock", "lock", "plus", "plus", "stack1"}));
        QCOMPARE(days.value(2, "label").toString(),
                 QStringLiteral("Çar 4, 4 Mart Çarşamba. Kilitli gün, içerik önerilmez."));
        QCOMPARE(days.value(1, "label").toString(),
                 QStringLiteral("Sal 3, 3 Mart Salı. Planlanmış paylaşım yok."));
        QVERIFY(days.value(0, "label")
                    .toString()
                    .startsWith(QStringLiteral("Pzt 2, 2 Mart Pazartesi. 1 paylaşım: Post: ")));
        QVERIFY(days.value(0, "today").toBool());

        QCOMPARE(_home->dayLabel(), label);
        QCOMPARE(_home->dayFooter(), footer);
        const RowsModel& list = *static_cast<RowsModel*>(_home->dayRows());
        QStringList ids;
        for (int row = 0; row < list.rowCount(); ++row)
            ids << list.value(row, "itemId").toString();
        // Rows follow the time of day, so a at 12:00 comes before w at 19:00.
        QCOMPARE(ids, rows);
        if (day == u"2026-03-02") {
            QCOMPARE(list.value(1, "line").toString(), QStringLiteral("Bugün, 19:00"));
            QCOMPARE(list.value(1, "stateText").toString(), QStringLiteral("Onay bekliyor"));
            // Approving is offered for the waiting item alone; the approved one above it has
            // nothing left to approve.
            QVERIFY(list.value(1, "canApprove").toBool());
            QVERIFY(!list.value(0, "canApprove").toBool());
            QVERIFY(list.value(1, "label").toString().startsWith(QStringLiteral("Akşam kahvesi. Reels: ")));
            QVERIFY(list.value(1, "label").toString().endsWith(QStringLiteral(" Onay bekliyor.")));
            QCOMPARE(_home->dayAddLabel(), QStringLiteral("İçerik ekle: 2 Mart Pazartesi"));
        }
    }
};

// Runs the tests with a core application and no GUI, so no display is needed. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHomeViewModel)
#include "test_home_view_model.moc"
