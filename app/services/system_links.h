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

// The running instance's side of one forwarding. The peer's first line, at most 8,192 UTF-8 bytes
// before its line break, is answered "ok\n"; a longer one is refused. The link is taken only when the
// peer then sends "take\n": a second start that gave up waiting for the "ok" has closed its end
// without it and tries again on a new connection, so an abandoned connection read late hands
// nothing over. Whatever follows is never read.
class ForwardedLinkReader {
public:
    enum class Step {
        waiting,  // no whole line yet
        answered, // the line was answered "ok"; the peer's "take" is awaited
        taken,    // the peer confirmed; `link()` holds the line when it is a link
        refused,  // over the limit, or something other than "take": the connection is to be dropped
        done,     // taken or refused before
    };

    // Reads what `peer` holds so far.
    Step read(QIODevice& peer);
    // The link of a taken line; nothing before the peer confirmed it.
    std::optional<QUrl> link() const { return _taken ? _line : std::nullopt; }

private:
    enum class Expecting { line, take, nothing };
    Expecting _expecting = Expecting::line;
    bool _taken = false;
    std::optional<QUrl> _line;
};

// One try at handing `link` to the instance listening under `name`, within `timeout` in all; true
// once that instance acknowledged it and was told to take it.
bool forwardLink(const QString& name, const QString& link,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(100));

// How patiently a second start hands its link over: up to `tries` tries, `pause` after each that
// failed, and never longer than `budget` in all, however the running instance behaves.
struct ForwardingPatience {
    int tries = 50;
    std::chrono::milliseconds tryTimeout{100};
    std::chrono::milliseconds pause{100};
    std::chrono::milliseconds budget{6000};
};

// A second start's hand-over: tries `forwardLink` as `patience` allows; true once one try succeeded.
bool forwardLinkPatiently(const QString& name, const QString& link, const ForwardingPatience& patience = {});

// The link the program was started with and every link a second start forwards.
class AppLinksDeepLinks final : public DeepLinks {
    Q_OBJECT
public:
    // Listens under `name`; the start link among `arguments` (see StartArguments) is delivered on the
    // next turn of the event loop, so listeners connected right after construction receive it.
    AppLinksDeepLinks(const QString& name, const QStringList& arguments);

    bool isListening() const { return _server.isListening(); }

private:
    void _accept();

    QLocalServer _server;
};
