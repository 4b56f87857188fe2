#pragma once

#include "services/secure_store.h"
#include "state/plan_snapshot.h"
#include "util/owner_life.h"
#include "util/turn_queue.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

// The last good plan of each user and workspace, kept on disk so a start can draw it before the
// service answers. One file per user and workspace in `folder` (made readable by the user alone),
// named by a digest of the two, sealed with a key kept in the secure store and bound to the user and
// workspace it belongs to. Files are written and read on a worker thread, one operation at a time
// in the order they were called. Nothing of a copy is ever logged.
class LocalPlanCopy {
public:
    LocalPlanCopy(QString folder, SecureStore& store);

    // Keeps `snapshot` as the copy of its user and workspace, replacing the one before at once (a
    // new file renamed over the old). A later save of the same copy supersedes this one if it has
    // not started writing yet. A snapshot that cannot be written takes the old copy with it.
    QCoro::Task<> save(PlanSnapshot snapshot);
    // The copy of this user and workspace; nothing when there is none, or when it cannot be opened,
    // authenticated or read, in which case the file is deleted.
    QCoro::Task<std::optional<PlanSnapshot>> load(QString userId, QString workspaceId);
    // The copy saved last, of whichever user and workspace it was: what a start draws before the
    // service has said who is signed in. Nothing as for `load`.
    QCoro::Task<std::optional<PlanSnapshot>> loadLast();
    // Deletes every copy, the key and the mark of the last one.
    QCoro::Task<> forgetAll();

    // Where the copy of this user and workspace lives.
    QString pathOf(const QString& userId, const QString& workspaceId) const;

    static inline const QString keyName = QStringLiteral("copy.key");
    // The user and workspace of the copy saved last, kept beside the key.
    static inline const QString lastName = QStringLiteral("copy.last");

private:
    struct Key {
        std::optional<QByteArray> value;
        bool storeAnswered = false; // false: the store could not be used, so its key is unknown
        bool created = false;
    };
    QCoro::Task<Key> _key(bool create);

    QString _folder;
    SecureStore& _store;
    TurnQueue _turns;
    // Kept between operations so that saves do not go to the keyring each time; dropped by forgetAll.
    std::optional<QByteArray> _cachedKey;
    // The mark of the last copy as the store holds it, once known: rewritten only when it changes.
    std::optional<QString> _lastMark;
    std::uint64_t _calls = 0;
    // The newest save asked for each file, by its call number.
    std::map<QString, std::uint64_t> _newestSave;
    // An operation resumed after the copy is gone (its turn, the keyring or the file work outliving
    // it, as at exit) ends where it is.
    OwnerLife _life;
};
