#include "system_links.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <array>
#include <memory>

#if defined(Q_OS_WIN)
#include "win32_pieces.h"
#elif defined(Q_OS_UNIX)
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

// A link's limit, in UTF-8 bytes, on both sides of the socket.
constexpr qsizetype maxLinkBytes = 8192;
// A peer that connects and says nothing is dropped after this.
constexpr int idlePeerMs = 3000;

// Where the instance listens, or nothing when no place private to this user exists (then links
// are neither received nor sent: a shared folder would let another user in between).
std::optional<QString> serverAddress(const QString& name) {
#if defined(Q_OS_WIN)
    // Pipe names are machine-wide: the user's SID keeps users (and their sign-in links) apart.
    const auto sid = win32::currentUserSid();
    if (!sid)
        return std::nullopt;
    return QString::fromStdWString(win32::linkPipeName(name.toStdWString(), *sid));
#elif defined(Q_OS_UNIX)
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return std::nullopt;
    const QFileInfo folder(runtime);
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    if (!folder.isDir() || folder.ownerId() != getuid() || (folder.permissions() & others))
        return std::nullopt;
    return QDir(runtime).filePath(name);
#else
    return name;
#endif
}

// The process at the other end of the socket runs as this user.
bool isSameUser([[maybe_unused]] const QLocalSocket& socket) {
#ifdef Q_OS_LINUX
    ucred peer{};
    socklen_t length = sizeof(peer);
    if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0)
        return false;
    return peer.uid == getuid();
#else
    return true; // the pipe's name carries the user's SID, and its access option admits that user only
#endif
}

} // namespace

QString singleInstanceName(const QString& applicationId, const QString& programPath) {
    quint64 hash = 0xcbf29ce484222325ULL;
    const auto mix = [&hash](quint8 byte) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    };
    // The system's own spelling of the path: back-slashes on Windows.
    const QString nativePath = QDir::toNativeSeparators(programPath);
    for (const QChar unit : nativePath.left(260)) {
        const char16_t lower = unit.isSurrogate() ? unit.unicode() : unit.toLower().unicode();
        mix(static_cast<quint8>(lower & 0xFF));
        mix(static_cast<quint8>(lower >> 8));
    }
    return applicationId + u'.' + QString::number(hash);
}

std::optional<QUrl> acceptableLink(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.toUtf8().size() > maxLinkBytes)
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.isRelative())
        return std::nullopt;
    return url;
}

std::optional<QByteArray> forwardedLinkMessage(const QString& link) {
    // A cut link could still spend the verifier, so a link over the limit is not sent at all.
    const QByteArray bytes = link.trimmed().toUtf8();
    if (bytes.isEmpty() || bytes.size() > maxLinkBytes || bytes.contains('\n'))
        return std::nullopt;
    return bytes + '\n';
}

ForwardedLinkReader::Step ForwardedLinkReader::read(QIODevice& peer) {
    if (_finished)
        return Step::done;
    // The line break must come within the limit, however the bytes arrive.
    const QByteArray pending = peer.peek(maxLinkBytes + 1);
    const qsizetype end = pending.indexOf('\n');
    if (end < 0) {
        if (pending.size() <= maxLinkBytes)
            return Step::waiting;
        _finished = true;
        return Step::refused;
    }
    _finished = true;
    peer.read(end + 1);
    peer.write("ok\n");
    _link = acceptableLink(QString::fromUtf8(pending.left(end)));
    return Step::answered;
}

bool forwardLink(const QString& name, const QString& link, std::chrono::milliseconds timeout) {
    const auto message = forwardedLinkMessage(link);
    const auto address = serverAddress(name);
    if (!message || !address)
        return false;
    QLocalSocket socket;
    socket.connectToServer(*address);
    const int ms = static_cast<int>(timeout.count());
    if (!socket.waitForConnected(ms) || !isSameUser(socket))
        return false;
    socket.write(*message);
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
    if (const auto address = serverAddress(name)) {
        if (!_server.listen(*address)) {
            // A socket left behind by an instance that crashed; the caller holds the single-instance lock.
            QLocalServer::removeServer(*address);
            _server.listen(*address);
        }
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
        QTimer::singleShot(idlePeerMs, socket, [socket] { socket->abort(); });
        const auto reader = std::make_shared<ForwardedLinkReader>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            switch (reader->read(*socket)) {
            case ForwardedLinkReader::Step::refused:
                socket->abort();
                break;
            case ForwardedLinkReader::Step::answered:
                socket->disconnectFromServer();
                if (reader->link())
                    Q_EMIT received(*reader->link());
                break;
            case ForwardedLinkReader::Step::waiting:
            case ForwardedLinkReader::Step::done:
                break;
            }
        });
    }
}
