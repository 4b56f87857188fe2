#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// One running instance per user and installation. The first start holds the instance (a named mutex
// on Windows, a lock file in the user's runtime folder elsewhere); a later start hands its link to
// the first and ends.
class SingleInstance {
public:
    SingleInstance(const QString& applicationId, const QString& programPath);
    ~SingleInstance();

    const QString& name() const { return _name; }
    // True when this process is the only instance (or no hold could be made at all).
    bool acquire();
    // Forwards the start link of `arguments` (see StartArguments) to the running instance: up to 50
    // tries 100 ms apart, about 6 s at most in all.
    bool forward(const QStringList& arguments) const;

private:
    struct Hold; // kept for the life of the process
    QString _name;
    std::unique_ptr<Hold> _hold;
};
