// Loaded by the application with its first web page (see web_session_library.h): linking the engine
// into the program itself would load it with every start.

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>

namespace {

// The visible pages' profile (0) and the render page's (1); both keep everything in memory for this
// run. They go with the application object, after every page.
QPointer<QQuickWebEngineProfile> profiles[2];

QPointer<QQuickWebEngineProfile>& slot(int session) {
    return profiles[session == 1 ? 1 : 0];
}

} // namespace

extern "C" Q_DECL_EXPORT QObject* quorvanel_web_profile(int session) {
    QPointer<QQuickWebEngineProfile>& profile = slot(session);
    if (!profile) {
        // Without a storage name a profile is off the record: no cookie or cache reaches the disk.
        profile = new QQuickWebEngineProfile(QCoreApplication::instance());
        Q_ASSERT(profile->isOffTheRecord());
    }
    return profile.data();
}

extern "C" Q_DECL_EXPORT void quorvanel_delete_web_cookies(int session) {
    if (QQuickWebEngineProfile* profile = slot(session))
        profile->cookieStore()->deleteAllCookies();
}
