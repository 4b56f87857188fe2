/*
 * Runs the consent round trip against a fixed table of providers and keeps at most one connection
 * for each. authorize() stores a request and decide() consumes it, then either connects at once or
 * hands out a pending token. options() and connect() both check that token through _pending().
 * Requests and pending tokens each last fifteen minutes from their own creation, and expired ones
 * are swept when the next request is authorized. disconnect() removes the connection together with
 * the pending tokens already spent on that provider.
 */
#include "connections_state.h"

#include "auth_state.h"
#include "demo_http.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

constexpr qint64 consentLifetimeSeconds = 15 * 60;

// Built once and never changed, so the pointers findProvider() returns stay valid for the life of
// the program. The order here is also the order of the cards.
const std::vector<ProviderDemo>& providers() {
    static const std::vector<ProviderDemo> list{
        {"instagram",
         "Instagram",
         {"Hesap adını görme", "Post ve story yayınlama"},
         true,
         {{"ig_17841400000000001", "@kahveduragi.moda"}, {"ig_17841400000000002", "@kahveduragi.kadikoy"}}},
        {"facebook",
         "Facebook Sayfası",
         {"Yönettiğiniz sayfaları görme", "Sayfa postlarını yayınlama"},
         true,
         {{"fb_104200000000001", "Kahve Durağı Moda"}}},
        {"whatsapp",
         "WhatsApp Business",
         {"WhatsApp Business hesabını yönetme", "Mesaj şablonları gönderme", "Gelen mesajlara yanıt verme"},
         true,
         {{"wa_905320000001", "+90 532 000 00 01"}}},
        {"canva",
         "Canva",
         {"Tasarımları görme ve oluşturma", "Marka kitine erişme", "Tasarımları dışa aktarma"},
         false,
         {{"cv_team_1", "Kahve Durağı ekibi"}}},
    };
    return list;
}

QDateTime now() {
    return QDateTime::currentDateTimeUtc();
}

} // namespace

const ProviderDemo* findProvider(const QString& id) {
    for (const ProviderDemo& provider : providers()) {
        if (provider.id == id)
            return &provider;
    }
    return nullptr;
}

std::vector<ConnectionCard> ConnectionsState::cards() const {
    std::vector<ConnectionCard> list;
    for (const ProviderDemo& provider : providers()) {
        const auto found = _connections.find(provider.id);
        if (found != _connections.end()) {
            list.push_back(found->second);
            continue;
        }
        // A provider without a connection still gets a card, holding just its name and
        // availability, so the list has one card for each provider in the table.
        ConnectionCard card{};
        card.provider = wire::fromWire<ConnectionCardProvider>(provider.id.toStdString());
        card.availability = ConnectionCardAvailability::available;
        list.push_back(card);
    }
    return list;
}

QString ConnectionsState::authorize(const QString& provider) {
    if (!findProvider(provider))
        throw ApiError(QStringLiteral("not_found"));
    const QDateTime instant = now();
    // In this map the value is a pair of provider and expiry, so second.second is the time.
    std::erase_if(_requests, [&](const auto& entry) { return entry.second.second < instant; });
    std::erase_if(_pendings, [&](const auto& entry) { return entry.second.expires < instant; });
    const QString requestId = AuthState::randomToken();
    _requests[requestId] = {provider, now().addSecs(consentLifetimeSeconds)};
    return requestId;
}

// The outcome is returned rather than thrown, because the consent page has to word a link for each
// case.
ConnectionsState::Outcome ConnectionsState::decide(const QString& requestId, bool allowed) {
    const auto request = _requests.find(requestId);
    if (request == _requests.end() || request->second.second < now())
        return {
            // An expired request still names its provider; an unknown one can only give an empty
            // string.
            request == _requests.end() ? QString() : request->second.first, QStringLiteral("gecersiz"), {}};
    const QString providerId = request->second.first;
    // Removed before the answer is looked at, so refusing uses up the request just as allowing
    // does.
    _requests.erase(request);
    if (!allowed)
        return {providerId, QStringLiteral("iptal"), {}};
    // The pointer can't be null: authorize() stores only providers found in the table, and the
    // table doesn't change.
    const ProviderDemo& provider = *findProvider(providerId);
    if (!provider.needsChoice) {
        // Without a choice the first option is taken, so a provider with needsChoice false needs
        // at least one option in the table.
        _connected(provider, provider.options.front().label);
        return {providerId, QStringLiteral("baglandi"), {}};
    }
    const QString token = AuthState::randomToken();
    _pendings[token.toLatin1()] = {providerId, now().addSecs(consentLifetimeSeconds), std::nullopt};
    return {providerId, QStringLiteral("sec"), token};
}

