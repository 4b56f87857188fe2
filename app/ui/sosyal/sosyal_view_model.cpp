/*
 * Turns the plan and the connection attempt into what the social screen draws. A plan change goes
 * through `_view`, which runs `rebuild`: it counts the items, composes `_state`, replaces the
 * grid's rows and then signals. Panel actions, and connection changes while the screen is shown,
 * take the shorter path through `_tell`, which composes the state again but leaves the grid alone.
 * Getters mostly return parts of `_state`, so a change to anything it is made from must be
 * followed by one of these two paths.
 */
#include "sosyal_view_model.h"

#include "contract/domain/turkey_time.h"
#include "ui/core/icons.h"
#include "ui/core/plan_item.h"
#include "ui/core/widgets/platform_icon.h"
#include "util/start_task.h"

#include <algorithm>

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A channel that is not `connectable` is listed with the action "soon", and its card and panel are
// never looked up.
struct Channel {
    QString id;
    QString name;
    MaterialIcon icon;
    bool connectable;
};

// Built on the first call and shared afterwards. `_channels` keeps this order in the list it gives
// to QML, and the ids must match those tested in `channelLine` and used for the plan's cards.
const std::vector<Channel>& channelList() {
    static const std::vector<Channel> list{
        {QStringLiteral("facebook"),
         QStringLiteral("Facebook sayfası"),
         {QStringLiteral("flag"), 0xe153},
         true},
        {QStringLiteral("whatsapp"),
         QStringLiteral("WhatsApp Business"),
         {QStringLiteral("chat"), 0xe0b7},
         true},
        {QStringLiteral("youtube"),
         QStringLiteral("YouTube Shorts"),
         {QStringLiteral("play_arrow"), 0xe037},
         false},
        {QStringLiteral("tiktok"), QStringLiteral("TikTok"), {QStringLiteral("music_note"), 0xe405}, false},
        {QStringLiteral("pinterest"),
         QStringLiteral("Pinterest"),
         {QStringLiteral("push_pin"), 0xf10d},
         false},
        {QStringLiteral("threads"),
         QStringLiteral("Threads"),
         {QStringLiteral("alternate_email"), 0xe0e6},
         false},
        {QStringLiteral("linkedin"),
         QStringLiteral("LinkedIn sayfası"),
         {QStringLiteral("work"), 0xe8f9},
         false},
    };
    return list;
}

const MaterialIcon addIcon{QStringLiteral("add"), 0xe145};
const MaterialIcon imageIcon{QStringLiteral("image"), 0xe3f4};
const MaterialIcon storiesIcon{QStringLiteral("amp_stories"), 0xea67};
const MaterialIcon accountIcon{QStringLiteral("account_circle"), 0xe853};

} // namespace

SosyalViewModel::SosyalViewModel(PlanStore& plan, ConnectionsModel& connections, Film film)
    : _plan(plan)
    , _connections(connections)
    , _film(std::move(film))
    , _tiles({"itemId", "item", "when", "label"}, {"itemId"}) {
    // A tile's texts are composed only for the tiles a view makes; a row holds the item they are
    // made of, and today in their place for the relative day words.
    const auto itemAt = [this](int row) { return _tiles.value(row, "item").value<PlanItem>(); };
    // Runs when the role is read, so the text uses the plan's current day instead of one fixed
    // when the row was built.
    _tiles.composeRole("when", [this, itemAt](int row) -> QVariant { return whenText(itemAt(row).item()); });
    _tiles.composeRole("label", [this, itemAt](int row) -> QVariant {
        const PlanItem tile = itemAt(row);
        const Item& item = tile.item();
        return whenText(item) + QStringLiteral(": ") + _plan.describe(item) +
               QStringLiteral(" Ayrıntıları aç");
    });
    connect(&_plan, &PlanStore::changed, this, [this] { _view.changed(); });
    connect(&_plan, &PlanStore::workspaceReset, this, &SosyalViewModel::reset);
    // The connection attempt is read at each use, so on view only the screen needs telling; the
    // plan's own changes come through the rebuild above.
    connect(&_connections.viewModel(), &ConnectionFlow::changed, this, [this] {
        // Off view, the change is left to `_view`, whose rebuild composes the connection state as
        // well.
        if (_view.shown())
            _tell();
        else
            _view.changed();
    });
    // Fills the counts, the state and the rows before anything can read them.
    rebuild();
}

