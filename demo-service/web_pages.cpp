/*
 * Routes browser requests to HTML pages, redirects into the app, a small JSON interface, and
 * pictures. `handle` tries its routes in a fixed order and returns nothing for a path it does not
 * know, which leaves the answer to its caller. Sign-in, consent, pictures and static pages need no
 * session; onboarding, the item pages and the JSON calls look up a user from the session cookie.
 * All state lives in the shared `DemoWorld`, so an edit made through a page changes the same plan
 * and account that the other parts of the service read.
 */
#include "web_pages.h"

#include "page_templates.h"

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Maps the first path segment, with its slash, to a template. "/" stands for the empty path.
const std::map<QString, QString>& staticPages() {
    static const std::map<QString, QString> pages{
        {QStringLiteral("/rehber"), QStringLiteral("rehber.html")},
        {QStringLiteral("/sosyal"), QStringLiteral("sosyal.html")},
        {QStringLiteral("/kosullar"), QStringLiteral("kosullar.html")},
        {QStringLiteral("/gizlilik"), QStringLiteral("gizlilik.html")},
        {QStringLiteral("/veri-silme"), QStringLiteral("veri_silme.html")},
        {QStringLiteral("/"), QStringLiteral("index.html")},
    };
    return pages;
}

// Splits first and decodes afterwards, so an encoded slash stays inside its segment:
// "/media/a%2Fb" gives "media" and "a/b". Empty parts are dropped, so a trailing slash makes no
// difference and "/" gives an empty list.
QStringList segmentsOf(const QString& path) {
    QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString& segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    return segments;
}

DemoResponse notSignedIn() {
    return DemoResponse::html(401, messagePage(QStringLiteral("Oturum bulunamadı"),
                                               QStringLiteral("Bu sayfayı uygulamanın içinden açın.")));
}

// Posts are shown in portrait 4 by 5; stories and reels fill a 9 by 16 screen.
QString aspectOf(const Item& item) {
    return item.type == ItemType::post ? QStringLiteral("4 / 5") : QStringLiteral("9 / 16");
}

// Each colour falls back on its own, so a brand with an identity but no kit keeps its primary and
// secondary and takes only dark and light from the defaults. The result has all four keys either
// way, so the page need not check for them.
OrderedJson colours(const BrandBundle& brand) {
    OrderedJson result;
    result["primary"] = brand.identity ? brand.identity->primary : "#7A4B2A";
    result["secondary"] = brand.identity ? brand.identity->secondary : "#E8C39E";
    result["dark"] = brand.kit && brand.kit->settledDark ? *brand.kit->settledDark : "#2B1B12";
    result["light"] = brand.kit && brand.kit->settledLight ? *brand.kit->settledLight : "#FBF5EE";
    return result;
}

} // namespace

// Keeps a reference, so the world has to outlive this object.
WebPages::WebPages(DemoWorld& world)
    : _world(world) {}

// Gives the user behind the session cookie, or nothing when the cookie is absent or the lookup
// finds no session.
std::optional<QString> WebPages::_webUser(const DemoRequest& request) const {
    const auto session = request.cookie(webSessionCookie);
    if (!session)
        return std::nullopt;
    return _world.auth.userForWebSession(QString::fromLatin1(*session));
}

// The order of the checks is part of the behaviour: routes that work without a session come before
// the session lookup, and the static pages come last as the broadest match.
std::optional<DemoResponse> WebPages::handle(const DemoRequest& request) {
    const QStringList segments = segmentsOf(request.path);
    const bool get = request.method == "GET";

    if (get && request.path == QLatin1String("/api/v1/auth/google/callback"))
        return _signInContinue(request);
    // Comes before the GET check because these calls are posts, and takes every method so that
    // `_webApi` can answer a wrong one with its own JSON error.
    if (!segments.isEmpty() && segments[0] == QLatin1String("web-api"))
        return _webApi(request, segments);
    if (!get)
        return std::nullopt;
    if (segments.size() == 2 && segments[0] == QLatin1String("baglan"))
        return _consent(request, segments[1]);
    if (segments.size() == 3 && segments[0] == QLatin1String("baglan") &&
        segments[2] == QLatin1String("karar"))
        return _consentDecision(request);
    if (segments.size() == 2 && segments[0] == QLatin1String("media"))
        return _media(segments[1].toStdString());
    // The seeded photo items name "photos/<id>.jpg": one stand-in photo serves them all.
    if (segments.size() == 2 && segments[0] == QLatin1String("photos")) {
        QFile file(QStringLiteral(":/demo/pages/photo.jpg"));
        file.open(QIODevice::ReadOnly);
        return DemoResponse::bytes(200, "image/jpeg", file.readAll());
    }
    if (segments.size() == 2 && segments[0] == QLatin1String("static") &&
        segments[1] == QLatin1String("demo.css")) {
        QFile file(QStringLiteral(":/demo/pages/demo.css"));
        file.open(QIODevice::ReadOnly);
        return DemoResponse::bytes(200, "text/css; charset=utf-8", file.readAll());
    }

    // Looked up once for the two page groups below. The static pages further down do not use it.
    const bool signedIn = _webUser(request).has_value();
    if (segments.size() == 1 && segments[0] == QLatin1String("onboarding")) {
        if (!signedIn)
            return notSignedIn();
        return DemoResponse::html(200, renderPage(QStringLiteral("onboarding.html"),
                                                  {{QStringLiteral("workspace"),
                                                    QString::fromStdString(_world.account.workspace.name)}}));
    }
    if (segments.size() == 2 &&
        (segments[0] == QLatin1String("studyo") || segments[0] == QLatin1String("render"))) {
        if (!signedIn)
            return notSignedIn();
        return _itemPage(segments[0], segments[1].toStdString());
    }
    // The guide keeps its deeper pages under its own path.
    const QString top = segments.isEmpty() ? QStringLiteral("/") : QLatin1Char('/') + segments[0];
    if (const auto page = staticPages().find(top);
        page != staticPages().end() && (segments.size() <= 1 || top == QLatin1String("/rehber"))) {
        // "?film=1" renders the page with the film already open; any other value, or none, leaves
        // it closed.
        const bool film = request.queryValue(QStringLiteral("film")) == QLatin1String("1");
        return DemoResponse::html(
            200, renderPage(page->second, {{QStringLiteral("filmClass"),
                                            film ? QStringLiteral("film open") : QStringLiteral("film")}}));
    }
    return std::nullopt;
}

