/*
 * Composes for each provider of the catalogue one map with all that its card and its panel show,
 * from the plan's connection cards and the single connection attempt the flow holds. Nothing is
 * cached: every read computes the texts anew, and the signals of the flow and of the plan are both
 * passed on as `changed` so that QML reads again. The list and the single entry both come from
 * `_entry`, which keeps a card and its panel in agreement. The controls look up the id they are
 * given and start a task on the flow; an id outside the catalogue does nothing.
 */
#include "connections_model.h"
#include "ui/core/icons.h"

#include "ui/core/widgets/platform_icon.h"
#include "util/start_task.h"

#include <algorithm>

namespace {

QString availabilityWord(const ConnectionCard* card) {
    // The accounts screen counts a provider the service does not list as coming later.
    if (!card)
        return QStringLiteral("soon");
    switch (card->availability) {
    case ConnectionCardAvailability::available:
        return QStringLiteral("available");
    case ConnectionCardAvailability::review:
        return QStringLiteral("review");
    case ConnectionCardAvailability::soon:
        return QStringLiteral("soon");
    // An availability without a word of its own counts as available, so the card still offers to
    // connect.
    case ConnectionCardAvailability::unknown:
        break;
    }
    return QStringLiteral("available");
}

const MaterialIcon backIcon{QStringLiteral("arrow_back"), 0xe5c4};

} // namespace

ConnectionsModel::ConnectionsModel(ConnectionFlow& connect)
    : _connect(connect) {
    QObject::connect(&_connect, &ConnectionFlow::changed, this, &ConnectionsModel::changed);
    QObject::connect(&_connect.plan(), &PlanStore::changed, this, &ConnectionsModel::changed);
}

QString ConnectionsModel::intro() const {
    const auto& workspace = _connect.plan().workspace();
    // Until the plan has a workspace, the general text is shown.
    if (workspace && workspace->businessRole == WorkspaceBusinessRole::agency)
        return QStringLiteral("Hesapları çoğu zaman müşteriniz bağlar. Ona davet bağlantısı gönderin. Hesap "
                              "sizdeyse buradan bağlayın.");
    return QStringLiteral(
        "Quorvanel Radari Devid bu hesaplarda sizin adınıza yayın yapar. Hepsini şimdi bağlamanız gerekmez.");
}

QString ConnectionsModel::footer() const {
    // Every connection of the workspace counts, also those of providers this screen does not list.
    const auto& cards = _connect.plan().cards();
    // A card counts by its connection id and not by its status, so an account whose permission
    // must be renewed is still counted.
    const auto connected = std::count_if(
        cards.begin(), cards.end(), [](const ConnectionCard& card) { return card.connectionId.has_value(); });
    return QStringLiteral("Bağlı hesap: %1 (toplam %2)").arg(connected).arg(providerCatalogue().size());
}

QVariantList ConnectionsModel::providers() const {
    QVariantList list;
    // The catalogue gives the entries and their order, so a provider without a card in the plan is
    // listed too.
    for (const ProviderInfo& info : providerCatalogue())
        list.push_back(_entry(info));
    return list;
}

QStringList ConnectionsModel::ids() {
    QStringList list;
    for (const ProviderInfo& info : providerCatalogue())
        list << info.id;
    return list;
}

QVariantMap ConnectionsModel::provider(const QString& id) const {
    const ProviderInfo* info = findProviderInfo(id);
    return info ? _entry(*info) : QVariantMap();
}

