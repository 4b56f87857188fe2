#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <vector>

class QTcpSocket;

// One request as the server received it.
struct RecordedRequest {
    QByteArray method;
    QByteArray path;  // as sent, still percent-encoded
    QByteArray query; // without "?"; empty when absent
    bool hasQuery = false;
    std::map<QByteArray, QByteArray> headers; // names lower-cased
    QByteArray body;
    qint64 receivedAtMs = 0; // since the server started

    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
};

// What the server does with one request.
struct ScriptedAnswer {
    enum class Behaviour {
        answer,             // status line, headers and body at once (after `delay`, when set)
        stallBeforeHeaders, // never answers
        trickleBody,        // headers and half the body, the rest after `delay`
        dropMidBody,        // headers and half the body, then closes the connection
        cut,                // closes the connection without answering
    };

    Behaviour behaviour = Behaviour::answer;
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    std::chrono::milliseconds delay{0};
    QByteArray extraHeaders; // whole header lines, each ending in "\r\n"

    static ScriptedAnswer json(int status, QByteArray body);
    static ScriptedAnswer error(int status, const QByteArray& code); // the service's error envelope
    static ScriptedAnswer html(int status);
    static ScriptedAnswer noContent();
    static ScriptedAnswer stall();
    static ScriptedAnswer dropMidBody(QByteArray body);
    static ScriptedAnswer trickle(QByteArray body, std::chrono::milliseconds delay);
    static ScriptedAnswer cut();
    ScriptedAnswer after(std::chrono::milliseconds wait) const;
};

// A real HTTP/1.1 server on 127.0.0.1 that answers from a script and records every request.
class LoopbackServer : public QObject {
public:
    using Handler = std::function<ScriptedAnswer(const RecordedRequest&)>;

    LoopbackServer();

    QString origin() const;
    // Answers queued here go out first, one per request; then the handler answers.
    void enqueue(ScriptedAnswer answer) { _queue.push_back(std::move(answer)); }
    void setHandler(Handler handler) { _handler = std::move(handler); }

    const std::vector<RecordedRequest>& requests() const { return _requests; }

private:
    void _accept();
    void _read(QTcpSocket* socket);
    void _answer(QTcpSocket* socket, const ScriptedAnswer& answer);

    QTcpServer _server;
    QElapsedTimer _clock;
    std::map<QTcpSocket*, QByteArray> _buffers;
    std::deque<ScriptedAnswer> _queue;
    Handler _handler;
    std::vector<RecordedRequest> _requests;
};
