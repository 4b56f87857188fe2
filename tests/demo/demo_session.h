/*
 * Signs a user in to the demo service and then talks to it in two ways: get(), items() and item()
 * go through the app's own ApiClient, while raw() sends plain requests from a separate browser and
 * adds no token by itself. The constructor restores the session, signInThroughBrowser() has to run
 * next, and after it bearer() can read the access token from the store that auth works with.
 * Requests block until their answer is in.
 */
#pragma once

// The app's side of one user of the demo service, signed in through its pages as a browser would.

#include "contract/plan_models.h"
#include "contract/routes.h"
#include "repositories/auth_repository.h"
#include "services/api_client.h"
#include "fake_browser.h"
#include "memory_secure_store.h"
#include "test_browser.h"
#include "wait.h"

#include <QNetworkAccessManager>
#include <QTest>

namespace demo {

using namespace std::chrono_literals;

inline const QString scheme = QStringLiteral("com.quorvanel.social");
inline const QString ws = QStringLiteral("ws_kahve_duragi");

// The app's side of one signed-in user: session, client and the browser the sign-in goes through.
struct Session {
    // http stays with the caller and has to outlive the session. serviceOrigin is passed on here,
    // not origin, because origin is initialised last.
    Session(QNetworkAccessManager& http, const QString& serviceOrigin)
        : auth(externalBrowser, http, store,
               AuthRepository::Config{.origin = serviceOrigin,
                                      .applicationId = scheme,
                                      .clientKind = QStringLiteral("desktop"),
                                      .timeout = 5s,
                                      .retryStep = 50ms})
        , api(http, auth, serviceOrigin, 2s, 50ms)
        , origin(serviceOrigin) {
        wait(auth.restore());
    }

    // Start page → its continue link → the redirect that carries the login link → handleLink.
    void signInThroughBrowser() {
        // signIn() only opens the page; the session exists once handleLink() has taken the
        // redirect's link. The check for one opened page means one sign-in per Session.
        wait(auth.signIn());
        QCOMPARE(externalBrowser.opened.size(), size_t(1));
        const BrowserAnswer start = web.get(externalBrowser.opened.back());
        QCOMPARE(start.status, 200);
        QVERIFY(start.body.contains("Google ile devam et"));
        const BrowserAnswer chosen = web.get(QUrl(origin + start.linkWithId(QStringLiteral("devam"))));
        QCOMPARE(chosen.status, 302);
        loginLink = QUrl(QString::fromLatin1(chosen.location));
        QCOMPARE(loginLink.scheme(), scheme);
        QCOMPARE(loginLink.host(), QStringLiteral("login-callback"));
        QVERIFY(wait(auth.handleLink(loginLink)));
    }

    template <wire::Record R> R get(const ApiRoute& route, PathValues path = {}, QueryValues query = {}) {
        const ApiRequest request{.path = std::move(path), .query = std::move(query)};
        return wait(api.call<R>(route, request));
    }

    std::vector<Item> items(const QString& list) {
        std::vector<Item> all;
        std::optional<std::string> cursor;
        // Each answer names the cursor for the next request, and a missing one ends the loop.
        // Three pages take three requests, an empty list takes one.
        do {
            QueryValues query{{QStringLiteral("list"), list}};
            if (cursor)
                query.push_back({QStringLiteral("cursor"), QString::fromStdString(*cursor)});
            const auto page = get<ItemPage>(routes::itemsList, {{QStringLiteral("ws"), ws}}, query);
            all.insert(all.end(), page.data.begin(), page.data.end());
            cursor = page.nextCursor;
        } while (cursor);
        return all;
    }

    Item item(const std::string& id) { return get<ItemDetail>(routes::itemsGet, itemPath(id)).item; }

    static PathValues itemPath(const std::string& id) {
        return {{QStringLiteral("ws"), ws}, {QStringLiteral("id"), QString::fromStdString(id)}};
    }

    // A raw request, the way a page or a misbehaving client would send it.
    BrowserAnswer raw(const QByteArray& method, const QString& path, const QByteArray& body = {},
                      std::vector<std::pair<QByteArray, QByteArray>> headers = {}) {
        if (!body.isEmpty())
            headers.push_back({"Content-Type", "application/json"});
        return web.send(method, QUrl(origin + path), body, headers);
    }

    // at() throws while no access token is stored, so call this after signing in. Reading the
    // store each time picks up a renewed token.
    QByteArray bearer() const { return "Bearer " + store.values.at(AuthRepository::accessKey).toLatin1(); }

    // Order matters: auth is built from store and externalBrowser, and api from auth, so they have
    // to be declared first.
    MemorySecureStore store;
    FakeBrowser externalBrowser;
    TestBrowser web;
    AuthRepository auth;
    ApiClient api;
    QString origin;
    QUrl loginLink;
};

} // namespace demo
