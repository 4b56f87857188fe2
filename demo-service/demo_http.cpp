/*
 * Turns raw request parts into checked values and builds the answers in their few shapes. jsonBody
 * and optionalText refuse bad input by throwing ApiError, which carries a code and the HTTP status
 * looked up from a table; DemoRoutes::answer catches it and has DemoResponse::error make the
 * envelope. The builders, apart from the stalled one, go through bytes, so status, type and body
 * are set together. Nothing here touches a socket.
 */
#include "demo_http.h"

#include <QRandomGenerator>
#include <algorithm>
#include <map>

// The first header of that name wins; a repeated one is not looked at.
QByteArray DemoRequest::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Searches every Cookie header, not just the first, and returns the first pair of this name.
// Unlike header names, the cookie name must match in case. Cutting at the first equals sign keeps
// later ones in the value: "sid=ab==" gives "ab==" for sid.
std::optional<QByteArray> DemoRequest::cookie(QByteArrayView name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare("cookie", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& part : value.split(';')) {
            const QByteArray pair = part.trimmed();
            const auto equals = pair.indexOf('=');
            // An equals sign at index 0 means a pair without a name, which is skipped. "sid="
            // still counts and gives an empty value, distinct from the nullopt of an absent
            // cookie.
            if (equals > 0 && pair.left(equals) == name)
                return pair.mid(equals + 1);
        }
    }
    return std::nullopt;
}

DemoResponse DemoResponse::bytes(int status, QByteArray contentType, QByteArray body) {
    DemoResponse response;
    response.status = status;
    response.contentType = std::move(contentType);
    response.body = std::move(body);
    return response;
}

DemoResponse DemoResponse::json(int status, const OrderedJson& body) {
    return bytes(status, "application/json; charset=utf-8", QByteArray::fromStdString(body.dump()));
}

DemoResponse DemoResponse::noContent() {
    // The empty type makes the server leave out the Content-Type header.
    return bytes(204, {}, {});
}

DemoResponse DemoResponse::html(int status, QByteArray page) {
    return bytes(status, "text/html; charset=utf-8", std::move(page));
}

DemoResponse DemoResponse::redirect(const QByteArray& location) {
    DemoResponse response = bytes(302, {}, {});
    // no-store keeps caches from replaying the redirect, so each visit asks the service again.
    response.headers = {{"Location", location}, {"Cache-Control", "no-store"}};
    return response;
}

DemoResponse DemoResponse::stalled() {
    DemoResponse response;
    response.stall = true;
    return response;
}

DemoResponse DemoResponse::error(const QString& code, int status) {
    // A request id lets a user quote a failure without quoting anything secret.
    const QString requestId =
        QStringLiteral("req_%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    OrderedJson envelope;
    envelope["error"]["code"] = code.toStdString();
    envelope["error"]["requestId"] = requestId.toStdString();
    return json(status, envelope);
}

namespace {

const std::map<QString, int>& statuses() {
    static const std::map<QString, int> table{
        {"bad_request", 400},
        {"idempotency_key_required", 400},
        {"not_authenticated", 401},
        {"invite_only", 403},
        {"owner_only", 403},
        {"forbidden_origin", 403},
        {"provider_unavailable", 403},
        {"not_found", 404},
        {"approved", 409},
        {"already_connected", 409},
        {"day_has_content", 409},
        {"day_locked", 409},
        {"idea_not_approvable", 409},
        {"idempotency_conflict", 409},
        {"idempotency_in_progress", 409},
        {"not_approved", 409},
        {"not_connected", 409},
        {"not_idea", 409},
        {"slot_taken", 409},
        {"stale", 409},
        {"time_gone", 409},
        {"undo_invalid", 409},
        {"invalid_reference", 409},
        {"payload_too_large", 413},
        {"unsupported_media_type", 415},
        {"invalid_input", 422},
        {"time_required", 422},
        {"title_required", 422},
        {"caption_required", 422},
        {"rate_limited", 429},
        {"quota_reached", 429},
        {"internal", 500},
        {"upstream_error", 502},
        {"storage_full", 507},
    };
    return table;
}

// How deep arrays and objects nest in JSON text, counting no bracket inside a string.
int nestingOf(const QByteArray& text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and the brackets behind it stay uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The depth goes up before the comparison, so [{"a":"]"}] gives 2.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

int statusForCode(const QString& code) {
    const auto found = statuses().find(code);
    // A code the table lacks falls back to 400 instead of failing.
    return found == statuses().end() ? 400 : found->second;
}

ApiError::ApiError(const QString& code_)
    : ApiError(code_, statusForCode(code_)) {}

ApiError::ApiError(const QString& code_, int status_)
    : std::runtime_error(code_.toStdString())
    , code(code_)
    , status(status_) {}

OrderedJson jsonBody(const DemoRequest& request) {
    // A depth of 32 passes and 33 is refused.
    if (nestingOf(request.body) > deepestJsonBody)
        throw ApiError(QStringLiteral("bad_request"));
    // The false turns parse exceptions off: malformed or empty text comes back as a discarded
    // value, and so ends in the same ApiError as a non-object such as [1].
    const auto parsed = OrderedJson::parse(request.body.toStdString(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        throw ApiError(QStringLiteral("bad_request"));
    return parsed;
}

std::optional<std::string> optionalText(const OrderedJson& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw ApiError(QStringLiteral("invalid_input"));
    return found->get<std::string>();
}
