/*
 * Runs the plan screen's sheet models (item detail, day card, add sheet) against a scripted
 * service and checks the Turkish texts, button states and requests that come out. Before every
 * test row init() fills the service with a fixed café week and opens the plan; a test then builds
 * a model on that plan through detailOf() or cardOf() and reads its properties. The clock stands
 * on Monday 2 March 2026, which is why 3 March reads as "yarın" and a free noon slot as "bugün
 * 12:00". The fixtures lean on one another: adding an item or a time window can shift the expected
 * texts of several rows.
 */
#include "cafe_workspace.h"
#include "service_stack.h"
#include "ui/sheets/add_sheet_model.h"
#include "ui/sheets/day_card_model.h"
#include "ui/sheets/detail_actions.h"
#include "ui/sheets/detail_sheet_model.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A platform that is not live yet, with one 9:16 reel format. Items reach it through formatKey
// "tt-video", so that key has to stay the same here and in the fixtures of init() and
// previewAspect().
Platform soonPlatform() {
    ContentFormat video{};
    video.key = "tt-video";
    video.platformId = "tiktok";
    video.label = "Video";
    video.contentType = ContentFormatContentType::reel;
    video.aspect = ContentFormatAspect::v916;
    video.publishMode = ContentFormatPublishMode::auto_;
    Platform platform{};
    platform.id = "tiktok";
    platform.name = "TikTok";
    platform.live = false;
    platform.formats = {video};
    return platform;
}

// Instagram with a format that only its own app can publish.
Platform instagramWithAppFormat() {
    // Copying the first format keeps fields such as the aspect as Instagram has them; the key,
    // label and publish mode are what set this one apart. The copy is taken before push_back,
    // which may move the vector's storage.
    Platform platform = instagramPlatform();
    ContentFormat carousel = platform.formats.front();
    carousel.key = "ig-app";
    carousel.label = "Müzikli gönderi";
    carousel.publishMode = ContentFormatPublishMode::app;
    platform.formats.push_back(carousel);
    return platform;
}

// Takes the item by value, changes that copy and hands it back, so a fixture that differs from
// makeItem() in one field can be written inside an initializer list.
Item with(Item item, const std::function<void(Item&)>& change) {
    change(item);
    return item;
}

// Approval is the done flag, set on top of whatever makeItem() gives for a dated post; the date
// and time stay, so the item sits on the calendar.
Item approved(std::string id, std::string date, std::string time) {
    return with(makeItem(std::move(id), ItemType::post, std::move(date), std::move(time)),
                [](Item& item) { item.done = true; });
}

// One day long, since start and end are the same date. The day card builds its texts from these
// fields: the tone gives the advice sentence, idea follows it, and short_ rather than name goes
// into the label of the pack link. dayCardTexts() compares all of them word for word.
SpecialDay womensDay() {
    SpecialDay day{};
    day.id = 8;
    day.startDate = "2026-03-08";
    day.endDate = "2026-03-08";
    day.name = "Dünya Kadınlar Günü";
    day.short_ = "Kadınlar Günü";
    day.tone = SpecialDayTone::celebrate;
    day.allSectors = true;
    day.idea = "Ekibinizdeki kadınlara teşekkür edin.";
    return day;
}

// Items of the user's own library.
std::vector<Item> ownDrafts(std::vector<Item> items) {
    // The loop needs the reference: with a copy the flag would be lost and the returned items
    // would be unchanged.
    for (Item& item : items)
        item.inLibrary = true;
    return items;
}

} // namespace

// QtTest calls init() and cleanup() around every test function and every data row, so no row sees
// what another approved, locked or added. The models borrow the plan inside _s and must be gone
// before the next init() replaces it; as locals of the test functions they are.
class TestSheetModels : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;

    // Gives a detail model set up the way the tests need it: plan first, then the item to show. An
    // id the plan does not know is allowed and leaves found() false, as missingItemLoads() shows.
    std::unique_ptr<DetailSheetModel> detailOf(const QString& id) {
        auto model = std::make_unique<DetailSheetModel>();
        model->setPlan(&_s->plan);
        model->setItemId(id);
        return model;
    }
    // The day is an ISO date such as "2026-03-09". Like detailOf(), this hands over the address of
    // _s->plan, so the card must not outlive the stack.
    std::unique_ptr<DayCardModel> cardOf(const QString& day) {
        auto model = std::make_unique<DayCardModel>();
        model->setPlan(&_s->plan);
        model->setDay(day);
        return model;
    }

