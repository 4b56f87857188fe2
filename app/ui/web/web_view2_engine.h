#pragma once

#include "services/external_browser.h"
#include "embedded_web_engine.h"
#include "web_session_library.h"

#include <QUrl>
#include <optional>

// One web session of the application in Qt WebEngine, started at its first page: every page it builds
// shares the session's profile, which keeps its cookies in memory for this run, and `clearSession`
// ends that session alone. The application holds one for its visible pages and one for the hidden
// render page. Without a runtime on the computer, pages are replaced by the panel that says so.
class WebView2Engine final : public EmbeddedWebEngine {
public:
    // `runtimeVersion` is none when no runtime is installed, "unknown" when that could not be told.
    WebView2Engine(WebSession session, std::optional<QString> runtimeVersion, ExternalBrowser& browser,
                   QUrl runtimeDownload);

    // Before the application object exists: pages draw through the window's shared graphics
    // context, which must be asked for then. Costs nothing until a page is shown.
    static void prepareProcess();

    const std::optional<QString>& runtimeVersion() const { return _runtimeVersion; }

    std::unique_ptr<QObject> buildView(WebPageHooks hooks) override;
    // Deletes every cookie of this engine's session; the other session keeps its own.
    QCoro::Task<> clearSession() override;

private:
    WebSession _session;
    std::optional<QString> _runtimeVersion;
    ExternalBrowser& _browser;
    QUrl _runtimeDownload;
    // Set with the first page: until then the engine has not run and holds no cookies.
    bool _started = false;
};
