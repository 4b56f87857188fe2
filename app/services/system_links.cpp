#include "system_links.h"

#include "start_arguments.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <memory>

#if defined(Q_OS_WIN)
#include "platform/windows/win32_pieces.h"
#elif defined(Q_OS_UNIX)
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

// A link's limit, in UTF-8 bytes, on both sides of the socket.
constexpr qsizetype maxLinkBytes = 8192;
// A peer that connects and says nothing (or never confirms) is dropped after this.
constexpr int idlePeerMs = 3000;
// What a second start sends once its link was answered "ok": the instance may take it now.
constexpr char takeLine[] = "take\n";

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
    bool answeredNow = false;
    if (_expecting == Expecting::line) {
        // The line break must come within the limit, however the bytes arrive.
        const QByteArray pending = peer.peek(maxLinkBytes + 1);
        const qsizetype end = pending.indexOf('\n');
        if (end < 0) {
            if (pending.size() <= maxLinkBytes)
                return Step::waiting;
            _expecting = Expecting::nothing;
            return Step::refused;
        }
        peer.read(end + 1);
        peer.write("ok\n");
        _line = acceptableLink(QString::fromUtf8(pending.left(end)));
        _expecting = Expecting::take;
        answeredNow = true;
    }
    if (_expecting == Expecting::take) {
        const QByteArrayView take(takeLine);
        const QByteArray pending = peer.peek(take.size());
        if (pending.size() < take.size() && take.startsWith(pending))
            return answeredNow ? Step::answered : Step::waiting;
        _expecting = Expecting::nothing;
        if (pending != take)
            return Step::refused;
        peer.read(take.size());
        _taken = true;
        return Step::taken;
    }
    return Step::done;
}

bool forwardLink(const QString& name, const QString& link, std::chrono::milliseconds timeout) {
    const auto message = forwardedLinkMessage(link);
    const auto address = serverAddress(name);
    if (!message || !address)
        return false;
    const QDeadlineTimer deadline(timeout);
    const auto left = [&deadline] { return static_cast<int>(deadline.remainingTime()); };
    QLocalSocket socket;
    socket.connectToServer(*address);
    if (!socket.waitForConnected(left()) || !isSameUser(socket))
        return false;
    socket.write(*message);
    if (!socket.waitForBytesWritten(left()))
        return false;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(left()))
            return false; // the instance reads this line later, if ever, and takes nothing from it
        answer += socket.readAll();
    }
    if (!answer.startsWith("ok\n"))
        return false;
    // The instance answered in time: from here it has the link, so the "take" is written out
    // whatever the deadline says (it is a few bytes into a socket that is open).
    socket.write(takeLine);
    socket.flush();
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(1000))
            return false;
    }
    socket.disconnectFromServer();
    return true;
}

bool forwardLinkPatiently(const QString& name, const QString& link, const ForwardingPatience& patience) {
    const QDeadlineTimer budget(patience.budget);
    for (int attempt = 0; attempt < patience.tries && !budget.hasExpired(); ++attempt) {
        const auto left = std::chrono::milliseconds(budget.remainingTime());
        if (forwardLink(name, link, std::min(patience.tryTimeout, left)))
            return true;
        const auto rest = std::min(patience.pause, std::chrono::milliseconds(budget.remainingTime()));
        QThread::msleep(static_cast<unsigned long>(std::max<qint64>(rest.count(), 0)));
    }
    return false;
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

    if (const auto link = StartArguments::of(arguments).link)
        QTimer::singleShot(0, this, [this, url = *link] { Q_EMIT received(url); });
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
            case ForwardedLinkReader::Step::taken:
                socket->disconnectFromServer();
                if (const auto link = reader->link())
                    Q_EMIT received(*link);
                break;
            case ForwardedLinkReader::Step::answered:
            case ForwardedLinkReader::Step::waiting:
            case ForwardedLinkReader::Step::done:
                break;
            }
        });
    }
}
