#pragma once

// The HTTP side: reads each request into a DemoRequest, asks the control route, the contract
// routes and the web pages in turn, and writes the answer, late when a latency is set.

#include "api_dispatch.h"
#include "demo_world.h"
#include "web_pages.h"

#include <QAbstractHttpServer>

class DemoServer final : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit DemoServer(DemoWorld& world);

    DemoResponse answer(const DemoRequest& request);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    DemoWorld& _world;
    ApiDispatch _api;
    WebPages _pages;
};
