// The sign-in, token, hand-off and sign-out routes.

#include "api_dispatch.h"
#include "page_templates.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// Forty-three characters is the length of a 32-byte SHA-256 digest in base64url without padding
// (256 bits at 6 per character, rounded up). challengeOf() in auth_state.cpp produces that same
// form, so a challenge of another length could never match in exchange() and is refused here,
// before a flow is made.
bool isChallenge(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    return form.match(text).hasMatch();
}

// "next" must stay on this origin: one leading slash, no scheme, no host.
bool isLocalPath(const QString& next) {
    // Browsers read "//host/x" as another host, and treat a backslash like a slash, so "/\host"
    // would leave the origin too. Both are refused on the raw text, before parsing. An empty value
    // fails the leading-slash test.
    if (!next.startsWith(QLatin1Char('/')) || next.startsWith(QStringLiteral("//")) ||
        next.contains(QLatin1Char('\\')))
        return false;
    const QUrl url(next, QUrl::StrictMode);
    return url.isValid() && url.scheme().isEmpty() && url.host().isEmpty();
}

// Missing and empty text end in the same invalid_input, so the handlers below can use the result
// without testing it again.
std::string textMember(const OrderedJson& body, const char* key) {
    const auto value = optionalText(body, key);
    if (!value || value->empty())
        throw ApiError(QStringLiteral("invalid_input"));
    return *value;
}

// The name and path repeat those set in auth.handoffUse: a browser replaces a cookie only when
// both match. Max-Age=0 makes it drop the cookie at once.
QByteArray clearedCookie() {
    return webSessionCookie + "=; Max-Age=0; Path=/; HttpOnly; SameSite=Lax";
}

} // namespace

// The handlers keep a reference to the world, so it must outlive the table they are stored in.
void addAuthRoutes(RouteHandlers& handlers, DemoWorld& world) {
    handlers["auth.start"] = [&world](const ApiCall& call) {
        const QString challenge = call.request.queryValue(QStringLiteral("codeChallenge"));
        const QString client = call.request.queryValue(QStringLiteral("client"));
        // The client value only has to be present; nothing further on in this handler reads it.
        if (!isChallenge(challenge) || client.isEmpty())
            return DemoResponse::html(400,
                                      messagePage(QStringLiteral("Giriş başlatılamadı"),
                                                  QStringLiteral("Bu giriş bağlantısı eksik ya da bozuk. "
                                                                 "Uygulamaya dönüp yeniden deneyin.")));
        const QString flow = world.auth.beginSignIn(challenge);
        const QString next = QStringLiteral("/api/v1/auth/google/callback?flow=") +
                             QString::fromLatin1(QUrl::toPercentEncoding(flow));
        return DemoResponse::html(
            200, renderPage(QStringLiteral("sign_in.html"),
                            {{QStringLiteral("continue"), next},
                             {QStringLiteral("name"),
                              QString::fromStdString(world.account.displayName.value_or(std::string()))},
                             {QStringLiteral("email"), QStringLiteral("ayse@kahveduragi.example")}}));
    };

    handlers["auth.token"] = [&world](const ApiCall& call) {
        const OrderedJson body = jsonBody(call.request);
        const QString code = QString::fromStdString(textMember(body, "authCode"));
        const QString verifier = QString::fromStdString(textMember(body, "codeVerifier"));
        const AuthTokens tokens = world.auth.exchange(code, verifier);
        // The check comes after the exchange, so the code is already spent and a token pair
        // issued. Signing out removes both tokens again, and the client has to start a new sign-in
        // to retry.
        if (world.controls.inviteOnly) {
            world.auth.signOut(QString::fromStdString(tokens.accessToken));
            throw ApiError(QStringLiteral("invite_only"));
        }
        return recordAnswer(tokens);
    };

    handlers["auth.refresh"] = [&world](const ApiCall& call) {
        const OrderedJson body = jsonBody(call.request);
        return recordAnswer(world.auth.refresh(QString::fromStdString(textMember(body, "refreshToken"))));
    };

    handlers["auth.signOut"] = [&world](const ApiCall& call) {
        // Either kind of session may end here: the app's tokens or a page's cookie.
        if (!call.bearer.isEmpty())
            world.auth.signOut(call.bearer);
        // The answer is the same 204 whether or not a session was found, so a repeated sign-out
        // succeeds.
        DemoResponse answer = DemoResponse::noContent();
        if (const auto session = call.request.cookie(webSessionCookie)) {
            world.auth.endWebSession(QString::fromLatin1(*session));
            answer.headers.push_back({"Set-Cookie", clearedCookie()});
        }
        return answer;
    };

    handlers["auth.handoffCreate"] = [&world](const ApiCall& call) {
        return recordAnswer(world.auth.createHandoff(call.userId));
    };

    handlers["auth.handoffUse"] = [&world](const ApiCall& call) {
        const QString next = call.request.queryValue(QStringLiteral("next"));
        // The address is checked before the hand-off code is used: a bad "next" gets its 400
        // without spending the single-use code.
        if (!isLocalPath(next))
            return DemoResponse::html(400, messagePage(QStringLiteral("Sayfa açılamadı"),
                                                       QStringLiteral("Bu adres bu hizmete ait değil.")));
        const auto session = world.auth.useHandoff(call.request.queryValue(QStringLiteral("code")));
        if (!session)
            return DemoResponse::html(
                401, messagePage(QStringLiteral("Bağlantının süresi doldu"),
                                 QStringLiteral("Bu giriş bağlantısı kullanılmış ya da "
                                                "süresi dolmuş. Uygulamadan yeniden açın.")));
        DemoResponse answer = DemoResponse::redirect(QUrl(next).toEncoded());
        // With no Max-Age the browser keeps the cookie for its own session only; the server-side
        // expiry set in useHandoff() applies independently of that.
        answer.headers.push_back({"Set-Cookie", webSessionCookie + "=" + session->toLatin1() +
                                                    "; Path=/; HttpOnly; SameSite=Lax"});
        return answer;
    };
}
