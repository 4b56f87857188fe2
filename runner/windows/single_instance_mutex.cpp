#include "../single_instance.h"
#include "data/services/system_links.h"

#include <windows.h>

struct SingleInstance::Hold {
    HANDLE mutex = nullptr;
    ~Hold() {
        if (mutex)
            CloseHandle(mutex);
    }
};

SingleInstance::SingleInstance(const QString& applicationId, const QString& programPath)
    : _name(singleInstanceName(applicationId, programPath)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire() {
    // Per user session ("Local\") and per installation (the name carries the path's hash).
    const QString name = QStringLiteral("Local\\") + _name;
    _hold = std::make_unique<Hold>();
    _hold->mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(name.utf16()));
    if (!_hold->mutex)
        return true; // no mutex at all: go on as the only instance
    return GetLastError() != ERROR_ALREADY_EXISTS;
}
