#include "local_plan_copy.h"

#include "services/sealed_box.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

namespace {

// The layout of a copy: this mark, then the sealed box. A new layout takes a new mark, so an older
// copy reads as foreign and is deleted.
const QByteArray layoutMark = QByteArrayLiteral("QVPC\x01");
const QString suffix = QStringLiteral(".plan");

// Each text with its length before it, so no two pairs give the same bytes.
QByteArray pairBytes(const QString& userId, const QString& workspaceId) {
    QByteArray out;
    for (const QString& text : {userId, workspaceId}) {
        const QByteArray utf8 = text.toUtf8();
        out += QByteArray::number(utf8.size()) + ':' + utf8;
    }
    return out;
}

QByteArray additionalData(const QString& userId, const QString& workspaceId) {
    return layoutMark + pairBytes(userId, workspaceId);
}

void makeFolder(const QString& folder) {
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Every copy in `folder`, and any half-written one a stopped save left behind.
void removeCopies(const QString& folder) {
    QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral("*") + suffix + QStringLiteral("*")}, QDir::Files))
        dir.remove(name);
}

void writeCopy(const QString& folder, const QString& path, const QByteArray& key,
               const QByteArray& additional, const PlanSnapshot& snapshot, bool newKey) {
    makeFolder(folder);
    // Copies sealed with a key that is gone can never be opened again.
    if (newKey)
        removeCopies(folder);
    QByteArray plain;
    try {
        plain = QByteArray::fromStdString(wire::toJson(snapshot).dump());
    } catch (const wire::StateError&) {
        // A value the service sent that this version cannot name: no copy rather than an older one.
        QFile::remove(path);
        return;
    }
    const QByteArray box = sealed_box::seal(key, additional, plain);
    sealed_box::wipe(plain);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(layoutMark);
    file.write(box);
    file.commit();
}

std::shared_ptr<PlanSnapshot> readCopy(const QString& path, const QByteArray& key,
                                       const QByteArray& additional, const QString& userId,
                                       const QString& workspaceId) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray content = file.readAll();
    file.close();
    std::shared_ptr<PlanSnapshot> snapshot;
    if (content.startsWith(layoutMark)) {
        if (auto plain = sealed_box::open(key, additional, content.mid(layoutMark.size()))) {
            try {
                auto read = std::make_shared<PlanSnapshot>(
                    wire::fromJson<PlanSnapshot>(JsonObject::parse(plain->toStdString())));
                if (read->userId == userId.toStdString() && read->workspaceId == workspaceId.toStdString())
                    snapshot = std::move(read);
            } catch (const wire::FormatError&) {
            }
            sealed_box::wipe(*plain);
        }
    }
    if (!snapshot)
        QFile::remove(path);
    return snapshot;
}

// The worker's jobs are made outside the coroutines: a lambda's captures moved from a coroutine's
// frame are not kept safely by this compiler.
QFuture<void> startWrite(QString folder, QString path, QByteArray key, QByteArray additional,
                         PlanSnapshot snapshot, bool newKey) {
    return QtConcurrent::run([folder = std::move(folder), path = std::move(path), key = std::move(key),
                              additional = std::move(additional), snapshot = std::move(snapshot),
                              newKey] { writeCopy(folder, path, key, additional, snapshot, newKey); });
}

QFuture<std::shared_ptr<PlanSnapshot>> startRead(QString path, QByteArray key, QByteArray additional,
                                                 QString userId, QString workspaceId) {
    return QtConcurrent::run([=] { return readCopy(path, key, additional, userId, workspaceId); });
}

// "userId\nworkspaceId": ids never hold a line break.
QString lastMarkOf(const QString& userId, const QString& workspaceId) {
    return userId + u'\n' + workspaceId;
}

QFuture<void> startRemoving(QString folder) {
    return QtConcurrent::run([folder = std::move(folder)] { removeCopies(folder); });
}

} // namespace

LocalPlanCopy::LocalPlanCopy(QString folder, SecureStore& store)
    : _folder(std::move(folder))
    , _store(store) {
    sealed_box::available();
}

QString LocalPlanCopy::pathOf(const QString& userId, const QString& workspaceId) const {
    const QByteArray name =
        sealed_box::digestName(QByteArrayLiteral("plan copy ") + pairBytes(userId, workspaceId));
    return QDir(_folder).filePath(QString::fromLatin1(name) + suffix);
}