// Needs no error case: `setType` admits just three values, so whatever is neither "reel" nor
// "story" is "post".
ItemType SosyalViewModel::_itemType() const {
    if (_type == u"reel")
        return ItemType::reel;
    if (_type == u"story")
        return ItemType::story;
    return ItemType::post;
}

// An unknown type is ignored and the current one kept. A real change needs the full `rebuild`,
// because the grid holds only the items of the selected type.
void SosyalViewModel::setType(const QString& type) {
    if (type == _type || (type != u"post" && type != u"reel" && type != u"story"))
        return;
    _type = type;
    rebuild();
}

// The order of the tests is the priority: an existing connection hides everything else, and a
// provider that cannot be connected yet never reaches the panel or the button, even with
// `_connectOpen` set.
QString SosyalViewModel::_instagramState() const {
    if (_plan.instagram())
        return QStringLiteral("connected");
    // Here a provider the service does not list counts as under review.
    const auto card = _plan.card(QStringLiteral("instagram"));
    const auto availability = card ? card->availability : ConnectionCardAvailability::review;
    if (availability == ConnectionCardAvailability::review)
        return QStringLiteral("review");
    if (availability == ConnectionCardAvailability::soon)
        return QStringLiteral("soon");
    const ConnectionFlow& flow = _connections.viewModel();
    // An Instagram attempt that has left the idle stage shows the panel even if `openConnect` was
    // not called, so closing the panel flag alone does not hide a running attempt.
    if (_connectOpen || (flow.provider() == u"instagram" && flow.stage() != ConnectStage::idle))
        return QStringLiteral("panel");
    return QStringLiteral("button");
}

QString SosyalViewModel::_connectedLine() const {
    const auto card = _plan.instagram();
    return card ? qs(card->account.value_or(std::string())) + QStringLiteral(" bağlı") : QString();
}

// Falls back to the workspace name both without a connection and when the connected card carries
// no account.
QString SosyalViewModel::_accountName() const {
    const auto card = _plan.instagram();
    if (card && card->account)
        return qs(*card->account);
    return _plan.workspaceName();
}

QString SosyalViewModel::_website() const {
    const auto& workspace = _plan.workspace();
    return workspace && workspace->websiteUrl ? qs(*workspace->websiteUrl) : QString();
}

// Reads the counts of the last `rebuild`, not the plan itself.
QString SosyalViewModel::_plannedLine() const {
    const QString words = countWords(_posts, _reels, _stories);
    return words.isEmpty() ? QStringLiteral("Henüz planlanan paylaşım yok")
                           : QStringLiteral("Planlanan: ") + words;
}

QVariantList SosyalViewModel::_types() const {
    struct Type {
        QString value;
        QString label;
        // A reference is enough because the icons are objects of namespace scope, which outlive
        // this local table.
        const MaterialIcon& icon;
        ItemType type;
    };
    const Type all[] = {{QStringLiteral("post"), QStringLiteral("Postlar"), imageIcon, ItemType::post},
                        {QStringLiteral("reel"), QStringLiteral("Reels"), icons::playArrow, ItemType::reel},
                        {QStringLiteral("story"), QStringLiteral("Story"), storiesIcon, ItemType::story}};
    QVariantList list;
    for (const Type& t : all) {
        // The count covers the planned items of that type, whether or not it is the type on show,
        // so all three buttons can announce theirs.
        const int count = t.type == ItemType::post ? _posts : t.type == ItemType::reel ? _reels : _stories;
        list.push_back(QVariantMap{
            {QStringLiteral("value"), t.value},
            {QStringLiteral("label"), t.label},
            {QStringLiteral("icon"), t.icon.glyph()},
            {QStringLiteral("accessibleName"), t.label + QStringLiteral(", %1 planlı").arg(count)},
            {QStringLiteral("selected"), t.value == _type},
        });
    }
    return list;
}

// The plan's order is reversed for posts and reels alone. `items` is a local list of pointers, so
// reversing it leaves the plan untouched.
PlanStore::ItemRefs SosyalViewModel::shown(ItemType type) const {
    auto items = _plan.planned(type);
    if (type != ItemType::story)
        std::reverse(items.begin(), items.end());
    return items;
}

