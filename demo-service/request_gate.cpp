#include "request_gate.h"

#include "demo_http.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {

// How long a refused connection's further bytes are read and dropped, so the client, still sending,
// reads the answer rather than a reset.
constexpr int drainMs = 2000;

QByteArray reasonOf(int status) {
    switch (status) {
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    default:
        return "Bad Request";
    }
}

QByteArray answerOf(const Refusal& refusal) {
    const DemoResponse envelope = DemoResponse::error(refusal.code, refusal.status);
    return "HTTP/1.1 " + QByteArray::number(refusal.status) + ' ' + reasonOf(refusal.status) +
           "\r\nContent-Type: " + envelope.contentType +
           "\r\nContent-Length: " + QByteArray::number(envelope.body.size()) +
           "\r\nConnection: close\r\n\r\n" + envelope.body;
}

// A whole number of bytes, digits only.
std::optional<qint64> lengthOf(QByteArrayView text) {
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

void refuse(QTcpSocket* socket, const Refusal& refusal) {
    // The HTTP server no longer hears of this connection (its slot, later in this same emission, is
    // skipped), and nothing it had taken in is kept.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    if (socket->isTransactionStarted())
        socket->rollbackTransaction();
    socket->readAll();
    socket->write(answerOf(refusal));
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    QTimer::singleShot(drainMs, socket, [socket] { socket->disconnectFromHost(); });
}

} // namespace

std::optional<Refusal> RequestStream::feed(QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        if (_bodyLeft > 0) {
            const qint64 taken = std::min<qint64>(_bodyLeft, bytes.size());
            _bodyLeft -= taken;
            bytes = bytes.sliced(taken);
            continue;
        }
        const qsizetype before = _head.size();
        _head += bytes.first(std::min<qsizetype>(bytes.size(), largestHead + 4 - before));
        const qsizetype end = _head.indexOf("\r\n\r\n", std::max<qsizetype>(0, before - 3));
        if (end < 0) {
            if (_head.size() > largestHead)
                return Refusal{431, QStringLiteral("bad_request")};
            return std::nullopt; // the head goes on in the next bytes
        }
        const QByteArray head = _head.first(end);
        bytes = bytes.sliced(end + 4 - before);
        _head.clear();
        if (auto refusal = _judge(head))
            return refusal;
    }
    return std::nullopt;
}

std::optional<Refusal> RequestStream::_judge(QByteArrayView head) {
    const Refusal bad{400, QStringLiteral("bad_request")};
    // Blank lines between requests are allowed before a request line.
    while (head.startsWith("\r\n"))
        head = head.sliced(2);
    // Anything else malformed is left to the HTTP server, which refuses it without reading a body.
    const QList<QByteArray> lines = head.toByteArray().split('\n');
    const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
    QByteArray path = requestLine.value(1);
    if (const qsizetype query = path.indexOf('?'); query >= 0)
        path.truncate(query);

    std::optional<qint64> length;
    for (const QByteArray& line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.first(colon).trimmed().toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed();
        if (name == "transfer-encoding")
            return Refusal{411, QStringLiteral("bad_request")}; // its length would be known only at its end
        if (name == "content-length") {
            const auto declared = lengthOf(value);
            if (!declared || (length && *length != *declared))
                return bad;
            length = declared;
        }
    }
    if (length.value_or(0) > _limit(path))
        return Refusal{413, QStringLiteral("payload_too_large")};
    _bodyLeft = length.value_or(0);
    return std::nullopt;
}

void GatedTcpServer::incomingConnection(qintptr handle) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    // Connected before the HTTP server's own slot, so this runs first on every arrival. The server
    // reads everything that has arrived each time, so what it has not read yet is what is new.
    auto stream = std::make_shared<RequestStream>(_limit);
    connect(socket, &QTcpSocket::readyRead, socket, [socket, stream] {
        if (const auto refusal = stream->feed(socket->peek(socket->bytesAvailable())))
            refuse(socket, *refusal);
    });
    addPendingConnection(socket);
}
