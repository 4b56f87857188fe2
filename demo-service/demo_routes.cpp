/*
 * Takes one request through the body limit and then the control, API and page handlers, where the
 * first to return an answer ends the search. Faults thrown on the way become error envelopes in
 * answer, so callers get a response either way.
 */
#include "demo_routes.h"

#include "control_route.h"
#include "page_templates.h"

#include <cstdio>
#include <exception>

DemoRoutes::DemoRoutes(DemoWorld& world)
    : _world(world)
    , _api(world)
    , _pages(world) {}

qint64 DemoRoutes::bodyLimitFor(QByteArrayView path) {
    // "/web-api/items/7/media" gets the 12 MiB limit, other paths 1 MiB.
    const bool pictureUpload = path.startsWith("/web-api/items/") && path.endsWith("/media");
    return pictureUpload ? largestPictureBody : largestBody;
}

DemoResponse DemoRoutes::answer(const DemoRequest& request) {
    // The server's gate refused a declared length over the limit; this holds for whatever reached
    // here anyway.
    const qint64 limit = bodyLimitFor(request.path.toLatin1());
    try {
        if (request.body.size() > limit)
            throw ApiError(QStringLiteral("payload_too_large"));
        return _route(request);
    } catch (const ApiError& error) {
        // This handler must stay ahead of the next one: ApiError is a std::exception too and would
        // otherwise turn into a 500.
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

DemoResponse DemoRoutes::_route(const DemoRequest& request) {
    if (auto control = handleControl(request, _world))
        return *control;
    if (auto api = _api.handle(request))
        return *api;
    if (auto page = _pages.handle(request))
        return *page;
    // API clients get a JSON envelope for an unknown path; the rest get a page.
    if (request.path.startsWith(QStringLiteral("/api/")))
        return DemoResponse::error(QStringLiteral("not_found"), 404);
    return DemoResponse::html(
        404, messagePage(QStringLiteral("Sayfa bulunamadı"), QStringLiteral("Bu adreste bir sayfa yok.")));
}
