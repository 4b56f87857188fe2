/*
 * Builds the instance name from the application id and program path and claims it as a named mutex
 * that lives as long as the SingleInstance.
 */
#include "../single_instance.h"
#include "platform/windows/win32_pieces.h"

#include <QDir>

struct SingleInstance::Hold {
    explicit Hold(const std::wstring& name)
        : mutex(name) {}
    win32::InstanceMutex mutex;
};

// Native separators first, so both slash styles give one name.
SingleInstance::SingleInstance(const QString& applicationId, const QString& programPath)
    : _name(QString::fromStdWString(win32::instanceName(
          applicationId.toStdWString(), QDir::toNativeSeparators(programPath).toStdWString()))) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire() {
    // Per user session and per installation (the name carries the path's hash).
    _hold = std::make_unique<Hold>(win32::instanceMutexName(_name.toStdWString()));
    return _hold->mutex.first();
}