QVariantMap ConnectionsModel::_entry(const ProviderInfo& info) const {
    const PlanStore& plan = _connect.plan();
    // Null when the plan has no card for this provider; every use below checks for it.
    const auto card = plan.card(info.id);
    // This and `reauth` are read from different fields and can both be true: the connection
    // exists, but its permission has to be given again.
    const bool connected = card && card->connectionId;
    const bool reauth = card && card->status == ConnectionCardStatus::needsReauth;
    const QString account = card && card->account ? QString::fromStdString(*card->account) : QString();
    const QString availability = availabilityWord(card);
    // The flow knows one provider at a time. Every other provider reads as idle, whatever stage
    // the attempt has reached.
    const bool mine = _connect.provider() == info.id;
    const ConnectStage stage = mine ? _connect.stage() : ConnectStage::idle;
    const bool choosing = stage == ConnectStage::pickLoading || stage == ConnectStage::pick;
    const bool agency = plan.workspace() && plan.workspace()->businessRole == WorkspaceBusinessRole::agency;

    QString status;
    if (reauth)
        status = QStringLiteral("Yeniden bağlanmanız gerekiyor · ") + account;
    else if (connected)
        status = QStringLiteral("✓ Bağlı · ") + account;
    else
        status = QStringLiteral("Bağlı değil");

    // The card's one action, the first that applies.
    QString action;
    // An existing connection skips the first two cases, so it can still be removed when its
    // provider is marked "soon". A connection that needs a new permission is offered "connect"
    // again, unless the user is just choosing an option; then the card has no action, as the
    // choice is made in the panel.
    if (!connected && availability == u"soon")
        action = QStringLiteral("soon");
    else if (!connected && availability == u"review")
        action = QStringLiteral("review");
    else if (choosing)
        action = QStringLiteral("none");
    else if (connected && !reauth)
        action = QStringLiteral("remove");
    else
        action = QStringLiteral("connect");

    // What the panel shows.
    QString panel;
    // A connection that needs a new permission does not stop here but goes through the same steps
    // as a first one: "prepare" when idle, "busy" while loading or connecting, "pick" when there
    // are options to choose from.
    if (connected && !reauth)
        panel = QStringLiteral("connected");
    else if (stage == ConnectStage::pick)
        panel = QStringLiteral("pick");
    else if (stage == ConnectStage::pickLoading || stage == ConnectStage::connecting)
        panel = QStringLiteral("busy");
    else
        panel = QStringLiteral("prepare");

    QVariantList options;
    // The options belong to the attempt under way, so the other providers get an empty list.
    if (mine) {
        for (const PickOption& option : _connect.options())
            options.push_back(QVariantMap{{QStringLiteral("id"), QString::fromStdString(option.id)},
                                          {QStringLiteral("label"), QString::fromStdString(option.label)}});
    }

    // Some keys only make sense together. "availability" is "soon" both for a card that says so
    // and for a missing card, and "hasCard" tells the two apart. "invite" is for agencies alone,
    // while the provider is not connected and is open or under review. "continueEnabled" is false
    // from the moment this provider's attempt leaves idle, and the label then changes to say that
    // it is connecting.
    return {
        {QStringLiteral("id"), info.id},
        {QStringLiteral("name"), info.name},
        {QStringLiteral("does"), info.does},
        {QStringLiteral("needs"), info.needs},
        {QStringLiteral("icon"), platformIcon(info.id).glyph()},
        {QStringLiteral("hasCard"), card != nullptr},
        {QStringLiteral("availability"), availability},
        {QStringLiteral("connected"), connected},
        {QStringLiteral("reauth"), reauth},
        {QStringLiteral("positive"), connected && !reauth},
        {QStringLiteral("account"), account},
        {QStringLiteral("status"), status},
        {QStringLiteral("action"), action},
        {QStringLiteral("connectLabel"), QStringLiteral("Bağla: ") + info.name},
        {QStringLiteral("removeLabel"), QStringLiteral("Bağlantıyı kaldır: ") + info.name},
        {QStringLiteral("choosing"), choosing},
        {QStringLiteral("invite"), agency && !connected && availability != u"soon"},
        {QStringLiteral("stage"), stageName(stage)},
        {QStringLiteral("active"), mine && _connect.stage() != ConnectStage::idle},
        {QStringLiteral("panel"), panel},
        {QStringLiteral("pickTitle"), info.pickTitle.value_or(QString())},
        {QStringLiteral("noOptions"), info.noOptions.value_or(QString())},
        {QStringLiteral("options"), options},
        {QStringLiteral("groupName"), info.name + QStringLiteral(" bağlantısı")},
        {QStringLiteral("reauthText"),
         reauth ? QStringLiteral("Bu hesabın izni artık geçerli değil. Yeniden bağlayana kadar paylaşım "
                                 "yapılamaz; planınız yerinde kalır.")
                : QString()},
        {QStringLiteral("permissionsTitle"), info.name + QStringLiteral(" izin ister")},
        {QStringLiteral("permissions"), info.permissions},
        {QStringLiteral("choiceLine"),
         info.pickTitle ? *info.pickTitle + QStringLiteral("; birden fazlası varsa birini seçersiniz.")
                        : QString()},
        {QStringLiteral("continueLabel"), stage == ConnectStage::idle
                                              ? info.name + QStringLiteral(" ile devam et")
                                              : QStringLiteral("Bağlanıyor…")},
        {QStringLiteral("continueEnabled"), stage == ConnectStage::idle},
    };
}

QVariantMap ConnectionsModel::glyphs() {
    return {{QStringLiteral("check"), icons::check.glyph()},
            {QStringLiteral("checkCircle"), icons::checkCircle.glyph()},
            {QStringLiteral("warning"), icons::warning.glyph()},
            {QStringLiteral("back"), backIcon.glyph()}};
}

void ConnectionsModel::start(const QString& id) {
    if (const ProviderInfo* info = findProviderInfo(id))
        startTask(_connect.start(*info));
}

void ConnectionsModel::finish(const QString& id, const QString& optionId) {
    const ProviderInfo* info = findProviderInfo(id);
    if (!info)
        return;
    // The choice is looked up among the options the flow has now, so one that has meanwhile gone
    // from the list starts nothing.
    for (const PickOption& option : _connect.options()) {
        if (QString::fromStdString(option.id) == optionId) {
            startTask(_connect.finish(*info, option));
            // Leaves the loop at once, as the started task may change the list being walked.
            return;
        }
    }
}

void ConnectionsModel::remove(const QString& id) {
    // Passes the catalogue entry on without checking for a connection, so the caller offers this
    // only where the card's action is "remove".
    if (const ProviderInfo* info = findProviderInfo(id))
        startTask(_connect.disconnect(*info));
}