DemoResponse WebPages::_signInContinue(const DemoRequest& request) {
    const auto code = _world.auth.completeSignIn(request.queryValue(QStringLiteral("flow")),
                                                 QString::fromStdString(_world.account.userId));
    if (!code)
        return DemoResponse::html(400, messagePage(QStringLiteral("Giriş tamamlanamadı"),
                                                   QStringLiteral("Bu giriş sayfası kullanılmış ya da süresi "
                                                                  "dolmuş. Uygulamadan yeniden başlatın.")));
    QUrl link;
    link.setScheme(_world.options.scheme);
    link.setHost(QStringLiteral("login-callback"));
    // Encoded by hand because the query is set as one string; a raw "&" in the code would
    // otherwise start a new parameter.
    link.setQuery(QStringLiteral("code=") + QString::fromLatin1(QUrl::toPercentEncoding(*code)));
    return DemoResponse::redirect(link.toEncoded());
}

// Shows what the provider would be allowed to do, with two links that lead to `_consentDecision`.
// The request id from the app travels in "istek" and is passed on in both links, as it ties the
// decision to the request.
DemoResponse WebPages::_consent(const DemoRequest& request, const QString& providerId) {
    const ProviderDemo* provider = findProvider(providerId);
    if (!provider)
        return DemoResponse::html(
            404, messagePage(QStringLiteral("Bulunamadı"), QStringLiteral("Böyle bir bağlantı yok.")));
    // Ends with the request id so that the choice can simply be appended, as in
    // "/baglan/<id>/karar?istek=abc&izin=1".
    const QString base =
        QStringLiteral("/baglan/") + provider->id + QStringLiteral("/karar?istek=") +
        QString::fromLatin1(QUrl::toPercentEncoding(request.queryValue(QStringLiteral("istek"))));
    OrderedJson permissions = OrderedJson::array();
    for (const QString& permission : provider->permissions)
        permissions.push_back(permission.toStdString());
    return DemoResponse::html(200, renderPage(QStringLiteral("consent.html"),
                                              {{QStringLiteral("provider"), provider->name},
                                               {QStringLiteral("allow"), base + QStringLiteral("&izin=1")},
                                               {QStringLiteral("deny"), base + QStringLiteral("&izin=0")}},
                                              OrderedJson{{"permissions", permissions}}));
}

