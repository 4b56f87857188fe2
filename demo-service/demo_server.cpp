#include "demo_server.h"

#include "control_route.h"
#include "page_templates.h"
#include "request_gate.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <exception>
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
    , _api(world)
    , _pages(world) {}

qint64 DemoServer::bodyLimitFor(QByteArrayView path) {
    const bool pictureUpload = path.startsWith("/web-api/items/") && path.endsWith("/media");
    return pictureUpload ? largestPictureBody : largestBody;
}

quint16 DemoServer::listenOnLoopback(quint16 port) {
    auto* gate = new GatedTcpServer(&DemoServer::bodyLimitFor, this);
    if (!gate->listen(QHostAddress::LocalHost, port)) {
        delete gate;
        return 0;
    }
    bind(gate);
    return gate->serverPort();
}

DemoResponse DemoServer::answer(const DemoRequest& request) {
    // The gate refused a declared length over the limit; this holds for whatever reached here anyway.
    const qint64 limit = bodyLimitFor(request.path.toLatin1());
    try {
        if (request.body.size() > limit)
            throw ApiError(QStringLiteral("payload_too_large"));
        return _route(request);
    } catch (const ApiError& error) {
        return DemoResponse::error(error.code, error.status);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "internal error on %s %s: %s\n", request.method.constData(),
                     qPrintable(request.path), error.what());
    } catch (...) {
        std::fprintf(stderr, "internal error on %s %s\n", request.method.constData(),
                     qPrintable(request.path));
    }
    return DemoResponse::error(QStringLiteral("internal"), 500);
}

DemoResponse DemoServer::_route(const DemoRequest& request) {
    if (auto control = handleControl(request, _world))
        return *control;
    if (auto api = _api.handle(request))
        return *api;
    if (auto page = _pages.handle(request))
        return *page;
    if (request.path.startsWith(QStringLiteral("/api/")))
        return DemoResponse::error(QStringLiteral("not_found"), 404);
    return DemoResponse::html(
        404, messagePage(QStringLiteral("Sayfa bulunamadı"), QStringLiteral("Bu adreste bir sayfa yok.")));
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

    const DemoResponse response = answer(demo);
    if (response.stall)
        return true; // no answer at all; the client's time-out ends the exchange

    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    const auto delay = demo.path.startsWith(QStringLiteral("/_demo/")) ? std::chrono::milliseconds(0)
                                                                       : _world.controls.latency;
    if (delay.count() == 0) {
        write(*responder, response);
        return true;
    }
    QTimer::singleShot(delay, this, [responder, response, guard = QPointer<QTcpSocket>(socket)] {
        if (guard)
            write(*responder, response);
    });
    return true;
}

void DemoServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}
