#pragma once

// What the fuzz targets share: one application object, an HTTP client that answers every request
// itself from the input, and a way to fail loudly.

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// Stops the run with `what` when `holds` is false: libFuzzer keeps the input as a finding.
#define FUZZ_CHECK(holds, what)                                                                              \
    do {                                                                                                     \
        if (!(holds)) {                                                                                      \
            std::fprintf(stderr, "check failed at %s:%d: %s\n", __FILE__, __LINE__, what);                   \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

inline QCoreApplication& fuzzApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// Runs queued work (replies finishing, deferred deletions) until nothing is left.
inline void drainEvents() {
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One answer of the service as it arrives over HTTP.
struct CannedAnswer {
    bool transportFailure = false;
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
};

// A reply that finishes on the next turn of the event loop with its canned answer.
class CannedReply final : public QNetworkReply {
public:
    CannedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                const CannedAnswer& answer, QObject* parent)
        : QNetworkReply(parent)
        , _body(answer.body) {
        setRequest(request);
        setOperation(operation);
        setUrl(request.url());
        open(QIODevice::ReadOnly);
        if (answer.transportFailure) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    setError(QNetworkReply::RemoteHostClosedError, QStringLiteral("closed"));
                    Q_EMIT errorOccurred(QNetworkReply::RemoteHostClosedError);
                    setFinished(true);
                    Q_EMIT finished();
                },
                Qt::QueuedConnection);
            return;
        }
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, answer.status);
        setRawHeader("content-type", answer.contentType);
        setRawHeader("content-length", QByteArray::number(_body.size()));
        QMetaObject::invokeMethod(
            this,
            [this] {
                Q_EMIT metaDataChanged();
                Q_EMIT readyRead();
                setFinished(true);
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    }

    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _body.size() - _read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* into, qint64 most) override {
        const qint64 count = std::min(most, _body.size() - _read);
        std::copy_n(_body.constData() + _read, count, into);
        _read += count;
        return count;
    }

private:
    QByteArray _body;
    qint64 _read = 0;
};

// Answers each request with `answer(request)` and keeps what was sent.
class CannedNetwork final : public QNetworkAccessManager {
public:
    struct Sent {
        QUrl url;
        QByteArray method;
        QByteArray body;
    };

    std::function<CannedAnswer(const Sent&)> answer = [](const Sent&) { return CannedAnswer{}; };
    std::vector<Sent> sent;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoing) override {
        Sent request_{request.url(), request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray(),
                      outgoing ? outgoing->readAll() : QByteArray()};
        sent.push_back(request_);
        return new CannedReply(operation, request, answer(request_), this);
    }
};