// The reference points into _pendings and is valid until that entry is erased. Callers get an
// exception rather than an empty result when the token doesn't hold.
const ConnectionsState::Pending& ConnectionsState::_pending(const QString& provider,
                                                            const QByteArray& token) const {
    if (token.isEmpty())
        throw ApiError(QStringLiteral("bad_request"));
    const auto found = _pendings.find(token);
    // The token must belong to the provider in the call: one granted for facebook gives
    // invalid_reference when used for instagram.
    if (found == _pendings.end() || found->second.provider != provider || found->second.expires < now())
        throw ApiError(QStringLiteral("invalid_reference"));
    return found->second;
}

std::vector<PickOption> ConnectionsState::options(const QString& provider, const QByteArray& pending) const {
    // Called only for its checks. The token isn't spent, so the options can be fetched repeatedly
    // before connecting.
    _pending(provider, pending);
    return findProvider(provider)->options;
}

ConnectionCard ConnectionsState::connect(const QString& provider, const QByteArray& pending,
                                         const std::string& optionId) {
    // The token is checked before the option, so a bad token is reported even when the option is
    // wrong as well.
    const Pending& found = _pending(provider, pending);
    const ProviderDemo& info = *findProvider(provider);
    const auto option = std::find_if(info.options.begin(), info.options.end(),
                                     [&](const PickOption& candidate) { return candidate.id == optionId; });
    if (option == info.options.end())
        throw ApiError(QStringLiteral("invalid_input"));
    if (found.usedFor) {
        // A repeat of the finished connect is the same action; another choice, or a repeat after the
        // connection was ended, needs a new consent.
        const auto connection = _connections.find(provider);
        if (*found.usedFor != optionId || connection == _connections.end())
            throw ApiError(QStringLiteral("invalid_reference"));
        return connection->second;
    }
    // This is the entry `found` refers to, reached again through the map because _pending()
    // returns it as const. The entry is kept, marked with its option, so that a repeated connect
    // can be recognised above.
    _pendings.at(pending).usedFor = optionId;
    return _connected(info, option->label);
}

ConnectionCard ConnectionsState::_connected(const ProviderDemo& provider, const std::string& account) {
    ConnectionCard card{};
    card.provider = wire::fromWire<ConnectionCardProvider>(provider.id.toStdString());
    card.availability = ConnectionCardAvailability::available;
    // The counter only goes up, so reconnecting a provider replaces its card under a new id, for
    // example con_1 and later con_2.
    card.connectionId = "con_" + std::to_string(_nextConnection++);
    card.account = account;
    card.status = ConnectionCardStatus::active;
    card.connectedAt = now().toString(Qt::ISODate).toStdString();
    _connections[provider.id] = card;
    return card;
}

void ConnectionsState::disconnect(const QString& provider) {
    if (!findProvider(provider))
        throw ApiError(QStringLiteral("not_found"));
    _connections.erase(provider);
    // A consent spent on the ended connection cannot stand for a later one.
    std::erase_if(_pendings, [&](const auto& entry) {
        // Pending tokens not yet used are kept, so a consent still in progress can be finished
        // after the disconnect.
        return entry.second.provider == provider && entry.second.usedFor.has_value();
    });
}

// The key is the provider's wire name, the same text as the table's id, which is how cards() finds
// the entry. The connection counter isn't touched.
void ConnectionsState::put(const ConnectionCard& card) {
    _connections[QString::fromStdString(std::string(wire::wire(card.provider)))] = card;
}