private Q_SLOTS:
    // Everything is put into the service before plan.open(), because that is the load the tests
    // read. Items put later, as in previewAspect(), need a refresh().
    void init() {
        _s = std::make_unique<ServiceStack>(mondayMorning());
        _s->signIn();
        // Posts and stories only: a reel never finds a free time.
        _s->service.world.catalog.cafeWindows = {
            {TimeWindowDayKind::weekday, "12:00", "13:00", TimeWindowBest::post},
            {TimeWindowDayKind::weekday, "12:00", "13:00", TimeWindowBest::story},
            {TimeWindowDayKind::weekday, "19:00", "21:00", TimeWindowBest::post}};
        _s->service.world.catalog.platforms = {instagramWithAppFormat(), soonPlatform()};
        // The dated items. Two approved ones share 3 March at 12:00, which gives the day card its
        // count of 2; "soon" stands alone on 5 March; 4 March holds an idea at noon and a waiting
        // post at 19:00; "past" lies on 1 March, the day before today. No item is on Monday 2
        // March, so its noon slot is free for drafts.
        _s->service.put(
            {approved("approved", "2026-03-03", "12:00"),
             with(approved("soonApproved", "2026-03-03", "12:00"), [](Item& i) { i.formatKey = "tt-video"; }),
             with(makeItem("soon", ItemType::reel, "2026-03-05", "19:00"),
                  [](Item& i) { i.formatKey = "tt-video"; }),
             makeItem("waiting", ItemType::post, "2026-03-04", "19:00"),
             makeItem("idea", ItemType::post, "2026-03-04", "12:00", ItemStatus::idea),
             with(makeItem("past", ItemType::post, "2026-03-01", "12:00"),
                  [](Item& i) { i.title = "Sabah"; })});
        // Library drafts with no date or time, so the detail has to look for a slot itself.
        // "pastVersion" is titled "SABAH" where "past" has "Sabah": versions() expects the two to
        // be paired in spite of the letter case.
        _s->service.put(ownDrafts(
            {with(makeItem("unknownFormat", ItemType::post, std::nullopt, std::nullopt, ItemStatus::draft),
                  [](Item& i) { i.formatKey = "gone"; }),
             with(makeItem("appOnly", ItemType::post, std::nullopt, std::nullopt, ItemStatus::draft),
                  [](Item& i) { i.formatKey = "ig-app"; }),
             makeItem("reelDraft", ItemType::reel, std::nullopt, std::nullopt, ItemStatus::draft),
             makeItem("draft", ItemType::post, std::nullopt, std::nullopt, ItemStatus::draft),
             with(makeItem("pastVersion", ItemType::story, std::nullopt, std::nullopt, ItemStatus::draft),
                  [](Item& i) { i.title = "SABAH"; })}));
        // Put on its own rather than through ownDrafts(), so inLibrary is not set on it here; its
        // status line speaks of the Vitrin instead of the library.
        _s->service.put(
            {with(makeItem("showcase", ItemType::post), [](Item& i) { i.shelf = ItemShelf::vitrin; })});
        // A locked day without items: 6 March has to stay empty, as the "locked" row of
        // dayCard_data() expects 0 items.
        _s->service.world.plan.lockedDays = {"2026-03-06"};
        _s->service.world.catalog.specialDays = {womensDay()};
        wait(_s->plan.open(cafe()));
        QCOMPARE(_s->plan.phase(), LoadPhase::ready);
    }
    // The next init() destroys this stack, so a render still being pumped gets up to five seconds
    // to end first.
    void cleanup() { QTRY_VERIFY_WITH_TIMEOUT(!_s->render.isPumping(), 5000); }

    // The rows also fix which rule wins when several apply. A platform that is not live comes
    // before approval and waiting: "soonApproved" is approved, yet its line starts with "yakında"
    // and adds the calendar time at the end.
    void statusLine_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("line");
        QTest::newRow("not live, approved")
            << "soonApproved"
            << "TikTok yakında: bu şimdilik bir örnek, takvimde 3 Mart Salı 12:00.";
        QTest::newRow("not live") << "soon"
                                  << "TikTok yakında: bu şimdilik bir örnek.";
        QTest::newRow("approved") << "approved"
                                  << "Takvimde: 3 Mart Salı, 12:00, Türkiye saati";
        // The key "gone" matches no format in the catalog, so there is no platform name to show
        // and the expected line begins with the space that would follow it.
        QTest::newRow("unknown format") << "unknownFormat"
                                        << " yakında: bu şimdilik bir örnek.";
        QTest::newRow("app only")
            << "appOnly"
            << "Bu biçim yalnızca Instagram uygulamasından paylaşılır; biz hazırlar ve hatırlatırız.";
        QTest::newRow("idea")
            << "idea"
            << "Bu bir fikir. Önce taslağa çevirin; sonra onaylayıp takvime koyabilirsiniz.";
        // The windows in init() serve posts and stories, none serves reels, so the search through
        // the next two weeks comes back empty. Adding a reel window there would change this text.
        QTest::newRow("no free time")
            << "reelDraft"
            << "Önümüzdeki iki haftada bu biçime uygun boş saat yok; Düzenle ile kendiniz bir zaman seçin.";
        // The first post window is weekdays from 12:00 and nothing is planned for today, so the
        // draft is offered Monday noon. An item put on 2 March at 12:00 would push the offer to a
        // later slot.
        QTest::newRow("library draft")
            << "draft"
            << "Kütüphanem’de taslak. Onaylarsanız bugün 12:00’de paylaşılmak üzere takvime girer.";
        QTest::newRow("showcase")
            << "showcase"
            << "Vitrin’den seçildi. Onaylarsanız bugün 12:00’de paylaşılmak üzere takvime girer.";
        // This post has its own time, so no slot is searched: 4 March 2026 is a Wednesday, hence
        // "çarşamba 19:00".
        QTest::newRow("waiting") << "waiting"
                                 << "Onay bekliyor. Onaylarsanız çarşamba 19:00’da paylaşılır.";
        // A day gone by is no longer waiting: approving it looks for a new time.
        QTest::newRow("past day")
            << "past"
            << "Kütüphanem’de taslak. Onaylarsanız bugün 12:00’de paylaşılmak üzere takvime girer.";
    }
    void statusLine() {
        QFETCH(QString, id);
        QFETCH(QString, line);
        QCOMPARE(detailOf(id)->statusLine(), line);
    }

    // The action column names the main button and approveEnabled tells whether it can be pressed,
    // whatever it does: for an approved item it is true while the button reads as taking back. An
    // unknown or app-only format keeps "approve" but disables it. "soon" shows that waiting and
    // canUnplan are separate: it waits for approval, yet cannot be unplanned.
    void actionRow_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("approveEnabled");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<bool>("canUnplan");
        QTest::newRow("unknown format") << "unknownFormat"
                                        << "approve" << false << false << false;
        QTest::newRow("app only") << "appOnly"
                                  << "approve" << false << false << false;
        QTest::newRow("not live") << "soon"
                                  << "sample" << false << true << false;
        QTest::newRow("not live, approved") << "soonApproved"
                                            << "sample" << false << false << false;
        QTest::newRow("approved") << "approved"
                                  << "takeBack" << true << false << false;
        QTest::newRow("idea") << "idea"
                              << "toDraft" << true << false << false;
        QTest::newRow("waiting") << "waiting"
                                 << "approve" << true << true << true;
    }
    void actionRow() {
        QFETCH(QString, id);
        QFETCH(QString, action);
        QFETCH(bool, approveEnabled);
        QFETCH(bool, waiting);
        QFETCH(bool, canUnplan);
        const auto model = detailOf(id);
        // Checked first, because a missing item gives an empty action and the comparison below
        // would then fail with a misleading message.
        QVERIFY(model->found());
        QCOMPARE(model->action(), action);
        QCOMPARE(model->approveEnabled(), approveEnabled);
        QCOMPARE(model->waiting(), waiting);
        QCOMPARE(model->canUnplan(), canUnplan);
    }

    // Follows one approved post back to a waiting draft. The question says "yarın" because 3 March
    // is the day after the test's Monday.
    void takeBackSwitchesToApprove() {
        const auto model = detailOf(QStringLiteral("approved"));
        QCOMPARE(
            model->takeBackQuestion(),
            QStringLiteral("Bu içerik yarın 12:00’de paylaşılmaz; onay bekleyen taslak olur. Emin misiniz?"));
        // The spy has to listen before unapprove(), which already changes the button's state
        // before it returns.
        QSignalSpy rebuilt(model.get(), &DetailSheetModel::changed);
        model->unapprove();
        QVERIFY(!model->approveEnabled()); // busy while the action runs
        // The call finishes in the event loop, so the new state is polled for. The button is
        // waited for separately: the action may change before the busy state ends.
        QTRY_COMPARE(model->action(), QStringLiteral("approve"));
        QTRY_VERIFY(model->approveEnabled());
        QVERIFY(model->waiting());
        // A lower bound, so extra rebuilds do not break the test; what counts is that the view
        // hears of more than one change. The request, by contrast, must go out exactly once.
        QVERIFY(rebuilt.size() >= 2);
        QCOMPARE(_s->service.requestsTo("/items/approved/unapprove").size(), size_t(1));
    }

    // The detail's preview is as wide as the preview itself is drawn: a post by its format (4:5 when
    // the format is unknown), everything else 9:16 whatever its format says.
    void previewAspect_data() {
        // The numbers are width divided by height: 4:5 is 0.8 and 9:16 is 0.5625. QCOMPARE
        // compares doubles with a small tolerance.
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("aspect");
        QTest::newRow("post, 4:5 format") << "approved" << 0.8;
        QTest::newRow("post, format unknown") << "unknownFormat" << 0.8;
        QTest::newRow("post on a 9:16 format") << "postOnVideo" << 0.5625;
        QTest::newRow("reel, 9:16 format") << "soon" << 0.5625;
        QTest::newRow("reel, format unknown") << "reelUnknown" << 0.5625;
        QTest::newRow("story on a 4:5 format") << "storyOnPost" << 0.5625;
    }
    void previewAspect() {
        QFETCH(QString, id);
        QFETCH(double, aspect);
        // These three pair an item type with a format that disagrees with it or is unknown.
        // "postOnVideo" follows its format to 0.5625, while "storyOnPost" ignores the 4:5 format
        // and stays at 0.5625.
        _s->service.put(ownDrafts(
            {with(makeItem("postOnVideo", ItemType::post), [](Item& i) { i.formatKey = "tt-video"; }),
             with(makeItem("reelUnknown", ItemType::reel), [](Item& i) { i.formatKey = "gone"; }),
             with(makeItem("storyOnPost", ItemType::story), [](Item& i) { i.formatKey = "ig-post"; })}));
        // init() has already loaded the plan, so without this refresh the new ids would not be
        // found.
        wait(_s->plan.refresh());
        const auto model = detailOf(id);
        QVERIFY(model->found());
        QCOMPARE(model->aspect(), aspect);
    }

    // An id outside the plan must give empty texts rather than a crash or another item's line.
    void missingItemLoads() {
        const auto model = detailOf(QStringLiteral("nowhere"));
        QVERIFY(!model->found());
        QCOMPARE(model->statusLine(), QString());
        QCOMPARE(model->action(), QString());
    }

    // The opened item comes first and is marked current, its sibling second. The label is the
    // format alone, while name puts the platform in front of it. An item without siblings gets an
    // empty list, not a list holding just itself.
    void versions() {
        const QVariantList versions = detailOf(QStringLiteral("past"))->versions();
        QCOMPARE(versions.size(), 2);
        const QVariantMap shown = versions[0].toMap();
        const QVariantMap other = versions[1].toMap();
        QCOMPARE(shown[QStringLiteral("id")].toString(), QStringLiteral("past"));
        QVERIFY(shown[QStringLiteral("current")].toBool());
        QCOMPARE(other[QStringLiteral("label")].toString(), QStringLiteral("Hikâye"));
        QCOMPARE(other[QStringLiteral("name")].toString(), QStringLiteral("Instagram: Hikâye"));
        QVERIFY(!other[QStringLiteral("current")].toBool());
        QVERIFY(detailOf(QStringLiteral("waiting"))->versions().isEmpty());
    }

    // Covers how lock, date and content combine. A day with items cannot be locked, so its menu is
    // disabled and the label gives the reason. A locked day without items shows no empty text. 27
    // February lies before today, so the card is not open, yet the lock entry stays enabled.
    void dayCard_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("menuEnabled");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<int>("items");
        QTest::newRow("past, empty") << "2026-02-27" << false << "Günü kilitle" << true << "Bu gün geçti."
                                     << 0;
        QTest::newRow("locked") << "2026-03-06" << true << "Kilidi aç" << true << "" << 0;
        QTest::newRow("with items") << "2026-03-03" << true << "İçeriği olan gün kilitlenemez." << false << ""
                                    << 2;
        QTest::newRow("one item") << "2026-03-05" << true << "İçeriği olan gün kilitlenemez." << false << ""
                                  << 1;
        QTest::newRow("free, empty") << "2026-03-09" << true << "Günü kilitle" << true
                                     << "Bu gün için planlanmış içerik yok." << 0;
    }
    void dayCard() {
        QFETCH(QString, day);
        QFETCH(bool, open);
        QFETCH(QString, menu);
        QFETCH(bool, menuEnabled);
        QFETCH(QString, empty);
        QFETCH(int, items);
        const auto card = cardOf(day);
        QCOMPARE(card->open(), open);
        QCOMPARE(card->menuLabel(), menu);
        QCOMPARE(card->menuEnabled(), menuEnabled);
        QCOMPARE(card->emptyText(), empty);
        QCOMPARE(card->items().size(), items);
    }

    void dayCardTexts() {
        const auto card = cardOf(QStringLiteral("2026-03-03"));
        QCOMPARE(card->heading(), QStringLiteral("3 Mart Salı"));
        QCOMPARE(card->addLabel(), QStringLiteral("3 Mart’a içerik ekle"));
        const QVariantMap first = card->items().first().toMap();
        QCOMPARE(first[QStringLiteral("line")].toString(),
                 QStringLiteral("12:00 · Instagram · Gönderi · Onaylandı"));
        // Both items are at 12:00, so the test also relies on the Instagram post staying ahead of
        // the TikTok one.
        const QVariantMap soon = card->items().last().toMap();
        QCOMPARE(soon[QStringLiteral("line")].toString(),
                 QStringLiteral("12:00 · TikTok · Video · Onaylandı"));

        // The idea on the same day is at 12:00, earlier than this post, and still does not come
        // first on the card.
        const auto waiting = cardOf(QStringLiteral("2026-03-04"));
        QCOMPARE(waiting->items().first().toMap()[QStringLiteral("line")].toString(),
                 QStringLiteral("19:00 · Instagram · Gönderi · Taslak, onay bekliyor"));

        // The text is the tone's advice, a full stop and then the day's own idea, so a change to
        // toneAdvice() shows up here too.
        const auto special = cardOf(QStringLiteral("2026-03-08"));
        const QVariantMap womens = special->specials().first().toMap();
        QCOMPARE(womens[QStringLiteral("text")].toString(),
                 QStringLiteral("Kutlama paylaşımı uygun. Ekibinizdeki kadınlara teşekkür edin."));
        QCOMPARE(womens[QStringLiteral("packLabel")].toString(),
                 QStringLiteral("Kadınlar Günü için paylaşım paketi"));
        QCOMPARE(womens[QStringLiteral("packLocation")].toString(),
                 QStringLiteral("/vitrin?tarih=2026-03-08"));
    }

    void toneAdvice_data() {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("advice");
        QTest::newRow("celebrate") << "celebrate"
                                   << "Kutlama paylaşımı uygun";
        QTest::newRow("respectful") << "respectful-no-sales"
                                    << "Sade bir paylaşım; satış ve indirim yok";
        QTest::newRow("promo") << "promo-friendly"
                               << "Kampanya ve indirim için uygun";
        QTest::newRow("informative") << "informative"
                                     << "Bilgilendirici paylaşım uygun";
        // A tone the app does not know must still be accepted by fromWire() and simply gives no
        // advice.
        QTest::newRow("unknown") << "solemn"
                                 << "";
    }
    void toneAdvice() {
        QFETCH(QString, tone);
        QFETCH(QString, advice);
        QCOMPARE(DayCardModel::toneAdvice(wire::fromWire<SpecialDayTone>(tone.toStdString())), advice);
    }

    // Uses a free day, since one with items could not be locked. menuLocks() says which way
    // toggleDay() will go: true before the call, false once the day is locked.
    void lockingFromTheCard() {
        const auto card = cardOf(QStringLiteral("2026-03-09"));
        QVERIFY(card->menuLocks());
        card->toggleDay();
        QTRY_VERIFY(card->locked());
        QCOMPARE(card->menuLabel(), QStringLiteral("Kilidi aç"));
        QVERIFY(!card->menuLocks());
        QVERIFY(card->items().isEmpty());
    }

    void addKinds_data() {
        QTest::addColumn<bool>("story");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("without story") << false << QStringList{"Post", "Reels", "Fikir"};
        QTest::newRow("with story") << true << QStringList{"Post", "Reels", "Story", "Fikir"};
    }
    void addKinds() {
        QFETCH(bool, story);
        QFETCH(QStringList, labels);
        // No plan is set here: the list of kinds follows from setStory() alone. Story takes its
        // place before "Fikir", which stays last.
        AddSheetModel model;
        model.setStory(story);
        QStringList shown;
        for (const QVariant& kind : model.kinds())
            shown << kind.toMap()[QStringLiteral("label")].toString();
        QCOMPARE(shown, labels);
    }

    void addOpensTheNewItem() {
        // Declared before the model, which keeps a pointer to it; locals are destroyed in reverse
        // order, so the model goes first. Opening the studio plays no part here, so that coroutine
        // does nothing.
        DetailActions actions(_s->plan, [](QString) -> QCoro::Task<> { co_return; });
        QSignalSpy requested(&actions, &DetailActions::sheetRequested);
        auto model = std::make_unique<AddSheetModel>();
        model->setPlan(&_s->plan);
        model->setActions(&actions);
        model->setDate(QStringLiteral("2026-03-09"));
        QSignalSpy finished(model.get(), &AddSheetModel::finished);
        model->choose(QStringLiteral("reel"));
        QTRY_COMPARE(finished.size(), 1);
        QTRY_COMPARE(requested.size(), 1);
        // The signal carries the sheet's number, its name and its properties, in that order. The
        // number is what sheetClosed() takes below to bring openSheets() back to 0.
        QCOMPARE(requested[0][1].toString(), QStringLiteral("detail"));
        const QString id = requested[0][2].toMap()[QStringLiteral("itemId")].toString();
        QVERIFY(_s->plan.byId(id));
        // Requests to "/items" include the plan's own loads, so the test looks for one POST that
        // names both the chosen date and the kind.
        const auto posts = _s->service.requestsTo("/items");
        QVERIFY(std::any_of(posts.begin(), posts.end(), [](const RecordedRequest& r) {
            return r.method == "POST" && r.body.contains("\"2026-03-09\"") && r.body.contains("\"reel\"");
        }));
        actions.sheetClosed(requested[0][0].toInt());
        QCOMPARE(actions.openSheets(), 0);
    }

    void studioOnlyWhileTheScreenIsThere() {
        QStringList opened;
        // The path is taken by value, so it lives in the coroutine's own frame; the list is
        // captured by reference and therefore has to be declared before actions.
        DetailActions actions(_s->plan, [&opened](QString path) -> QCoro::Task<> {
            opened << path;
            co_return;
        });
        auto context = std::make_unique<QObject>();
        wait(actions.openStudio(context.get(), *_s->plan.byId(QStringLiteral("draft"))));
        QCOMPARE(opened, QStringList{"/studyo/draft"});
        QCOMPARE(_s->service.requestsTo("/items/draft/").size(), size_t(1)); // moved to the library

        // Counted just before the second call, so the comparison at the end shows that the call
        // set off no further plan load.
        const size_t reloads = _s->service.requestsTo("/items", "list=plan").size();
        // QPointer turns null when its object is destroyed. The reset() thus stands for a screen
        // closed before the studio opens, and openStudio() must then open no path: the list still
        // has the one entry from "draft".
        QPointer<QObject> gone(context.get());
        context.reset();
        wait(actions.openStudio(gone, *_s->plan.byId(QStringLiteral("waiting"))));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(_s->service.requestsTo("/items", "list=plan").size(), reloads);
    }
};

QTEST_GUILESS_MAIN(TestSheetModels)
#include "test_sheet_models.moc"
