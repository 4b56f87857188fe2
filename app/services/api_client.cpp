#include "api_client.h"

#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// The URL query-component encoding: reserved characters percent-encoded, a space as "+".
QByteArray queryComponent(const QString& value) {
    return QUrl::toPercentEncoding(value, QByteArrayLiteral(" ")).replace(' ', '+');
}

// Failures below the HTTP layer: no complete answer arrived. A resend the HTTP layer could not make
// (the body of a call that must not be repeated) is one of them.
bool isTransportFailure(QNetworkReply::NetworkError error) {
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolFailure || error == QNetworkReply::ContentReSendError;
}

// A request body that can be read once and never rewound.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray data)
        : _data(std::move(data)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return _data.size() - _read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* into, qint64 most) override {
        const qint64 count = std::min(most, _data.size() - _read);
        std::memcpy(into, _data.constData() + _read, static_cast<std::size_t>(count));
        _read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _data;
    qint64 _read = 0;
};

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

} // namespace

// A path value of "." or ".." gives no address (an empty URL): it would not stay in its segment, and
// a call with it fails as "upstream_error" / contract.
QUrl urlFor(const QString& origin, const ApiRoute& route, const PathValues& path, const QueryValues& query) {
    QString filled = text(route.path);
    for (const auto& [key, value] : path) {
        const QString placeholder = u'{' + key + u'}';
        if (!filled.contains(placeholder))
            continue;
        // Encoded or not, "." and ".." leave their segment once the path is normalised on the way.
        if (value == u"." || value == u"..")
            return {};
        filled.replace(placeholder, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }

    QUrl url(origin + filled);
    QByteArray encoded;
    for (const auto& [key, value] : query) {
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
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    const QByteArray hex = QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()).toHex();
    return QString::fromLatin1(hex.left(8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' +
                               hex.mid(16, 4) + '-' + hex.mid(20));
}

// One attempt's request: the headers in their order, no redirects followed and no cookies kept.
QNetworkRequest prepared(const QUrl& url, const std::optional<QString>& token,
                         const std::optional<QString>& key, const ApiRequest& request) {
    QNetworkRequest httpRequest(url);
    httpRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    httpRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    httpRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    httpRequest.setRawHeader("Accept", "application/json");
    if (token)
        httpRequest.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    if (key)
        httpRequest.setRawHeader("Idempotency-Key", key->toUtf8());
    for (const auto& [name, value] : request.headers)
        httpRequest.setRawHeader(name, value);
    if (request.body)
        httpRequest.setRawHeader("Content-Type", "application/json; charset=utf-8");
    return httpRequest;
}

QByteArray methodOf(const ApiRoute& route) {
    return QByteArray(route.method.data(), static_cast<qsizetype>(route.method.size()));
}

// The JSON text of the body, or nothing without one.
QByteArray bodyOf(const ApiRequest& request) {
    return request.body ? QByteArray::fromStdString(request.body->dump()) : QByteArray();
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

QCoro::Task<ApiClient::Answer> ApiClient::_exchange(QNetworkRequest request, QByteArray method,
                                                    QByteArray body, bool repeatable) {
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply;
    if (repeatable) {
        reply.reset(_client.sendCustomRequest(request, method, body));
    } else {
        // The HTTP layer resends a request by itself when a connection closes before the answer;
        // a body it cannot rewind makes that resend fail instead of repeating the call.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        auto* once = new OneShotBody(body);
        reply.reset(_client.sendCustomRequest(request, method, once));
        once->setParent(reply.get());
    }

    // The response headers must come within the time-out; the body within a deadline of its own
    // and under a size cap, so a slow or endless answer cannot hold the caller (or a shared
    // refresh) forever.
    bool failed = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&failed, &reply] {
        failed = true;
        reply->abort();
    });
    QObject::connect(
        reply.get(), &QNetworkReply::metaDataChanged, &deadline,
        [&deadline, bodyDeadline = _timeout * bodyDeadlineFactor] { deadline.start(bodyDeadline); },
        Qt::SingleShotConnection);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&failed, &reply](qint64 received, qint64 total) {
                         if (received > maxAnswerBytes || total > maxAnswerBytes) {
                             failed = true;
                             reply->abort();
                         }
                     });
    deadline.start(_timeout);

    if (!reply->isFinished())
        co_await qCoro(reply.get()).waitForFinished(std::chrono::milliseconds(-1));
    deadline.stop();

    Answer answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (failed || isTransportFailure(reply->error()) || !status.isValid()) {
        answer.networkFailure = true;
        co_return answer;
    }
    answer.status = status.toInt();
    answer.contentType = reply->rawHeader("content-type");
    answer.body = reply->readAll();
    // A connection closed mid-body can end the reply without an error; a short body is a dropped connection.
    bool hasLength = false;
    const qint64 length = reply->rawHeader("content-length").toLongLong(&hasLength);
    if (hasLength && reply->rawHeader("content-encoding").isEmpty() && answer.body.size() < length)
        answer.networkFailure = true;
    co_return answer;
}

