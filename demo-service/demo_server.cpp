/*
 * Carries requests between Qt's HTTP server and DemoRoutes. listenOnLoopback puts a gate in front
 * that shares the routes' body limits; handleRequest then copies each request into a DemoRequest,
 * gets the answer at once and writes it now or after the set latency. Only the writing is delayed,
 * so a request's effects are in place before its client hears back.
 */
#include "demo_server.h"

#include "request_gate.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {

QByteArray methodOf(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

void write(QHttpServerResponder& responder, const DemoResponse& response) {
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    if (!response.contentType.isEmpty())
        responder.writeHeader("Content-Type", response.contentType);
    for (const auto& [name, value] : response.headers)
        responder.writeHeader(name, value);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    responder.writeBody(response.body);
}

} // namespace

DemoServer::DemoServer(DemoWorld& world)
    : _world(world)
    , _routes(world) {}

quint16 DemoServer::listenOnLoopback(quint16 port) {
    auto* gate = new GatedTcpServer(&DemoRoutes::bodyLimitFor, this);
    if (!gate->listen(QHostAddress::LocalHost, port)) {
        // Nothing is bound yet, so a failed listen leaves the server as it was and another port
        // can be tried.
        delete gate;
        return 0;
    }
    bind(gate);
    return gate->serverPort();
}

bool DemoServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    DemoRequest demo;
    demo.method = methodOf(request.method());
    demo.path = request.url().path(QUrl::FullyEncoded);
    demo.query = request.query();
    for (const auto& [name, value] : request.headers())
        demo.headers.emplace_back(name, value);
    demo.body = request.body();
    demo.fromLoopback = request.remoteAddress().isLoopback();
    demo.origin = _world.origin;

    const DemoResponse response = _routes.answer(demo);
    // Returning true marks the request as handled, so the base class does not turn to
    // missingHandler.
    if (response.stall)
        return true; // no answer at all; the client's time-out ends the exchange

    // The responder cannot be copied; the shared pointer lets the timer's callback keep it alive
    // after this method returns.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    // Control calls skip the latency, so a test can switch off a long delay without waiting for
    // it.
    const auto delay = demo.path.startsWith(QStringLiteral("/_demo/")) ? std::chrono::milliseconds(0)
                                                                       : _world.controls.latency;
    if (delay.count() == 0) {
        write(*responder, response);
        return true;
    }
    // The client may hang up during the delay. The QPointer is null once the socket is deleted,
    // and the write is then dropped; passing this cancels the timer if the server goes first.
    QTimer::singleShot(delay, this, [responder, response, guard = QPointer<QTcpSocket>(socket)] {
        if (guard)
            write(*responder, response);
    });
    return true;
}

// Stays empty because handleRequest returns true on each of its paths.
void DemoServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}
