#pragma once

// The whole service without a socket: one request in, one answer out. The control route, the
// contract routes and the web pages are asked in turn; a refusal leaves as the error envelope and
// any other fault as a 500, so no request ends the service. The HTTP server and the tests' in-process
// service both answer through this.

#include "api_dispatch.h"
#include "demo_world.h"
#include "web_pages.h"

class DemoRoutes {
public:
    explicit DemoRoutes(DemoWorld& world);

    DemoResponse answer(const DemoRequest& request);

    // The largest body a request to `path` may carry.
    static qint64 bodyLimitFor(QByteArrayView path);

    // The largest body of a request, and of a page's picture upload: the largest picture grows by a
    // third as base64, and JSON wraps it.
    static constexpr qsizetype largestBody = 1024 * 1024;
    static constexpr qsizetype largestPictureBody = 12 * 1024 * 1024;
    static_assert(PlanState::largestPicture / 3 * 4 + 1024 < largestPictureBody);

private:
    DemoResponse _route(const DemoRequest& request);

    DemoWorld& _world;
    ApiDispatch _api;
    WebPages _pages;
};
