/*
 * Reports a web engine version only after an executable helper program is found on disk; the
 * version given is that of the Chromium inside the library.
 */
#include "web_runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

namespace {

QString helperName() {
#ifdef Q_OS_WIN
    return QStringLiteral("QtWebEngineProcess.exe");
#else
    return QStringLiteral("QtWebEngineProcess");
#endif
}

// Where Qt WebEngine itself looks for its helper: the override, the program's folder, Qt's own.
bool helperInstalled() {
    const QString overridden = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    // A set override settles the matter: when it names no executable file, the two folders below
    // are not tried and the runtime counts as missing.
    if (!overridden.isEmpty())
        return QFileInfo(overridden).isExecutable();
    const QStringList folders{QCoreApplication::applicationDirPath(),
                              QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)};
    for (const QString& folder : folders) {
        if (QFileInfo(QDir(folder).filePath(helperName())).isExecutable())
            return true;
    }
    return false;
}

} // namespace

QCoro::Task<std::optional<QString>> detectWebRuntime() {
    if (!helperInstalled())
        co_return std::nullopt;
    const QString version = QString::fromLatin1(qWebEngineChromiumVersion());
    // The helper was found by now, so an empty version becomes "unknown"; nullopt is kept for a
    // missing runtime.
    co_return version.isEmpty() ? QStringLiteral("unknown") : version;
}
