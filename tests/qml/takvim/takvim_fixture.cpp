#include "takvim_fixture.h"

#include "cafe_workspace.h"
#include "wait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <utility>

using namespace std::chrono_literals;

namespace {

// Works on its own copy, so an item can be built and adjusted inside one list expression.
Item with(Item item, const std::function<void(Item&)>& change) {
    change(item);
    return item;
}

Item titled(Item item, std::string title, bool done = false) {
    item.title = std::move(title);
    item.done = done;
    return item;
}

} // namespace

TakvimFixture::TakvimFixture()
    : _elements(QStringLiteral("http://127.0.0.1:8787")) {
    ThemeContext::install(&_theme);
    Elements::install(&_elements);
    _theme.setMode(ThemeContext::Mode::light);
    restart();
}

// The screens and the connection flow are built over parts of the stack, so they go before it.
TakvimFixture::~TakvimFixture() {
    _planning.reset();
    _connect.reset();
    _s.reset();
}

void TakvimFixture::restart() {
    // Assigning the new stack destroys the old one, so what was built over it must be gone by
    // then.
    _planning.reset();
    _connect.reset();
    // The clock stands at 07:00 UTC, which is 10:00 in Turkey, so Monday's 12:00 slot is still
    // ahead.
    _s = std::make_unique<ServiceStack>(
        TurkeyClock([] { return QDateTime(QDate(2026, 3, 2), QTime(7, 0), Qt::UTC); }),
        StackTiming{.timeout = 2000ms, .mediaTimeout = 100ms});
    _s->signIn();

    // A copy of the first format under its own key, published in the app; the "appOnly" item below
    // refers to it by "ig-app".
    Platform instagram = instagramPlatform();
    ContentFormat musical = instagram.formats.front();
    musical.key = "ig-app";
    musical.label = "Müzikli gönderi";
    musical.publishMode = ContentFormatPublishMode::app;
    instagram.formats.push_back(musical);
    _s->service.world.catalog.platforms = {instagram};

    _s->service.putOn(
        "plan", {titled(makeItem("approved", ItemType::post, "2026-03-03", "12:00"), "Yeni harman", true),
                 titled(makeItem("morning", ItemType::reel, "2026-03-03", "09:00"), "Sabah kahvesi"),
                 titled(makeItem("evening", ItemType::story, "2026-03-03", "19:00"), "Akşam tatlısı", true),
                 titled(makeItem("waiting", ItemType::post, "2026-03-04", "19:00"), "Çarşamba indirimi"),
                 titled(makeItem("past", ItemType::post, "2026-02-27", "12:00"), "Geçen hafta", true)});
    _s->service.putOn(
        "library",
        {with(titled(makeItem("unknownFormat", ItemType::post, std::nullopt, std::nullopt, ItemStatus::draft),
                     "Eski biçim"),
              [](Item& i) { i.formatKey = "gone"; }),
         with(titled(makeItem("appOnly", ItemType::post, std::nullopt, std::nullopt, ItemStatus::draft),
                     "Müzikli tanıtım"),
              [](Item& i) { i.formatKey = "ig-app"; })});
    _s->service.world.plan.lockedDays = {"2026-03-06"};
    // The exchange clears the flag as it reads it, so the special day lasts for one restart and
    // the next plain one is without it. It has to be in the catalog before the plan opens.
    if (std::exchange(_quietMonday, false)) {
        SpecialDay special{};
        special.id = 18;
        special.startDate = "2026-03-02";
        special.endDate = "2026-03-02";
        special.name = "Şehitleri Anma Günü";
        special.short_ = "Anma Günü";
        special.tone = SpecialDayTone::respectfulNoSales;
        special.allSectors = true;
        _s->service.world.catalog.specialDays = {special};
    }
    wait(_s->plan.open(cafe()));
    // A failure text from the earlier run would fail this one's pictures, so failPictures() must
    // be called after restart().
    _pictureFailure.clear();
    // The render page: answers each job once it is mounted.
    RenderQueue* render = &_s->render;
    // The queue is both sender and context, so the connection ends with its stack. `changed` may
    // also come with no current job, and then nothing is answered.
    connect(render, &RenderQueue::changed, render, [this, render] {
        if (!render->current())
            return;
        QJsonObject answer{{QStringLiteral("type"), QStringLiteral("quorvanel:render")},
                           {QStringLiteral("ok"), _pictureFailure.isEmpty()}};
        if (!_pictureFailure.isEmpty())
            answer.insert(QStringLiteral("message"), _pictureFailure);
        const QString text = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
        // Answering from the event loop keeps pageAnswered() from running inside the queue's own
        // `changed` signal. With the queue as context, an answer still waiting is dropped when the
        // stack goes.
        QTimer::singleShot(0, render, [render, text] { render->pageAnswered(text); });
    });

    _connect = std::make_unique<ConnectionFlow>(_s->plan, _s->connections, QStringLiteral("quorvanel"));
    // Records the path and finishes at once. The list is not cleared by a restart, so it grows
    // over the fixture's life.
    _planning = std::make_unique<PlanningScreens>(
        _s->plan, *_connect, PlanningScreens::Actions{.openWeb = [this](QString path) -> QCoro::Task<> {
            _studioPages << path;
            co_return;
        }});
    // Bindings on `planning` still hold the old object until this makes them read the new one.
    Q_EMIT reset();
}

