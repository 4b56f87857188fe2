/*
 * Builds one request per call and sends it through the client. A connection starts with authorize,
 * which asks the service for an address and opens it in the browser. While `pending` holds a
 * token, options and connect carry it as a header, and a connect that succeeds forgets it.
 */
#include "connections_repository.h"

#include "services/safe_address.h"

namespace {

PathValues providerPath(const QString& ws, const QString& provider) {
    return {{QStringLiteral("ws"), ws}, {QStringLiteral("provider"), provider}};
}

} // namespace

ConnectionsRepository::ConnectionsRepository(ApiClient& client, ExternalBrowser& browser)
    : _client(client)
    , _browser(browser) {}

// With no token, or one that fails the check, the result is empty and the request still goes out,
// just without this header.
HeaderValues ConnectionsRepository::_pendingHeader() const {
    // The token came in a link from outside: only plain token characters may become a header.
    if (!pending || !isPlainToken(*pending))
        return {};
    return {{"X-Connection-Pending", pending->toUtf8()}};
}

QCoro::Task<std::vector<ConnectionCard>> ConnectionsRepository::cards(QString ws) {
    ApiRequest request{.path = {{QStringLiteral("ws"), ws}}};
    const auto list = co_await _client.call<ConnectionCardList>(routes::connectionsList, std::move(request));
    co_return list.data;
}

QCoro::Task<std::vector<PickOption>> ConnectionsRepository::options(QString ws, QString provider) {
    ApiRequest request{.path = providerPath(ws, provider), .headers = _pendingHeader()};
    const auto list = co_await _client.call<PickOptionList>(routes::connectionsOptions, std::move(request));
    co_return list.options;
}

QCoro::Task<bool> ConnectionsRepository::authorize(QString ws, QString provider) {
    ApiRequest request{.path = providerPath(ws, provider), .body = wire::toJson(AuthorizeBody{})};
    const auto result =
        co_await _client.call<AuthorizeResult>(routes::connectionsAuthorize, std::move(request));
    // Only a browser failure becomes false. The request above stands outside the try, so an
    // ApiFailure from it reaches the caller.
    try {
        co_return co_await _browser.open(QUrl(QString::fromStdString(result.authorizeUrl)));
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<> ConnectionsRepository::connect(QString ws, QString provider, QString optionId) {
    ApiRequest request{.path = providerPath(ws, provider),
                       .body = wire::toJson(ConnectBody{optionId.toStdString()}),
                       .headers = _pendingHeader()};
    co_await _client.send(routes::connectionsConnect, std::move(request));
    // Reached only when the send did not throw, so a failed attempt keeps the token for the next
    // one. Reading the options leaves it in place too, because connect still needs it.
    pending.reset();
}

QCoro::Task<> ConnectionsRepository::disconnect(QString ws, QString provider) {
    ApiRequest request{.path = providerPath(ws, provider)};
    co_await _client.send(routes::connectionsDisconnect, std::move(request));
}
