#pragma once

#include "contract/json.h"
#include "contract/routes.h"
#include "contract/wire.h"
#include "services/api_failure.h"
#include "util/owner_life.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

class QNetworkAccessManager;
class QNetworkRequest;

// How the client obtains and repairs credentials.
class SessionTokens {
public:
    virtual ~SessionTokens() = default;
    // The current bearer token, refreshed first when it is about to expire.
    virtual QCoro::Task<std::optional<QString>> accessToken() = 0;
    // The service refused the token; true when the session was refreshed and a repeat may succeed.
    virtual QCoro::Task<bool> tokenRefused() = 0;
    // The service answered "invite_only".
    virtual void inviteOnlyAnswered() = 0;
};

using PathValues = std::vector<std::pair<QString, QString>>;
using QueryValues = std::vector<std::pair<QString, std::optional<QString>>>;
using HeaderValues = std::vector<std::pair<QByteArray, QByteArray>>;

// The named arguments of one call.
struct ApiRequest {
    PathValues path = {};
    QueryValues query = {};
    std::optional<OrderedJson> body = {};
    std::optional<QString> key = {};
    HeaderValues headers = {};
};

// Fills a route's path template and query; placeholders without a value stay as they are.
QUrl urlFor(const QString& origin, const ApiRoute& route, const PathValues& path = {},
            const QueryValues& query = {});

// A new random version-4 UUID in its 36-character text form.
QString newActionKey();

// Turns one logical call into at most three attempts and either a JSON object or an ApiFailure.
class ApiClient {
public:
    ApiClient(QNetworkAccessManager& client, SessionTokens& tokens, QString origin,
              std::chrono::milliseconds timeout = std::chrono::seconds(20),
              std::chrono::milliseconds retryStep = std::chrono::milliseconds(600));

    // The decoded answer object, or nothing for 204 and 304.
    QCoro::Task<std::optional<JsonObject>> send(ApiRoute route, ApiRequest request = {});

    // Sends once and lets the answer go unread: for a notice whose outcome changes nothing here.
    // Only the headers given are sent (no session token), and nothing of this client is used after
    // the call, so it may outlive the client.
    void sendAndForget(ApiRoute route, ApiRequest request = {});

    // The answer read by `decode`; an answer it cannot read fails as "upstream_error" / contract / 200.
    template <class T, class Decode>
    QCoro::Task<T> call(ApiRoute route, Decode decode, ApiRequest request = {});

    // The answer read as the record T.
    template <wire::Record T> QCoro::Task<T> call(ApiRoute route, ApiRequest request = {}) {
        return call<T>(
            route, [](const JsonObject& object) { return wire::fromJson<T>(object); }, std::move(request));
    }

    QUrl urlFor(const ApiRoute& route, const PathValues& path = {}, const QueryValues& query = {}) const {
        return ::urlFor(_origin, route, path, query);
    }

    const QString& origin() const { return _origin; }

    // An answer body larger than this is cut off as a network failure: an order of magnitude above
    // the largest answer the service sends (a full page of items with captions and versions stays
    // well under 1 MiB), and small enough that a runaway answer cannot exhaust memory.
    static constexpr qint64 maxAnswerBytes = 8 * 1024 * 1024;
    // Once the headers are in, the whole body must arrive within this many time-outs (60 s).
    static constexpr int bodyDeadlineFactor = 3;

private:
    struct Answer;
    QCoro::Task<Answer> _exchange(QNetworkRequest request, QByteArray method, QByteArray body,
                                  bool repeatable);

    QNetworkAccessManager& _client;
    SessionTokens& _tokens;
    QString _origin;
    std::chrono::milliseconds _timeout;
    std::chrono::milliseconds _retryStep;
    OwnerLife _life;
};

template <class T, class Decode>
QCoro::Task<T> ApiClient::call(ApiRoute route, Decode decode, ApiRequest request) {
    const auto answer = co_await send(route, std::move(request));
    const JsonObject object = answer ? *answer : JsonObject::empty();
    try {
        co_return decode(object);
    } catch (const wire::FormatError&) {
        throw ApiFailure(QStringLiteral("upstream_error"), FailureKind::contract,
                         QString::fromUtf8(route.name.data(), static_cast<qsizetype>(route.name.size())),
                         200);
    }
}