void TakvimFixture::addProposals() {
    Item question = titled(makeItem("propA", ItemType::post), "Öğle menüsü: günün çorbası");
    question.variant = ItemVariant::question;
    Item tip = titled(makeItem("propB", ItemType::post), "Filtre kahve nasıl demlenir?");
    tip.variant = ItemVariant::tip;
    _s->service.putOn("library", {question, tip});
    wait(_s->plan.refresh());
}

QString TakvimFixture::addTaggedItem() {
    // The image points at the fixture's own server, so a view that treats the text as markup sends
    // a request there, which requestsTo() can count.
    const std::string tagged = "<b>x</b><img src=\"" + _s->server.origin().toStdString() + "/p.png\">";
    Item item = titled(makeItem("tagged", ItemType::post, "2026-03-02", "12:00"), tagged, true);
    item.kicker = tagged;
    item.sub = tagged;
    item.caption = tagged;
    _s->service.putOn("plan", {item});
    wait(_s->plan.refresh());
    return QString::fromStdString(tagged);
}

void TakvimFixture::addSocialPosts(int count) {
    // The list may be absent, so it is created on first use. A count of 3 adds "social0" on 2
    // March to "social2" on 4 March; a second call starts again from the same ids and days.
    std::vector<Item>& social = _s->service.social ? *_s->service.social : _s->service.social.emplace();
    for (int i = 0; i < count; ++i) {
        const std::string day = QDate(2026, 3, 2).addDays(i).toString(Qt::ISODate).toStdString();
        social.push_back(titled(makeItem("social" + std::to_string(i), ItemType::post, day, "12:00"),
                                "Paylaşım " + std::to_string(i), true));
    }
    wait(_s->plan.refresh());
}

void TakvimFixture::makeQuiet() {
    // Special days are read once per session, so the plan starts afresh with it.
    _quietMonday = true;
    restart();
}

int TakvimFixture::requestsTo(const QString& path) const {
    return static_cast<int>(_s->service.requestsTo(path.toUtf8()).size());
}

// An id the plan does not know is ignored.
void TakvimFixture::drawPicture(const QString& itemId) {
    if (const Item* item = _s->plan.byId(itemId))
        _s->plan.retryPicture(*item);
}

void TakvimFixture::fillShowcase() {
    // These ideas carry a day and time but are not on the plan.
    const auto idea = [](const char* id, ItemType type, const char* day, const char* title) {
        return with(titled(makeItem(id, type, day, "12:00"), title), [](Item& i) {
            i.shelf = ItemShelf::vitrin;
            i.baseShelf = ItemBaseShelf::vitrin;
            i.onPlan = false;
        });
    };
    _s->service.putOn("vitrin", {idea("v-spring", ItemType::post, "2026-03-03", "Bahar menüsü geldi"),
                                 idea("v-latte", ItemType::reel, "2026-03-04", "Latte sanatı: kalp çizmek"),
                                 idea("v-brunch", ItemType::post, "2026-03-05", "Cumartesi brunch tabağı"),
                                 idea("v-tea", ItemType::story, "2026-03-05", "Çay saati anketi"),
                                 with(idea("v-filter", ItemType::post, "2026-03-08", "Filtre kahve rehberi"),
                                      [](Item& i) { i.designRef = "canva:filtre"; }),
                                 idea("v-beans", ItemType::post, "2026-03-10", "Yeni çekirdekler tezgâhta"),
                                 idea("v-quiet", ItemType::story, "2026-03-12", "Sabahın ilk fincanı")});
    wait(_s->plan.refresh());
}
