#pragma once

// The HTTP side: reads each request into a DemoRequest, has the routes answer it, and writes the
// answer, late when a latency is set. An oversized body is refused from the request's head, before
// it is read.

#include "demo_routes.h"
#include "demo_world.h"

#include <QAbstractHttpServer>

class DemoServer final : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit DemoServer(DemoWorld& world);

    // Listens on 127.0.0.1 behind a RequestStream, which refuses an over-long body from the request's
    // head, before the body is read; the port listened on, 0 when that failed.
    quint16 listenOnLoopback(quint16 port);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    DemoWorld& _world;
    DemoRoutes _routes;
};
