// The address of every route with arbitrary path and query values: the route's path keeps its number
// of segments, no "." or ".." segment comes out of a value, and the query gives back each value.

#include "services/api_client.h"
#include "fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// A query component as an HTTP form reads it: "+" a space, then percent-decoding.
QString formDecoded(QByteArray component) {
    component.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(component));
}

QStringList segments(const QString& path) {
    return path.split(u'/');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const ApiRoute& route = routes::all[input.ConsumeIntegralInRange<std::size_t>(0, routes::all.size() - 1)];
    static const QString origins[] = {QStringLiteral("https://svc.example"),
                                      QStringLiteral("http://127.0.0.1:8787")};
    const QString origin = input.PickValueInArray(origins);

    PathValues path;
    for (const char* key : {"ws", "id", "sector", "date", "provider"})
        path.emplace_back(QString::fromLatin1(key),
                          QString::fromStdString(input.ConsumeRandomLengthString(64)));
    QueryValues query;
    const int count = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < count; ++i) {
        QString key = QString::fromStdString(input.ConsumeRandomLengthString(16));
        std::optional<QString> value;
        if (input.ConsumeBool())
            value = QString::fromStdString(input.ConsumeRandomLengthString(64));
        query.emplace_back(std::move(key), std::move(value));
    }

    const QUrl url = urlFor(origin, route, path, query);
    if (!url.isValid())
        return 0; // refused; the client fails the call
    const QString routePath = QString::fromUtf8(route.path.data(), static_cast<qsizetype>(route.path.size()));
    const QStringList sent = segments(url.path(QUrl::FullyEncoded));
    FUZZ_CHECK(sent.size() == segments(routePath).size(), "a value changed the number of path segments");
    // Dot segments as a server or a browser recognises them, escaped dots included.
    for (QString segment : sent) {
        segment.replace(QStringLiteral("%2e"), QStringLiteral("."), Qt::CaseInsensitive);
        FUZZ_CHECK(segment != u"." && segment != u"..", "a dot segment survived");
    }

    std::vector<std::pair<QString, QString>> expected;
    for (const auto& [key, value] : query) {
        if (value)
            expected.emplace_back(QString::fromUtf8(key.toUtf8()), QString::fromUtf8(value->toUtf8()));
    }
    std::vector<std::pair<QString, QString>> received;
    const QByteArray encoded = url.query(QUrl::FullyEncoded).toLatin1();
    if (!encoded.isEmpty() || !expected.empty()) {
        for (const QByteArray& pair : encoded.split('&')) {
            const qsizetype equals = pair.indexOf('=');
            FUZZ_CHECK(equals >= 0, "a query pair without its value");
            received.emplace_back(formDecoded(pair.left(equals)), formDecoded(pair.mid(equals + 1)));
        }
    }
    FUZZ_CHECK(received == expected, "a query value did not come back");
    return 0;
}
