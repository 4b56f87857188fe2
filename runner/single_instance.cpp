#include "single_instance.h"

#include "data/services/system_links.h"

#include <QDir>
#include <QStandardPaths>
#include <QThread>

SingleInstance::SingleInstance(const QString& applicationId, const QString& programPath)
    : _name(singleInstanceName(applicationId, programPath)) {}

bool SingleInstance::acquire() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return true; // no lock can be made: go on as the only instance
    _lock = std::make_unique<QLockFile>(QDir(folder).filePath(_name + QStringLiteral(".lock")));
    _lock->setStaleLockTime(0);
    if (_lock->tryLock(0))
        return true;
    // A lock left by a process that no longer runs is taken over.
    return _lock->removeStaleLockFile() && _lock->tryLock(0);
}

bool SingleInstance::forward(const QStringList& arguments) const {
    QString link;
    for (const QString& argument : arguments.mid(1)) {
        if (acceptableLink(argument)) {
            link = argument;
            break;
        }
    }
    if (link.isEmpty())
        return true; // nothing to hand over; the running instance simply stays
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (forwardLink(_name, link))
            return true;
        QThread::msleep(100);
    }
    return false;
}
