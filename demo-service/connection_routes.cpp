// The connection routes; the consent stand-in pages live with the other web pages.

#include "api_dispatch.h"

#include <QUrl>

// The lambdas capture the world's own ConnectionsState through this reference, not the local name,
// so they stay valid after the function returns for as long as the world exists.
void addConnectionRoutes(RouteHandlers& handlers, DemoWorld& world) {
    ConnectionsState& connections = world.connections;

    handlers["connections.list"] = [&connections](const ApiCall&) {
        return recordAnswer(ConnectionCardList{connections.cards()});
    };

    handlers["connections.authorize"] = [&connections, &world](const ApiCall& call) {
        const OrderedJson body = jsonBody(call.request);
        const auto client = optionalText(body, "client");
        // The client must be named, but the value is not used in building the address.
        if (!client || client->empty())
            throw ApiError(QStringLiteral("invalid_input"));
        const QString provider = call.param("provider");
        // authorize() throws not_found for an unknown provider, so only an id from the provider
        // table reaches the path below.
        const QString request = connections.authorize(provider);
        const QString url = world.origin + QStringLiteral("/baglan/") + provider + QStringLiteral("?istek=") +
                            QString::fromLatin1(QUrl::toPercentEncoding(request));
        return recordAnswer(AuthorizeResult{url.toStdString()});
    };

    handlers["connections.options"] = [&connections](const ApiCall& call) {
        return recordAnswer(PickOptionList{
            connections.options(call.param("provider"), call.request.header("x-connection-pending"))});
    };

    handlers["connections.connect"] = [&connections](const ApiCall& call) {
        const OrderedJson body = jsonBody(call.request);
        const auto option = optionalText(body, "optionId");
        // Only a missing option is refused here. An empty one goes on to connect(), where it
        // matches no option and gives the same invalid_input.
        if (!option)
            throw ApiError(QStringLiteral("invalid_input"));
        return recordAnswer(connections.connect(call.param("provider"),
                                                call.request.header("x-connection-pending"), *option));
    };

    handlers["connections.disconnect"] = [&connections](const ApiCall& call) {
        // A known provider without a connection also gets the 204; only an unknown one fails.
        connections.disconnect(call.param("provider"));
        return DemoResponse::noContent();
    };
}