// Only "izin=1" counts as consent; a missing or different value is passed on as a refusal. The
// provider comes from the outcome of `decide`, not from the path, and the result goes back to the
// app as a redirect in either case.
DemoResponse WebPages::_consentDecision(const DemoRequest& request) {
    const auto outcome =
        _world.connections.decide(request.queryValue(QStringLiteral("istek")),
                                  request.queryValue(QStringLiteral("izin")) == QLatin1String("1"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("baglanti"),
                       QString::fromLatin1(QUrl::toPercentEncoding(outcome.provider)));
    query.addQueryItem(QStringLiteral("durum"), outcome.durum);
    // The parameter is left out when nothing is pending, so the app does not receive an empty one.
    if (!outcome.pending.isEmpty())
        query.addQueryItem(QStringLiteral("pending"),
                           QString::fromLatin1(QUrl::toPercentEncoding(outcome.pending)));
    QUrl link;
    link.setScheme(_world.options.scheme);
    link.setHost(QStringLiteral("connection-callback"));
    link.setQuery(query);
    return DemoResponse::redirect(link.toEncoded());
}

// Serves both the studio and the render page from the same data; only the template differs.
DemoResponse WebPages::_itemPage(const QString& page, const std::string& itemId) {
    const Item* item = nullptr;
    // `get` reports an unknown id by throwing. It is caught here because this is a page for
    // people, who should see a message and not a JSON error. The pointer refers to the plan's own
    // item and is used only within this call.
    try {
        item = &_world.plan.get(itemId);
    } catch (const ApiError&) {
        return DemoResponse::html(
            404, messagePage(QStringLiteral("İçerik bulunamadı"),
                             QStringLiteral("Bu içerik silinmiş ya da başka bir markaya ait.")));
    }
    OrderedJson data;
    data["item"] = wire::toJson(*item);
    data["aspect"] = aspectOf(*item).toStdString();
    data["brand"] = colours(_world.account.brand);
    data["workspace"] = _world.account.workspace.name;
    const QString file =
        page == QLatin1String("render") ? QStringLiteral("render.html") : QStringLiteral("studyo.html");
    return DemoResponse::html(
        200, renderPage(file, {{QStringLiteral("title"), QString::fromStdString(item->title)}}, data));
}

// Every refusal is thrown as an `ApiError` and turned into JSON by the single catch at the end.
// Origin, method and session are checked in that order before any route runs, so a refused call
// changes nothing.
DemoResponse WebPages::_webApi(const DemoRequest& request, const QStringList& segments) {
    try {
        // Pages post here with their cookie; a request from another site is refused.
        const QByteArray origin = request.header("origin");
        if (!origin.isEmpty() && origin != "http://" + request.header("host"))
            throw ApiError(QStringLiteral("forbidden_origin"));
        if (request.method != "POST")
            throw ApiError(QStringLiteral("bad_request"), 405);
        if (!_webUser(request))
            throw ApiError(QStringLiteral("not_authenticated"));

        if (segments.size() == 2 && segments[1] == QLatin1String("onboarding")) {
            // Runs before the workspace is read, so the reply shows the finished state.
            _world.finishOnboarding();
            return DemoResponse::json(200, wire::toJson(_world.account.workspace));
        }
        if (segments.size() == 3 && segments[1] == QLatin1String("items")) {
            const OrderedJson body = jsonBody(request);
            // Only these four fields are taken from the body; anything else a page sends is
            // ignored. The reply carries the item as `edit` returns it, so the page can refresh
            // from it.
            const PlanState::Edit edit{optionalText(body, "title"), optionalText(body, "caption"),
                                       optionalText(body, "date"), optionalText(body, "time")};
            return DemoResponse::json(
                200, OrderedJson{{"item", wire::toJson(_world.plan.edit(segments[2].toStdString(), edit))}});
        }
        if (segments.size() == 4 && segments[1] == QLatin1String("items") &&
            segments[3] == QLatin1String("media")) {
            // Tests fail the picture's upload by the name "web.media" (storage_full, quota_reached).
            if (const auto failure = _world.controls.takeFailure(QStringLiteral("web.media")))
                throw ApiError(failure->code,
                               failure->status ? failure->status : statusForCode(failure->code));
            const OrderedJson body = jsonBody(request);
            const auto mime = optionalText(body, "mime");
            const auto data = optionalText(body, "data");
            // Both fields are required: the bytes arrive as base64 text, and the type is stored
            // with them so that `_media` can send it back.
            if (!mime || !data)
                throw ApiError(QStringLiteral("invalid_input"));
            const auto bytes = QByteArray::fromBase64Encoding(QByteArray::fromStdString(*data));
            if (!bytes)
                throw ApiError(QStringLiteral("invalid_input"));
            const std::string assetId =
                _world.plan.attachMedia(segments[2].toStdString(), QByteArray::fromStdString(*mime), *bytes);
            return DemoResponse::json(200, OrderedJson{{"mediaAssetId", assetId}});
        }
        // Reached when no route matched, such as an unknown name or a wrong number of segments.
        throw ApiError(QStringLiteral("not_found"));
    } catch (const ApiError& error) {
        return DemoResponse::error(error.code, error.status);
    }
}

// Uploaded pictures come back with the type they were stored under. Any other id, unknown ones
// included, gets the tile with status 200, so this route does not answer 404. Seeded brand assets
// and the "seed_media_" ids on plan items rely on that.
DemoResponse WebPages::_media(const std::string& assetId) {
    const auto found = _world.plan.media.find(assetId);
    if (found != _world.plan.media.end())
        return DemoResponse::bytes(200, found->second.mime, found->second.bytes);
    // Seeded assets have no file of their own: a plain tile in the brand colour stands in.
    const QByteArray tile = R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="500">)"
                            R"(<rect width="400" height="500" fill="#7A4B2A"/>)"
                            R"(<circle cx="200" cy="250" r="90" fill="#E8C39E"/></svg>)";
    return DemoResponse::bytes(200, "image/svg+xml", tile);
}
