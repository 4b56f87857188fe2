#pragma once

// The service's own view of one HTTP exchange, independent of the server library.

#include "contract/json.h"

#include <QByteArray>
#include <QString>
#include <QUrlQuery>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

using HeaderList = std::vector<std::pair<QByteArray, QByteArray>>;

struct DemoRequest {
    QByteArray method;
    QString path; // as sent, still percent-encoded
    QUrlQuery query;
    HeaderList headers;
    QByteArray body;
    bool fromLoopback = false;
    QString origin; // this service's own origin, "http://127.0.0.1:PORT"

    // Header names compare without regard to case; empty when absent.
    QByteArray header(QByteArrayView name) const;
    std::optional<QByteArray> cookie(QByteArrayView name) const;
    QString queryValue(const QString& key) const { return query.queryItemValue(key, QUrl::FullyDecoded); }
};

struct DemoResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    HeaderList headers;
    bool stall = false; // never answer: the client must give up on its own

    static DemoResponse bytes(int status, QByteArray contentType, QByteArray body);
    static DemoResponse json(int status, const OrderedJson& body);
    static DemoResponse noContent();
    static DemoResponse html(int status, QByteArray page);
    static DemoResponse redirect(const QByteArray& location);
    // The service's error envelope.
    static DemoResponse error(const QString& code, int status);
    static DemoResponse stalled();
};

// A refusal with one of the contract's failure codes; the status follows from the code.
class ApiError : public std::runtime_error {
public:
    explicit ApiError(const QString& code);
    ApiError(const QString& code, int status);

    QString code;
    int status;
};

// The HTTP status a real service uses for a failure code.
int statusForCode(const QString& code);

// Bodies nest a few levels; anything deeper than this is refused before it is parsed.
inline constexpr int deepestJsonBody = 32;

// A request body read as a JSON object; anything else, or anything nested deeper than
// deepestJsonBody, is "bad_request".
OrderedJson jsonBody(const DemoRequest& request);
// An optional text member: absent or null give nothing, another type is "invalid_input".
std::optional<std::string> optionalText(const OrderedJson& object, const char* key);
