/*
 * Lets a test steer and inspect a running demo service by posting to paths under /_demo/.
 * handleControl() decides whether a request is meant for it, checks the caller, and passes the
 * rest of the path to control() as the action name. Actions that change something alter the shared
 * DemoWorld and answer 204, while those that inspect it answer 200 with JSON. Errors are thrown as
 * ApiError at any depth and turned into a response in handleControl(). writeControlToken() puts a
 * token into a file that only its owner can read.
 */
#include "control_route.h"

#include <QFile>

namespace {

// The fallback covers only an absent key. A value that is present must be a whole number of zero
// or more, so null, 1.5 and -1 all give invalid_input.
std::int64_t integerOf(const OrderedJson& body, const char* key, std::int64_t fallback) {
    const auto found = body.find(key);
    if (found == body.end())
        return fallback;
    if (!found->is_number_integer() || found->get<std::int64_t>() < 0)
        throw ApiError(QStringLiteral("invalid_input"));
    return found->get<std::int64_t>();
}

QString requiredText(const OrderedJson& body, const char* key) {
    const auto value = optionalText(body, key);
    if (!value || value->empty())
        throw ApiError(QStringLiteral("invalid_input"));
    return QString::fromStdString(*value);
}

DemoResponse control(const QString& action, const DemoRequest& request, DemoWorld& world) {
    // An empty or blank body counts as an empty object, so actions without parameters can be
    // posted with no body at all.
    const OrderedJson body = request.body.trimmed().isEmpty() ? OrderedJson::object() : jsonBody(request);
    if (action == QLatin1String("latency")) {
        world.controls.latency = std::chrono::milliseconds(integerOf(body, "ms", 0));
    } else if (action == QLatin1String("fail")) {
        // Failures are queued, so several can be set up one after another. Route and code are
        // required; count defaults to 1 and status to 0.
        world.controls.failures.push_back({requiredText(body, "route"), requiredText(body, "code"),
                                           static_cast<int>(integerOf(body, "status", 0)),
                                           static_cast<int>(integerOf(body, "count", 1))});
    } else if (action == QLatin1String("stall")) {
        world.controls.stalls.push_back(
            {requiredText(body, "route"), static_cast<int>(integerOf(body, "count", 1))});
    } else if (action == QLatin1String("throw")) {
        world.controls.throws.push_back(
            {requiredText(body, "route"), static_cast<int>(integerOf(body, "count", 1))});
    } else if (action == QLatin1String("expire-access")) {
        world.auth.expireAccessTokens();
    } else if (action == QLatin1String("access-lifetime")) {
        const auto seconds = integerOf(body, "seconds", 0);
        // The fallback of 0 falls below this limit, which makes "seconds" a required value.
        if (seconds < 1)
            throw ApiError(QStringLiteral("invalid_input"));
        // Applies to tokens issued from now on; those already issued keep the expiry stored with
        // them.
        world.auth.setAccessLifetime(std::chrono::seconds(seconds));
    } else if (action == QLatin1String("invite-only")) {
        const auto on = body.find("on");
        // The value has to be a real boolean: a missing key, 1 or "true" is refused instead of
        // being read as on or off.
        if (on == body.end() || !on->is_boolean())
            throw ApiError(QStringLiteral("invalid_input"));
        world.controls.inviteOnly = on->get<bool>();
    } else if (action == QLatin1String("reset")) {
        // The user is optional, and without one the world is seeded again with the options it has.
        // An unknown name throws before anything is changed, so a refused reset leaves the world
        // as it was.
        if (const auto user = optionalText(body, "user")) {
            const auto starting = startingUserNamed(QString::fromStdString(*user));
            if (!starting)
                throw ApiError(QStringLiteral("invalid_input"));
            world.options.user = *starting;
        }
        world.seed();
    } else if (action == QLatin1String("calls")) {
        OrderedJson calls = OrderedJson::object();
        for (const auto& [route, count] : world.controls.calls)
            calls[route.toStdString()] = count;
        return DemoResponse::json(200, calls);
    } else if (action == QLatin1String("secrets")) {
        OrderedJson values = OrderedJson::array();
        for (const QString& secret : world.auth.secretsSeen())
            values.push_back(secret.toStdString());
        return DemoResponse::json(200, OrderedJson{{"values", values}});
    } else if (action == QLatin1String("connections")) {
        return DemoResponse::json(200, wire::toJson(ConnectionCardList{world.connections.cards()}));
    } else if (action == QLatin1String("web-sessions")) {
        return DemoResponse::json(200, OrderedJson{{"open", world.auth.openWebSessions()}});
    } else {
        throw ApiError(QStringLiteral("not_found"));
    }
    return DemoResponse::noContent();
}

} // namespace

std::optional<DemoResponse> handleControl(const DemoRequest& request, DemoWorld& world) {
    static const QString prefix = QStringLiteral("/_demo/");
    // An empty result means the path isn't a control path and the caller should go on routing it.
    // Anything under the prefix gets an answer here, an unknown action included.
    if (!request.path.startsWith(prefix))
        return std::nullopt;
    try {
        // The method is looked at last, so a caller without the token gets 403 whatever method it
        // used.
        if (!request.fromLoopback)
            throw ApiError(QStringLiteral("forbidden_origin"));
        // Any web page can post to loopback, but a custom header needs a preflight this service never
        // grants, and the token is known only to whoever started the service.
        if (request.header("x-demo-token") != world.controlToken.toLatin1())
            throw ApiError(QStringLiteral("forbidden"), 403);
        if (request.method != "POST")
            throw ApiError(QStringLiteral("bad_request"), 405);
        // What follows the prefix is the action: "/_demo/latency" gives "latency".
        return control(request.path.mid(prefix.size()), request, world);
    } catch (const ApiError& error) {
        return DemoResponse::error(error.code, error.status);
    }
}

// Returns true only when the whole line was written and flushed, so the caller can tell whether
// the file is ready to be read.
bool writeControlToken(const QString& path, const QString& token) {
    // Made new, so the file has the owner-only mode from its first byte on (never that of an old
    // file, nor one that another user put in the way).
    QFile::remove(path);
    QFile file(path);
    // NewOnly makes the open fail if a file has appeared at this path since the removal, rather
    // than writing the token into it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    const QByteArray line = token.toLatin1() + '\n';
    return file.write(line) == line.size() && file.flush();
}
