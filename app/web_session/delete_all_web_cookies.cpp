// Loaded by the application the first time it clears the web session (see web_session_library.h):
// linking the engine into the program itself would load it with every start.

#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>

// The profile every page of the application uses.
extern "C" Q_DECL_EXPORT void quorvanel_delete_all_web_cookies() {
    QQuickWebEngineProfile::defaultProfile()->cookieStore()->deleteAllCookies();
}
