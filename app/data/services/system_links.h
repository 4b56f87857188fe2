#pragma once

#include <QIODevice>
#include <QLocalServer>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <optional>

// A stream of incoming links (absolute URLs); any number of listeners may connect to `received`.
class DeepLinks : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void received(const QUrl& link);
};

// The per-user, per-installation name of the running instance: the application identifier, a dot,
// and the FNV-1a 64 hash of the lower-cased program path (UTF-16LE bytes) in decimal.
QString singleInstanceName(const QString& applicationId, const QString& programPath);

// Links come from outside the application: anything empty, too long or not an absolute URL is dropped.
std::optional<QUrl> acceptableLink(const QString& text);

// What a second start sends for `link`: its trimmed UTF-8 text and "\n". Nothing for a link that
// cannot be sent whole (over the limit, or with a line break inside).
std::optional<QByteArray> forwardedLinkMessage(const QString& link);

// The running instance's side of one forwarding: the peer's first line, at most 8,192 UTF-8 bytes
// before its line break, is answered "ok\n"; a longer one is refused. One line per connection:
// whatever follows it is never read.
class ForwardedLinkReader {
public:
    enum class Step {
        waiting,  // no whole line yet
        answered, // the line was taken and answered; `link()` holds it when it is a link
        refused,  // over the limit: the connection is to be dropped
        done,     // answered or refused before
    };

    // Reads what `peer` holds so far.
    Step read(QIODevice& peer);
    const std::optional<QUrl>& link() const { return _link; }

private:
    bool _finished = false;
    std::optional<QUrl> _link;
};

// Hands `link` to the instance listening under `name`; true once that instance acknowledged it.
bool forwardLink(const QString& name, const QString& link,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

// The link the program was started with and every link a second start forwards.
class AppLinksDeepLinks final : public DeepLinks {
    Q_OBJECT
public:
    // Listens under `name`; the start link among `arguments` is delivered on the next turn of the
    // event loop, so listeners connected right after construction receive it.
    AppLinksDeepLinks(const QString& name, const QStringList& arguments);

    bool isListening() const { return _server.isListening(); }

private:
    void _accept();

    QLocalServer _server;
};
