#pragma once

#include "contract/account_models.h"
#include "services/api_client.h"
#include "services/external_browser.h"

#include <optional>
#include <vector>

// Typed access to the connection routes. Carries the pending-connection token of a connection
// link and sends it with the two requests that complete a connection.
class ConnectionsRepository {
public:
    ConnectionsRepository(ApiClient& client, ExternalBrowser& browser);

    QCoro::Task<std::vector<ConnectionCard>> cards(QString ws);
    QCoro::Task<std::vector<PickOption>> options(QString ws, QString provider);
    // Opens the provider's consent page in the system browser; false when it could not be opened.
    QCoro::Task<bool> authorize(QString ws, QString provider);
    QCoro::Task<> connect(QString ws, QString provider, QString optionId);
    QCoro::Task<> disconnect(QString ws, QString provider);

    // Set by the connection flow when a connection link asks for a choice.
    std::optional<QString> pending;

private:
    HeaderValues _pendingHeader() const;

    ApiClient& _client;
    ExternalBrowser& _browser;
};
