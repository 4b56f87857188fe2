#pragma once

#include "wait.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>
#include <memory>
#include <utility>
#include <vector>

// One answer as a browser sees it; redirects are not followed, so `location` can be inspected.
struct BrowserAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray location;
    QByteArray body;

    // The href of the element with this id on an HTML page, entities decoded.
    QString linkWithId(const QString& id) const {
        const QRegularExpression link(QStringLiteral("id=\"%1\"[^>]*href=\"([^\"]*)\"").arg(id));
        return link.match(QString::fromUtf8(body))
            .captured(1)
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
};

// A browser stand-in with its own cookie store, for the pages the service serves.
class TestBrowser {
public:
    BrowserAnswer get(const QUrl& url) { return send("GET", url); }

    BrowserAnswer send(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                       const std::vector<std::pair<QByteArray, QByteArray>>& headers = {}) {
        return wait(_send(method, url, body, headers));
    }

private:
    QCoro::Task<BrowserAnswer> _send(QByteArray method, QUrl url, QByteArray body,
                                     std::vector<std::pair<QByteArray, QByteArray>> headers) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        std::unique_ptr<QNetworkReply> reply(_http.sendCustomRequest(request, method, body));
        co_await qCoro(reply.get()).waitForFinished();
        BrowserAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.contentType = reply->rawHeader("Content-Type");
        answer.location = reply->rawHeader("Location");
        answer.body = reply->readAll();
        co_return answer;
    }

    QNetworkAccessManager _http; // keeps the cookies the service sets
};
