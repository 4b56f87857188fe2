#pragma once

#include <QString>
#include <QStringList>

// Deployment settings. Defaults come from the build; environment variables override them, and the
// command line (--service-origin=…) overrides both.
struct Settings {
    QString serviceOrigin; // scheme and host, no trailing slash
    QString applicationId; // reverse-domain name; also the link scheme
    QString clientKind;    // the client-kind word agreed with the service
    QString windowClass;

    static Settings fromEnvironment(const QStringList& arguments = {});
};
