/*
 * Turns raw bytes on loopback TCP connections into recorded requests and writes scripted answers
 * back, so a test's client speaks real HTTP. Each socket has its own buffer, filled as bytes
 * arrive; once a whole request is in it, the request is cut out, time-stamped, recorded and
 * answered. The answer comes from the queue first, then from the handler, and is a 404 when there
 * is neither. The answer's behaviour then decides whether it goes out whole, late, in halves or
 * not at all. Everything runs on Qt's event loop, which must turn for anything to be received or
 * sent.
 */
#include "loopback_server.h"

#include <QTcpSocket>
#include <QTimer>

// Works for any case of the name, because the parser stores header names lower-cased. An absent
// header and one sent empty both give an empty array; hasHeader tells them apart.
QByteArray RecordedRequest::header(const QByteArray& name) const {
    const auto found = headers.find(name.toLower());
    return found == headers.end() ? QByteArray() : found->second;
}

ScriptedAnswer ScriptedAnswer::json(int status, QByteArray body) {
    ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

// The code goes into the JSON as it is, without escaping, so it must hold no quotes or
// backslashes.
ScriptedAnswer ScriptedAnswer::error(int status, const QByteArray& code) {
    return json(status, R"({"error":{"code":")" + code + R"(","requestId":"req-1"}})");
}

ScriptedAnswer ScriptedAnswer::html(int status) {
    ScriptedAnswer answer;
    answer.status = status;
    answer.contentType = "text/html; charset=utf-8";
    answer.body = "<html><body>Bad gateway</body></html>";
    return answer;
}

ScriptedAnswer ScriptedAnswer::noContent() {
    ScriptedAnswer answer;
    answer.status = 204;
    // An empty content type makes the server leave out the Content-Type line.
    answer.contentType.clear();
    return answer;
}

ScriptedAnswer ScriptedAnswer::stall() {
    ScriptedAnswer answer;
    answer.behaviour = Behaviour::stallBeforeHeaders;
    return answer;
}

ScriptedAnswer ScriptedAnswer::dropMidBody(QByteArray body) {
    ScriptedAnswer answer = json(200, std::move(body));
    answer.behaviour = Behaviour::dropMidBody;
    return answer;
}

ScriptedAnswer ScriptedAnswer::trickle(QByteArray body, std::chrono::milliseconds delay) {
    ScriptedAnswer answer = json(200, std::move(body));
    answer.behaviour = Behaviour::trickleBody;
    answer.delay = delay;
    return answer;
}

ScriptedAnswer ScriptedAnswer::cut() {
    ScriptedAnswer answer;
    answer.behaviour = Behaviour::cut;
    return answer;
}

// Changes a copy, so one answer can be reused with several waits. The delay counts only for whole
// and trickled answers; the other behaviours don't read it.
ScriptedAnswer ScriptedAnswer::after(std::chrono::milliseconds wait) const {
    ScriptedAnswer answer = *this;
    answer.delay = wait;
    return answer;
}

LoopbackServer::LoopbackServer() {
    _clock.start();
    connect(&_server, &QTcpServer::newConnection, this, &LoopbackServer::_accept);
    // Port 0 lets the system pick a free port, so several servers can run side by side; origin()
    // reports the one chosen.
    if (!_server.listen(QHostAddress::LocalHost, 0))
        qFatal("loopback server cannot listen: %s", qPrintable(_server.errorString()));
}

QString LoopbackServer::origin() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(_server.serverPort());
}

void LoopbackServer::_accept() {
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        socket->setParent(this);
        _buffers[socket];
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { _read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer goes at once, but the socket is deleted later because it is still
            // emitting this signal.
            _buffers.erase(socket);
            socket->deleteLater();
        });
    }
}

// TCP keeps no request boundaries: one read may bring part of a request or several. Incomplete
// bytes stay in the buffer for the next call, and the loop answers every complete request already
// there.
void LoopbackServer::_read(QTcpSocket* socket) {
    QByteArray& buffer = _buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        // Splitting at the line feed leaves a carriage return on each line, which the trimming
        // below removes.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        RecordedRequest request;
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        request.method = requestLine.value(0);
        const QByteArray target = requestLine.value(1);
        const qsizetype question = target.indexOf('?');
        request.path = question < 0 ? target : target.left(question);
        // Tells "/a?" from "/a", whose query is empty in both cases.
        request.hasQuery = question >= 0;
        request.query = question < 0 ? QByteArray() : target.mid(question + 1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        // A request without the header counts as length 0, so it is complete at the blank line.
        const qsizetype length = request.header("content-length").toLongLong();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        request.receivedAtMs = _clock.elapsed();
        // Recorded before it is answered, so a handler already finds the current request in
        // requests(), and stalled or cut ones are kept too.
        _requests.push_back(request);

        ScriptedAnswer answer;
        if (!_queue.empty()) {
            answer = std::move(_queue.front());
            _queue.pop_front();
        } else if (_handler) {
            answer = _handler(request);
        } else {
            answer = ScriptedAnswer::error(404, "not_found");
        }
        _answer(socket, answer);
        if (answer.behaviour == ScriptedAnswer::Behaviour::cut)
            return; // the socket and its buffer are gone
    }
}

void LoopbackServer::_answer(QTcpSocket* socket, const ScriptedAnswer& answer) {
    using Behaviour = ScriptedAnswer::Behaviour;
    if (answer.behaviour == Behaviour::stallBeforeHeaders)
        return;
    if (answer.behaviour == Behaviour::cut) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Scripted\r\n";
    if (!answer.contentType.isEmpty())
        head += "Content-Type: " + answer.contentType + "\r\n";
    // HTTP gives 204 and 304 no body, so they carry no length.
    if (answer.status != 204 && answer.status != 304)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += answer.extraHeaders + "\r\n";

    if (answer.behaviour == Behaviour::answer) {
        if (answer.delay.count() > 0)
            QTimer::singleShot(answer.delay, socket,
                               [socket, all = head + answer.body] { socket->write(all); });
        else
            socket->write(head + answer.body);
        return;
    }
    // The header announces the full length though only half follows: of 5 bytes, 2 go now and 3
    // are held back. The client therefore knows the body is unfinished.
    const qsizetype half = answer.body.size() / 2;
    socket->write(head + answer.body.left(half));
    socket->flush();
    if (answer.behaviour == Behaviour::dropMidBody) {
        QTimer::singleShot(50, socket, [socket] { socket->disconnectFromHost(); });
        return;
    }
    // The socket is the timer's context, so the rest is dropped if the client has gone by then.
    QTimer::singleShot(answer.delay, socket, [socket, rest = answer.body.mid(half)] { socket->write(rest); });
}
