/*
 * Looks up the session library's two functions at the first call and forwards each request to
 * them. Both public functions share that one lookup, whose result, found or not, stands for the
 * rest of the run.
 */
#include "web_session_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

using Profile = QObject* (*)(int);
using DeleteCookies = void (*)(int);

struct Functions {
    Profile profile = nullptr;
    DeleteCookies deleteCookies = nullptr;
};

constexpr auto libraryName = "quorvanel_web_session";

// Beside the program first (an installation), then where the build put it.
Functions resolve() {
    QStringList candidates{
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(libraryName))};
#ifdef QUORVANEL_WEB_SESSION_BUILD_DIR
    candidates
        << QDir(QStringLiteral(QUORVANEL_WEB_SESSION_BUILD_DIR)).filePath(QString::fromLatin1(libraryName));
#endif
    for (const QString& candidate : candidates) {
        QLibrary library(candidate);
        const Functions found{
            reinterpret_cast<Profile>(library.resolve("quorvanel_web_profile")),
            reinterpret_cast<DeleteCookies>(library.resolve("quorvanel_delete_web_cookies"))};
        // Both functions or neither: a candidate offering only one is passed over, so no profile
        // is handed out whose cookies could not be deleted.
        if (found.profile && found.deleteCookies)
            return found; // the library stays loaded for the rest of the run
    }
    qWarning("the web session library is missing: every page shares the engine's default profile and "
             "keeps its cookies until the app ends");
    return {};
}

const Functions& functions() {
    // Resolved once, so the warning about a missing library is not repeated for each page.
    static const Functions resolved = resolve();
    return resolved;
}

} // namespace

QObject* webProfile(WebSession session) {
    const Functions& library = functions();
    // The session crosses as its number, pages as 0 and render as 1, so reordering the enumerators
    // would change which profile is asked for.
    return library.profile ? library.profile(static_cast<int>(session)) : nullptr;
}

void deleteWebCookies(WebSession session) {
    const Functions& library = functions();
    if (library.deleteCookies)
        library.deleteCookies(static_cast<int>(session));
}