// An item without a date is treated as today's. If `diffDays` gives 2 or more the date is written
// out; 1, 0 or a negative number uses the plan's relative word. The status follows only while the
// item is not done, so a finished one shows the day alone.
QString SosyalViewModel::whenText(const Item& item) const {
    const QString today = _plan.today();
    const QString day = item.date ? qs(*item.date) : today;
    QString text = diffDays(day, today) > 1 ? fmtMedium(day) : _plan.rel(day);
    if (!item.done)
        text += QStringLiteral(" · ") + PlanStore::statusWord(item);
    return text;
}

void SosyalViewModel::rebuild() {
    _view.rebuilt();
    // The counts are reset and refilled before `_compose`, which uses them for the planned line,
    // the type buttons and the channel lines.
    _posts = _reels = _stories = 0;
    for (const Item& item : _plan.sosyalItems()) {
        // Each comparison adds 1 or 0, so an item of some other type changes none of the counts.
        _posts += item.type == ItemType::post;
        _reels += item.type == ItemType::reel;
        _stories += item.type == ItemType::story;
    }
    std::vector<RowsModel::Row> rows;
    const auto items = shown(_itemType());
    rows.reserve(items.size());
    // Stored in the "when" and "label" places of each row, so rows built on different days differ
    // even if their items are the same.
    const QString today = _plan.today();
    for (const Item* item : items)
        rows.push_back({qs(item->id), QVariant::fromValue(PlanItem(_plan.shared(*item))), today, today});
    // Composed before the grid changes: its listeners read it.
    _compose();
    _tiles.setRows(std::move(rows));
    // Comes after `setRows` because `tileCount` reads the row count when the listeners ask for it.
    Q_EMIT changed();
}

// Enough for changes that touch neither the items nor the type. `_manageOpen` is not part of
// `_state`, but its property is announced by the same signal.
void SosyalViewModel::_tell() {
    _compose();
    Q_EMIT changed();
}

void SosyalViewModel::_compose() {
    // The values are matched to the fields of State by position. The first five are all strings,
    // so swapping two would still compile and show the wrong text.
    _state = State{_instagramState(), _connectedLine(), _accountName(), _website(),
                   _plannedLine(),    _types(),         _empty(),       _channels()};
}

// The "story" flag lets QML tell the story case apart without comparing texts.
QVariantMap SosyalViewModel::_empty() const {
    if (_type == u"reel")
        return {
            {QStringLiteral("heading"), QStringLiteral("Önümüzdeki günlerde Reels planımız yok")},
            {QStringLiteral("line"), QStringLiteral("Bir Reels eklediğinizde hesabınızda burada görünür.")},
            {QStringLiteral("button"), QStringLiteral("Reels ekle")},
            {QStringLiteral("story"), false}};
    if (_type == u"story")
        return {{QStringLiteral("heading"), QStringLiteral("Önümüzdeki günlerde story planımız yok")},
                {QStringLiteral("line"),
                 QStringLiteral("Bir story eklediğinizde profil resminizin çevresinde halka belirir.")},
                {QStringLiteral("button"), QStringLiteral("Story ekle")},
                {QStringLiteral("story"), true}};
    return {{QStringLiteral("heading"), QStringLiteral("Önümüzdeki günlerde post planımız yok")},
            {QStringLiteral("line"), QStringLiteral("Bir post eklediğinizde hesabınızda burada görünür.")},
            {QStringLiteral("button"), QStringLiteral("Post ekle")},
            {QStringLiteral("story"), false}};
}

