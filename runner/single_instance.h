#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

// One running instance per user and installation. The first start holds a lock file in the user's
// runtime folder; a later start hands its link to the first and ends.
class SingleInstance {
public:
    SingleInstance(const QString& applicationId, const QString& programPath);

    const QString& name() const { return _name; }
    // True when this process is the only instance (or no lock could be made at all).
    bool acquire();
    // Forwards the first link among `arguments` to the running instance: up to 50 tries 100 ms apart.
    bool forward(const QStringList& arguments) const;

private:
    QString _name;
    std::unique_ptr<QLockFile> _lock;
};
