/*
 * Turns a request into an answer by trying the contract's routes in table order until both path
 * and method fit. The handlers are registered once, at construction, under their route names. For
 * a fitting route the call is counted, put through the test controls and the access checks, and
 * then given to its handler. An ApiError thrown on the way becomes an error response, while the
 * deliberate logic_error leaves through the caller. The world is held by reference and must
 * outlive the dispatcher.
 */
#include "api_dispatch.h"

#include <QUrl>
#include <stdexcept>

namespace {

// The placeholders of `route` when `path` fits its template.
std::optional<std::map<QString, QString>> matchPath(std::string_view pattern, const QString& path) {
    const QStringList wanted =
        QString::fromUtf8(pattern.data(), static_cast<qsizetype>(pattern.size())).split(QLatin1Char('/'));
    const QStringList given = path.split(QLatin1Char('/'));
    if (wanted.size() != given.size())
        return std::nullopt;
    std::map<QString, QString> params;
    // Decoding comes after the split: "/x/{ws}" against "/x/a%2Fb" has equal segment counts and
    // gives ws = "a/b".
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        const QString& part = wanted[i];
        if (part.startsWith(QLatin1Char('{')) && part.endsWith(QLatin1Char('}'))) {
            if (given[i].isEmpty())
                return std::nullopt;
            params[part.mid(1, part.size() - 2)] = QUrl::fromPercentEncoding(given[i].toUtf8());
        } else if (part != given[i]) {
            return std::nullopt;
        }
    }
    return params;
}

QString nameOf(const ApiRoute& route) {
    return QString::fromUtf8(route.name.data(), static_cast<qsizetype>(route.name.size()));
}

QString bearerOf(const DemoRequest& request) {
    const QByteArray header = request.header("authorization");
    // The match is case-sensitive and includes the space; 7 is its length. Other schemes or no
    // header give an empty token.
    if (!header.startsWith("Bearer "))
        return {};
    return QString::fromLatin1(header.mid(7).trimmed());
}

} // namespace

ApiDispatch::ApiDispatch(DemoWorld& world)
    : _world(world) {
    addAuthRoutes(_handlers, world);
    addAccountRoutes(_handlers, world);
    addPlanRoutes(_handlers, world);
    addConnectionRoutes(_handlers, world);
}

std::optional<DemoResponse> ApiDispatch::handle(const DemoRequest& request) {
    // The raw path keeps "%2F" inside a segment, so a value can never add segments.
    bool pathKnown = false;
    for (const ApiRoute& route : routes::all) {
        auto params = matchPath(route.path, request.path);
        if (!params)
            continue;
        // The search goes on after a wrong method, as another route may share the path. Only when
        // none fits does this flag turn "no such route" into a 405.
        pathKnown = true;
        if (request.method !=
            QByteArrayView(route.method.data(), static_cast<qsizetype>(route.method.size())))
            continue;
        ApiCall call{request, std::move(*params), {}, {}};
        try {
            return _call(route, call);
        } catch (const ApiError& error) {
            return DemoResponse::error(error.code, error.status);
        }
    }
    if (pathKnown)
        return DemoResponse::error(QStringLiteral("bad_request"), 405);
    return std::nullopt;
}

DemoResponse ApiDispatch::_call(const ApiRoute& route, ApiCall& call) {
    const QString name = nameOf(route);
    // Counted before the controls act, so stalled and failed calls are included.
    ++_world.controls.calls[name];
    if (_world.controls.takeStall(name))
        return DemoResponse::stalled();
    if (_world.controls.takeThrow(name))
        throw std::logic_error("fault thrown by the test controls");
    // A status of 0 in the planned failure means the usual status for its code.
    if (const auto failure = _world.controls.takeFailure(name))
        throw ApiError(failure->code, failure->status ? failure->status : statusForCode(failure->code));

    call.bearer = bearerOf(call.request);
    // A member route passes the session checks first, then the workspace check below. On other
    // routes the token is kept but not checked, and `userId` stays empty.
    if (route.auth == "session" || route.auth == "member") {
        const auto user = _world.auth.userForAccess(call.bearer);
        if (!user)
            throw ApiError(QStringLiteral("not_authenticated"));
        if (_world.controls.inviteOnly)
            throw ApiError(QStringLiteral("invite_only"));
        call.userId = *user;
    }
    if (route.auth == "member") {
        // Another business's workspace is answered as if it did not exist.
        const auto& account = _world.account;
        if (!account.workspaceListed || call.param("ws").toStdString() != account.workspace.id)
            throw ApiError(QStringLiteral("not_found"));
    }
    const auto handler = _handlers.find(route.name);
    if (handler == _handlers.end())
        throw ApiError(QStringLiteral("internal"));
    return handler->second(call);
}
