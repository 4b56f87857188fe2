#include "web_runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace {

#ifdef Q_OS_WIN
const QString helperName = QStringLiteral("QtWebEngineProcess.exe");
const QString libraryName = QStringLiteral("Qt6WebEngineCore.dll");
#else
const QString helperName = QStringLiteral("QtWebEngineProcess");
const QString libraryName = QStringLiteral("libQt6WebEngineCore.so.6");
#endif

// The first folder holding `name`: the program's own folder first, then Qt's.
QString findIn(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.exists())
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace

// Only files are looked at: loading the engine's library here would cost every start its time and
// memory, before any page is opened.
QCoro::Task<std::optional<QString>> detectWebRuntime() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString overridden = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    const QString helper =
        overridden.isEmpty()
            ? findIn({programFolder, QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)}, helperName)
            : (QFileInfo(overridden).isExecutable() ? overridden : QString());
    const QString library = findIn({programFolder, QLibraryInfo::path(QLibraryInfo::LibrariesPath),
                                    QLibraryInfo::path(QLibraryInfo::BinariesPath)},
                                   libraryName);
    if (helper.isEmpty() || library.isEmpty())
        co_return std::nullopt;
#ifdef Q_OS_WIN
    co_return QStringLiteral(QT_VERSION_STR); // deployed beside the program, from the same Qt
#else
    // The library's real file carries its full version: libQt6WebEngineCore.so.6.4.2.
    static const QRegularExpression version(QStringLiteral("\\.so\\.(\\d+\\.\\d+\\.\\d+)$"));
    const QRegularExpressionMatch match = version.match(QFileInfo(library).canonicalFilePath());
    co_return match.hasMatch() ? match.captured(1) : QStringLiteral("unknown");
#endif
}
