#include "services/system_links.h"
#include "single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

struct SingleInstance::Hold {
    QLockFile lock;
};

SingleInstance::SingleInstance(const QString& applicationId, const QString& programPath)
    : _name(singleInstanceName(applicationId, programPath)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return true; // no lock can be made: go on as the only instance
    _hold = std::make_unique<Hold>(QDir(folder).filePath(_name + QStringLiteral(".lock")));
    _hold->lock.setStaleLockTime(0);
    if (_hold->lock.tryLock(0))
        return true;
    // A lock left by a process that no longer runs is taken over.
    return _hold->lock.removeStaleLockFile() && _hold->lock.tryLock(0);
}