QCoro::Task<LocalPlanCopy::Key> LocalPlanCopy::_key(bool create) {
    if (_cachedKey)
        co_return Key{_cachedKey, true, false};
    const OwnerLife::Watch stillHere = _life.watch();
    Key key;
    try {
        const auto stored = co_await _store.read(keyName);
        co_await stillHere;
        key.storeAnswered = true;
        if (stored) {
            QByteArray value =
                QByteArray::fromBase64(stored->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (value.size() == sealed_box::keySize)
                key.value = std::move(value);
        }
        if (!key.value && create) {
            QByteArray value = sealed_box::newKey();
            co_await _store.write(keyName, QString::fromLatin1(value.toBase64()));
            co_await stillHere;
            key.value = std::move(value);
            key.created = true;
        }
    } catch (const SecureStoreError&) {
        // No keyring, or it refused: no copy can be sealed or opened this time.
        co_return Key{};
    }
    _cachedKey = key.value;
    co_return key;
}

QCoro::Task<> LocalPlanCopy::save(PlanSnapshot snapshot) {
    const QString path =
        pathOf(QString::fromStdString(snapshot.userId), QString::fromStdString(snapshot.workspaceId));
    const std::uint64_t call = ++_calls;
    _newestSave[path] = call;
    const OwnerLife::Watch stillHere = _life.watch();
    const auto turn = co_await _turns.take();
    co_await stillHere;
    const auto newest = _newestSave.find(path);
    if (newest == _newestSave.end() || newest->second != call)
        co_return; // a later save of this copy, or forgetAll, was called meanwhile
    _newestSave.erase(newest);
    if (!sealed_box::available())
        co_return;
    const Key key = co_await _key(true);
    co_await stillHere;
    if (!key.value)
        co_return;
    const QByteArray additional =
        additionalData(QString::fromStdString(snapshot.userId), QString::fromStdString(snapshot.workspaceId));
    const QString mark =
        lastMarkOf(QString::fromStdString(snapshot.userId), QString::fromStdString(snapshot.workspaceId));
    co_await startWrite(_folder, path, *key.value, additional, std::move(snapshot), key.created);
    co_await stillHere;
    if (_lastMark == mark)
        co_return;
    try {
        co_await _store.write(lastName, mark);
        co_await stillHere;
        _lastMark = mark;
    } catch (const SecureStoreError&) {
        // The copy is kept; a start cannot find it until a later save marks it.
    }
}

QCoro::Task<std::optional<PlanSnapshot>> LocalPlanCopy::loadLast() {
    // The key is asked for beside the mark: the keyring answers in the order asked, so the copy is
    // opened while the reads asked after these are still being answered.
    const OwnerLife::Watch stillHere = _life.watch();
    auto key = _key(false);
    std::optional<QString> mark;
    bool unreadable = false;
    try {
        mark = co_await _store.read(lastName);
    } catch (const SecureStoreError&) {
        unreadable = true;
    }
    co_await std::move(key);
    co_await stillHere;
    if (unreadable)
        co_return std::nullopt;
    if (!mark)
        co_return std::nullopt;
    _lastMark = mark;
    const QStringList ids = mark->split(u'\n');
    if (ids.size() != 2)
        co_return std::nullopt;
    auto copy = load(ids[0], ids[1]);
    co_return co_await std::move(copy);
}

QCoro::Task<std::optional<PlanSnapshot>> LocalPlanCopy::load(QString userId, QString workspaceId) {
    const QString path = pathOf(userId, workspaceId);
    const OwnerLife::Watch stillHere = _life.watch();
    const auto turn = co_await _turns.take();
    co_await stillHere;
    if (!sealed_box::available() || !QFile::exists(path))
        co_return std::nullopt;
    const Key key = co_await _key(false);
    co_await stillHere;
    if (!key.value) {
        // A copy whose key the store no longer holds can never be opened again.
        if (key.storeAnswered)
            QFile::remove(path);
        co_return std::nullopt;
    }
    const auto snapshot =
        co_await startRead(path, *key.value, additionalData(userId, workspaceId), userId, workspaceId);
    co_await stillHere;
    if (!snapshot)
        co_return std::nullopt;
    co_return std::move(*snapshot);
}

QCoro::Task<> LocalPlanCopy::forgetAll() {
    // Saves asked for before this never write.
    _newestSave.clear();
    const OwnerLife::Watch stillHere = _life.watch();
    const auto turn = co_await _turns.take();
    co_await stillHere;
    _cachedKey.reset();
    _lastMark.reset();
    try {
        co_await _store.remove(keyName);
        co_await stillHere;
        co_await _store.remove(lastName);
    } catch (const SecureStoreError&) {
        // The copies go all the same; a key without copies opens nothing.
    }
    co_await stillHere;
    co_await startRemoving(_folder);
}
