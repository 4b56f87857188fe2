#include "web_session_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

using DeleteAllCookies = void (*)();

constexpr auto libraryName = "quorvanel_web_session";

// Beside the program first (an installation), then where the build put it.
DeleteAllCookies resolve() {
    QStringList candidates{
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(libraryName))};
#ifdef QUORVANEL_WEB_SESSION_BUILD_DIR
    candidates
        << QDir(QStringLiteral(QUORVANEL_WEB_SESSION_BUILD_DIR)).filePath(QString::fromLatin1(libraryName));
#endif
    for (const QString& candidate : candidates) {
        QLibrary library(candidate);
        if (auto function =
                reinterpret_cast<DeleteAllCookies>(library.resolve("quorvanel_delete_all_web_cookies")))
            return function; // the library stays loaded for the rest of the run
    }
    qWarning("the web session library is missing: cookies of embedded pages are kept until the app ends");
    return nullptr;
}

} // namespace

void deleteAllWebCookies() {
    static const DeleteAllCookies function = resolve();
    if (function)
        function();
}