void ApiClient::sendAndForget(ApiRoute route, ApiRequest request) {
    const QUrl url = urlFor(route, request.path, request.query);
    if (!url.isValid())
        return;
    const QByteArray method = methodOf(route);
    const QByteArray body = bodyOf(request);
    QNetworkReply* reply =
        _client.sendCustomRequest(prepared(url, std::nullopt, std::nullopt, request), method, body);
    // The reply belongs to the HTTP client: it goes when it ends, or when the client does.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QTimer::singleShot(_timeout * bodyDeadlineFactor, reply, &QNetworkReply::abort);
}

QCoro::Task<std::optional<JsonObject>> ApiClient::send(ApiRoute route, ApiRequest request) {
    const QString operation = text(route.name);
    const std::optional<QString> key = route.idempotency == Idempotency::key
                                           ? std::optional(request.key.value_or(newActionKey()))
                                           : std::nullopt;
    const QUrl url = urlFor(route, request.path, request.query);
    if (!url.isValid())
        throw ApiFailure(QStringLiteral("upstream_error"), FailureKind::contract, operation, 0);
    const bool repeatable = route.idempotency != Idempotency::none;
    const QByteArray method = methodOf(route);
    const QByteArray body = bodyOf(request);

    const auto statusFailure = [&operation](int status) {
        const QString code = status == 413   ? QStringLiteral("payload_too_large")
                             : status == 429 ? QStringLiteral("rate_limited")
                                             : QStringLiteral("upstream_error");
        return ApiFailure(code, FailureKind::platform, operation, status);
    };

    // A request whose client goes while it waits (a token, an answer, a pause) ends where it is.
    const OwnerLife::Watch stillHere = _life.watch();

    bool refreshed = false;
    for (int attempt = 1;; ++attempt) {
        std::optional<QString> token;
        if (!route.isPublic()) {
            token = co_await _tokens.accessToken();
            co_await stillHere;
        }

        const QNetworkRequest httpRequest = prepared(url, token, key, request);
        const Answer answer = co_await _exchange(httpRequest, method, body, repeatable);
        co_await stillHere;
        if (answer.networkFailure) {
            if (repeatable && attempt <= 2) {
                co_await QCoro::sleepFor(attempt * _retryStep);
                co_await stillHere;
                continue;
            }
            throw ApiFailure(QStringLiteral("upstream_error"), FailureKind::network, operation, 0);
        }

        if (answer.status == 204 || answer.status == 304)
            co_return std::nullopt;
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
            const bool renewed = co_await _tokens.tokenRefused();
            co_await stillHere;
            if (renewed) {
                refreshed = true;
                continue;
            }
        }
        if (failureCode == u"invite_only")
            _tokens.inviteOnlyAnswered();
        throw ApiFailure(failureCode, FailureKind::api, operation, answer.status);
    }
}
