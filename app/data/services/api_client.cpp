/*
 * Sends one described request over HTTP and turns the outcome into a JSON object, nothing, or a
 * thrown ApiFailure. send() prepares the address, body and idempotency key once, then loops: it
 * asks the session for a token where the route needs one, lets _exchange() make one attempt, and
 * sorts the answer. Network failures are repeated on routes that allow it, and a refused token is
 * repaired through the session once before the request is sent again. The failure kind tells where
 * things broke: network, platform, contract or api.
 */
#include "api_client.h"

#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTimer>
#include <array>
#include <memory>

namespace {

QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// The URL query-component encoding: reserved characters percent-encoded, a space as "+".
QByteArray queryComponent(const QString& value) {
    // The space is exempted from encoding and then turned into "+", while a real plus becomes %2B:
    // "a b+c" gives "a+b%2Bc".
    return QUrl::toPercentEncoding(value, QByteArrayLiteral(" ")).replace(' ', '+');
}

// Failures below the HTTP layer: no complete answer arrived.
bool isTransportFailure(QNetworkReply::NetworkError error) {
    // Qt's codes from ContentAccessDenied on include those it derives from HTTP statuses such as
    // 404; those answers did arrive, and send() sorts them by status and body.
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolFailure;
}

struct ReplyDeleter {
    // Deferred, because the coroutine may resume from within a signal of this very reply.
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

} // namespace

QUrl urlFor(const QString& origin, const ApiRoute& route, const PathValues& path, const QueryValues& query) {
    QString filled = text(route.path);
    // Encoded values hold no slash or brace, so a value can neither add a path segment nor be
    // mistaken for a later placeholder: "a/b" becomes "a%2Fb".
    for (const auto& [key, value] : path)
        filled.replace(u'{' + key + u'}', QString::fromLatin1(QUrl::toPercentEncoding(value)));

    QUrl url(origin + filled);
    QByteArray encoded;
    for (const auto& [key, value] : query) {
        // An absent value drops the whole pair; an empty one stays as "key=".
        if (!value)
            continue;
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += queryComponent(key) + '=' + queryComponent(*value);
    }
    if (!encoded.isEmpty())
        url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return url;
}

QString newActionKey() {
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    std::array<unsigned char, 16> bytes;
    std::memcpy(bytes.data(), words.data(), bytes.size());
    // Marks the random bytes as a version 4 UUID: the high half of byte 6 becomes 4, so A7 turns
    // into 47, and the top two bits of byte 8 become 10, so FF turns into BF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    const QByteArray hex = QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()).toHex();
    return QString::fromLatin1(hex.left(8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' +
                               hex.mid(16, 4) + '-' + hex.mid(20));
}

// What one attempt brought back.
struct ApiClient::Answer {
    bool networkFailure = false;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

ApiClient::ApiClient(QNetworkAccessManager& client, SessionTokens& tokens, QString origin,
                     std::chrono::milliseconds timeout, std::chrono::milliseconds retryStep)
    : _client(client)
    , _tokens(tokens)
    , _origin(std::move(origin))
    , _timeout(timeout)
    , _retryStep(retryStep) {}

QCoro::Task<ApiClient::Answer> ApiClient::_exchange(const QNetworkRequest& request, QByteArray method,
                                                    QByteArray body) {
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(_client.sendCustomRequest(request, method, body));

    // The time limit covers the wait for the response headers only; the body may trickle in.
    bool timedOut = false;
    QTimer headersTimer;
    headersTimer.setSingleShot(true);
    headersTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&headersTimer, &QTimer::timeout, reply.get(), [&timedOut, &reply] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &headersTimer, &QTimer::stop);
    headersTimer.start(_timeout);

    if (!reply->isFinished())
        co_await qCoro(reply.get()).waitForFinished(std::chrono::milliseconds(-1));
    headersTimer.stop();

    Answer answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut || isTransportFailure(reply->error()) || !status.isValid()) {
        answer.networkFailure = true;
        co_return answer;
    }
    answer.status = status.toInt();
    answer.contentType = reply->rawHeader("content-type");
    answer.body = reply->readAll();
    // A connection closed mid-body can end the reply without an error; a short body is a dropped connection.
    bool hasLength = false;
    const qint64 length = reply->rawHeader("content-length").toLongLong(&hasLength);
    // With a Content-Length of 100, a 60-byte body counts as a network failure. Under a content
    // encoding the header counts encoded bytes, so the sizes are not compared.
    if (hasLength && reply->rawHeader("content-encoding").isEmpty() && answer.body.size() < length)
        answer.networkFailure = true;
    co_return answer;
}

QCoro::Task<std::optional<JsonObject>> ApiClient::send(ApiRoute route, ApiRequest request) {
    const QString operation = text(route.name);
    // Made once, before the loop, so repeated attempts carry the same key and the service can
    // recognise them as one action.
    const std::optional<QString> key = route.idempotency == Idempotency::key
                                           ? std::optional(request.key.value_or(newActionKey()))
                                           : std::nullopt;
    const QUrl url = urlFor(route, request.path, request.query);
    const bool repeatable = route.idempotency != Idempotency::none;
    const QByteArray method = QByteArray(route.method.data(), static_cast<qsizetype>(route.method.size()));
    const QByteArray body = request.body ? QByteArray::fromStdString(request.body->dump()) : QByteArray();

    const auto statusFailure = [&operation](int status) {
        const QString code = status == 413   ? QStringLiteral("payload_too_large")
                             : status == 429 ? QStringLiteral("rate_limited")
                                             : QStringLiteral("upstream_error");
        return ApiFailure(code, FailureKind::platform, operation, status);
    };

    bool refreshed = false;
    // Attempts are numbered across both kinds of repeat. With a step of 600 ms, network failures
    // wait 600 and then 1200 ms, and a third one is thrown.
    for (int attempt = 1;; ++attempt) {
        std::optional<QString> token;
        // Asked on each turn, so the attempt after a repair carries the new token.
        if (!route.isPublic())
            token = co_await _tokens.accessToken();

        QNetworkRequest httpRequest(url);
        // Redirects are not followed, so the headers below go only to this address; a redirect
        // comes back as an ordinary status.
        httpRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::ManualRedirectPolicy);
        httpRequest.setRawHeader("Accept", "application/json");
        if (token)
            httpRequest.setRawHeader("Authorization", "Bearer " + token->toUtf8());
        if (key)
            httpRequest.setRawHeader("Idempotency-Key", key->toUtf8());
        // Set after the session's token, so an Authorization header given in the request replaces
        // it.
        for (const auto& [name, value] : request.headers)
            httpRequest.setRawHeader(name, value);
        if (request.body)
            httpRequest.setRawHeader("Content-Type", "application/json; charset=utf-8");

        const Answer answer = co_await _exchange(httpRequest, method, body);
        if (answer.networkFailure) {
            if (repeatable && attempt <= 2) {
                co_await QCoro::sleepFor(attempt * _retryStep);
                continue;
            }
            throw ApiFailure(QStringLiteral("upstream_error"), FailureKind::network, operation, 0);
        }

        if (answer.status == 204 || answer.status == 304)
            co_return std::nullopt;
        // An answer that is not JSON, for example an HTML page from a proxy, is judged by its
        // status alone.
        if (!answer.contentType.toLower().contains("application/json"))
            throw statusFailure(answer.status);
        const auto document =
            JsonDocument::parse(std::string_view(answer.body.constData(), answer.body.size()));
        if (!document)
            throw statusFailure(answer.status);

        if (answer.status >= 200 && answer.status <= 299) {
            if (auto object = JsonObject::of(document))
                co_return object;
            throw ApiFailure(QStringLiteral("upstream_error"), FailureKind::contract, operation,
                             answer.status);
        }

        simdjson::dom::element error;
        std::string_view code;
        if (document->root()["error"].get(error) || !error.is_object() ||
            error["code"].get_string().get(code))
            throw statusFailure(answer.status);
        const QString failureCode = text(code);

        if (failureCode == u"not_authenticated" && !route.isPublic() && !refreshed) {
            // This repeat does not depend on the route's idempotency; `refreshed` allows it once,
            // so a second refusal is thrown.
            if (co_await _tokens.tokenRefused()) {
                refreshed = true;
                continue;
            }
        }
        // The session learns of it, and the caller still gets the failure.
        if (failureCode == u"invite_only")
            _tokens.inviteOnlyAnswered();
        throw ApiFailure(failureCode, FailureKind::api, operation, answer.status);
    }
}
