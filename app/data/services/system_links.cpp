#include "system_links.h"

#include <QDir>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

constexpr qsizetype maxLinkBytes = 8192;

// On Unix the socket lives in the user's private runtime folder; elsewhere the name is the pipe's.
QString serverAddress(const QString& name) {
#ifdef Q_OS_UNIX
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(name);
#endif
    return name;
}

bool isSameUser([[maybe_unused]] const QLocalSocket& socket) {
#ifdef Q_OS_LINUX
    ucred peer{};
    socklen_t length = sizeof(peer);
    if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0)
        return false;
    return peer.uid == getuid();
#else
    return true; // the pipe's access option admits the same user only
#endif
}

} // namespace

QString singleInstanceName(const QString& applicationId, const QString& programPath) {
    quint64 hash = 0xcbf29ce484222325ULL;
    const auto mix = [&hash](quint8 byte) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    };
    for (const QChar unit : programPath.left(260)) {
        const char16_t lower = unit.isSurrogate() ? unit.unicode() : unit.toLower().unicode();
        mix(static_cast<quint8>(lower & 0xFF));
        mix(static_cast<quint8>(lower >> 8));
    }
    return applicationId + u'.' + QString::number(hash);
}

std::optional<QUrl> acceptableLink(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > maxLinkBytes)
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.isRelative())
        return std::nullopt;
    return url;
}

bool forwardLink(const QString& name, const QString& link, std::chrono::milliseconds timeout) {
    QLocalSocket socket;
    socket.connectToServer(serverAddress(name));
    const int ms = static_cast<int>(timeout.count());
    if (!socket.waitForConnected(ms))
        return false;
    socket.write(link.toUtf8().left(maxLinkBytes) + '\n');
    if (!socket.waitForBytesWritten(ms))
        return false;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(ms))
            return false;
        answer += socket.readAll();
    }
    return answer.startsWith("ok\n");
}

AppLinksDeepLinks::AppLinksDeepLinks(const QString& name, const QStringList& arguments) {
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    const QString address = serverAddress(name);
    if (!_server.listen(address)) {
        // A socket left behind by an instance that crashed; the caller holds the single-instance lock.
        QLocalServer::removeServer(address);
        _server.listen(address);
    }
    connect(&_server, &QLocalServer::newConnection, this, &AppLinksDeepLinks::_accept);

    for (const QString& argument : arguments.mid(1)) {
        if (const auto link = acceptableLink(argument)) {
            QTimer::singleShot(0, this, [this, url = *link] { Q_EMIT received(url); });
            break;
        }
    }
}

void AppLinksDeepLinks::_accept() {
    while (QLocalSocket* socket = _server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!isSameUser(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray pending = socket->peek(maxLinkBytes + 2);
            const qsizetype end = pending.indexOf('\n');
            if (end < 0) {
                if (pending.size() > maxLinkBytes)
                    socket->abort();
                return;
            }
            socket->read(end + 1);
            socket->write("ok\n");
            socket->disconnectFromServer();
            if (const auto link = acceptableLink(QString::fromUtf8(pending.left(end))))
                Q_EMIT received(*link);
        });
    }
}
