#pragma once

// Finds the contract route of a request, applies the test controls and the route's access kind,
// and hands the call to its handler. Failures leave as the error envelope.

#include "contract/routes.h"
#include "demo_http.h"
#include "demo_world.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>

struct ApiCall {
    const DemoRequest& request;
    std::map<QString, QString> params; // the path placeholders, decoded
    QString userId;                    // empty on public routes
    QString bearer;                    // the token as sent, when there was one

    QString param(const char* name) const { return params.at(QString::fromLatin1(name)); }
};

using RouteHandler = std::function<DemoResponse(const ApiCall&)>;
using RouteHandlers = std::map<std::string_view, RouteHandler>;

void addAuthRoutes(RouteHandlers& handlers, DemoWorld& world);
void addAccountRoutes(RouteHandlers& handlers, DemoWorld& world);
void addPlanRoutes(RouteHandlers& handlers, DemoWorld& world);
void addConnectionRoutes(RouteHandlers& handlers, DemoWorld& world);

class ApiDispatch {
public:
    explicit ApiDispatch(DemoWorld& world);

    // The answer, or nothing when no contract route has this path.
    std::optional<DemoResponse> handle(const DemoRequest& request);

private:
    DemoResponse _call(const ApiRoute& route, ApiCall& call);

    DemoWorld& _world;
    RouteHandlers _handlers;
};

// A record's JSON answer.
template <wire::Record R> DemoResponse recordAnswer(const R& record, int status = 200) {
    return DemoResponse::json(status, wire::toJson(record));
}
