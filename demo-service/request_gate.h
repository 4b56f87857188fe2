#pragma once

// The heads of a connection's requests, read before the HTTP server reads them: a request whose
// declared body is over its limit, whose length is not declared up front, or whose head never ends
// is refused from its head alone, so such a body is never buffered.

#include <QByteArray>
#include <QByteArrayView>
#include <QTcpServer>
#include <functional>
#include <optional>

// The largest body a request to `path` (as sent, without its query) may carry.
using BodyLimit = std::function<qint64(QByteArrayView path)>;

struct Refusal {
    int status;
    QString code;
};

// Follows the bytes of one connection: heads, then as many body bytes as each head declared.
class RequestStream {
public:
    explicit RequestStream(BodyLimit limit)
        : _limit(std::move(limit)) {}

    // Takes the next bytes of the connection; the refusal of the first head that asks too much.
    std::optional<Refusal> feed(QByteArrayView bytes);
    // Body bytes still expected of the request being read.
    qint64 bodyLeft() const { return _bodyLeft; }

    static constexpr qsizetype largestHead = 64 * 1024;

private:
    std::optional<Refusal> _judge(QByteArrayView head);

    BodyLimit _limit;
    QByteArray _head;
    qint64 _bodyLeft = 0;
};

// A TCP server whose connections pass a RequestStream before the HTTP server bound to it reads them.
// A refused request is answered at once with the error envelope, its connection no longer reaches
// the HTTP server, and what still arrives is read and dropped for a moment, then the connection closes.
class GatedTcpServer final : public QTcpServer {
    Q_OBJECT
public:
    GatedTcpServer(BodyLimit limit, QObject* parent = nullptr)
        : QTcpServer(parent)
        , _limit(std::move(limit)) {}

protected:
    void incomingConnection(qintptr handle) override;

private:
    BodyLimit _limit;
};