// For "youtube" with 2 reels the line ends in "planınızdan 2 Reels"; with 0 it ends in "Reels
// planlandığında". Channels fed by posts use the other count, the ones with a fixed text use
// neither, and an unknown id gives an empty string.
QString SosyalViewModel::channelLine(const QString& id, int posts, int reels) {
    const auto planned = [](int count, const QString& word, const QString& none) {
        return count == 0 ? none : QStringLiteral("planınızdan %1 ").arg(count) + word;
    };
    const QString postWhen = QStringLiteral("post planlandığında");
    const QString reelsWhen = QStringLiteral("Reels planlandığında");
    if (id == u"facebook")
        return QStringLiteral("Postlar sayfanızda; ") + planned(posts, QStringLiteral("post"), postWhen);
    if (id == u"whatsapp")
        return QStringLiteral("Müşteri mesajları ve duyurular tek yerde");
    if (id == u"youtube")
        return QStringLiteral("Reels'leriniz Shorts olarak; ") +
               planned(reels, QStringLiteral("Reels"), reelsWhen);
    if (id == u"tiktok")
        return QStringLiteral("Reels'leriniz taslak olarak; ") +
               planned(reels, QStringLiteral("Reels"), reelsWhen);
    if (id == u"pinterest")
        return QStringLiteral("Post görselleriniz pin olarak; ") +
               planned(posts, QStringLiteral("post"), postWhen);
    if (id == u"threads")
        return QStringLiteral("Kısa metinler ve görseller");
    if (id == u"linkedin")
        return QStringLiteral("Kurumsal postlar, işletme sayfanız varsa");
    return {};
}

QVariantList SosyalViewModel::_channels() const {
    const int posts = _posts;
    const int reels = _reels;
    const ConnectionFlow& flow = _connections.viewModel();
    QVariantList list;
    for (const Channel& channel : channelList()) {
        // The fallback, kept by channels that are not connectable and by connectable ones whose
        // card is absent or marked soon. This differs from `_instagramState`, where an absent card
        // means "review".
        QString action = QStringLiteral("soon");
        QString label;
        bool panel = false;
        if (channel.connectable) {
            const auto card = _plan.card(channel.id);
            // An existing connection wins over the availability, so a connected channel can still
            // be managed if its provider is under review.
            if (card && card->connectionId) {
                action = QStringLiteral("connected");
                label = QStringLiteral("Bağlı: ") + channel.name + QStringLiteral(", bağlantıyı yönet");
            } else if (card && card->availability == ConnectionCardAvailability::review) {
                action = QStringLiteral("review");
            } else if (card && card->availability != ConnectionCardAvailability::soon) {
                action = QStringLiteral("connect");
                label = QStringLiteral("Bağla: ") + channel.name;
            }
            // Either the user opened this panel or an attempt for this channel is under way.
            // `closeChannel` clears only the first condition, so the panel stays until the attempt
            // is idle again.
            panel = _openChannel == channel.id ||
                    (flow.provider() == channel.id && flow.stage() != ConnectStage::idle);
        }
        list.push_back(QVariantMap{
            {QStringLiteral("id"), channel.id},
            {QStringLiteral("name"), channel.name},
            {QStringLiteral("icon"), channel.icon.glyph()},
            {QStringLiteral("line"), channelLine(channel.id, posts, reels)},
            {QStringLiteral("action"), action},
            {QStringLiteral("actionLabel"), label},
            {QStringLiteral("panelOpen"), panel},
        });
    }
    return list;
}

QVariantMap SosyalViewModel::glyphs() {
    return {{QStringLiteral("add"), addIcon.glyph()},
            {QStringLiteral("play"), icons::playArrow.glyph()},
            {QStringLiteral("check"), icons::check.glyph()},
            {QStringLiteral("checkCircle"), icons::checkCircle.glyph()},
            {QStringLiteral("account"), accountIcon.glyph()}};
}

void SosyalViewModel::toggleManage() {
    _manageOpen = !_manageOpen;
    _tell();
}

void SosyalViewModel::openConnect() {
    _connectOpen = true;
    _tell();
}

// Closes the manage panel too, so one call returns the Instagram card to its plain state.
void SosyalViewModel::closeConnect() {
    _connectOpen = false;
    _manageOpen = false;
    _tell();
}

// A single id is held, so opening one channel replaces the one opened before.
void SosyalViewModel::toggleChannel(const QString& id) {
    _openChannel = _openChannel == id ? QString() : id;
    _tell();
}

void SosyalViewModel::closeChannel() {
    _openChannel.clear();
    _tell();
}

// Goes through `_view` and not `_tell`, since returning to posts also changes which rows the grid
// needs.
void SosyalViewModel::reset() {
    _manageOpen = false;
    _connectOpen = false;
    _openChannel.clear();
    _type = QStringLiteral("post");
    _view.changed();
}

void SosyalViewModel::refresh() {
    startTask(_plan.refresh());
}
