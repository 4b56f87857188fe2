#pragma once

// The HTTP side: reads each request into a DemoRequest, asks the control route, the contract
// routes and the web pages in turn, and writes the answer, late when a latency is set. No request
// ends the service: an oversized body is refused from the request's head, before it is read, and
// any fault is answered as a 500.

#include "api_dispatch.h"
#include "demo_world.h"
#include "web_pages.h"

#include <QAbstractHttpServer>

class DemoServer final : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit DemoServer(DemoWorld& world);

    // Listens on 127.0.0.1 behind a RequestStream, which refuses an over-long body from the request's
    // head, before the body is read; the port listened on, 0 when that failed.
    quint16 listenOnLoopback(quint16 port);
    // The largest body a request to `path` may carry.
    static qint64 bodyLimitFor(QByteArrayView path);

    DemoResponse answer(const DemoRequest& request);

    // The largest body of a request, and of a page's picture upload: the largest picture grows by a
    // third as base64, and JSON wraps it.
    static constexpr qsizetype largestBody = 1024 * 1024;
    static constexpr qsizetype largestPictureBody = 12 * 1024 * 1024;
    static_assert(PlanState::largestPicture / 3 * 4 + 1024 < largestPictureBody);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    DemoResponse _route(const DemoRequest& request);

    DemoWorld& _world;
    ApiDispatch _api;
    WebPages _pages;
};
