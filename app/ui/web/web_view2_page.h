#pragma once

#include "services/embedded_web.h"
#include "embedded_web_engine.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <map>

// The one object a page with a channel sees of the application, through the script bridge: the
// page calls `call(handlerName, arguments)` and nothing else of ours is reachable from it.
class WebBridgeHost final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bridge belongs to its page.")
public:
    explicit WebBridgeHost(std::function<void(const QString&, const QVariantList&)> received,
                           QObject* parent = nullptr)
        : QObject(parent)
        , _received(std::move(received)) {}

    Q_INVOKABLE void call(const QString& handlerName, const QVariantList& arguments) {
        _received(handlerName, arguments);
    }

private:
    std::function<void(const QString&, const QVariantList&)> _received;
};

// One page of the application in a web view: what the view loads and injects, and what it does with
// the view's events. The view (EngineView.qml) reports every event here and runs what is asked of it.
class WebView2Page final : public EmbeddedWebControls {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by the web engine.")
    Q_PROPERTY(QUrl startUrl READ startUrl CONSTANT)
    Q_PROPERTY(QStringList userScripts READ userScripts CONSTANT)
    Q_PROPERTY(WebBridgeHost* bridgeHost READ bridgeHost CONSTANT)
    Q_PROPERTY(QString bridgeScript READ bridgeScript CONSTANT)
    Q_PROPERTY(QString bridgeName READ bridgeName CONSTANT)
    Q_PROPERTY(QObject* profile READ profile CONSTANT)
public:
    // `profile` is the web session's profile the view uses (see web_session_library.h); null for the
    // engine's default one.
    WebView2Page(WebPageHooks hooks, QObject* profile, QObject* parent = nullptr);

    QUrl startUrl() const { return _hooks.start; }
    // Injected at document creation, main frame only, every origin, in the page's own world: the
    // channel script for a page with a channel, nothing otherwise.
    QStringList userScripts() const;
    // The script bridge exists only for pages with a channel; none otherwise.
    WebBridgeHost* bridgeHost() { return _bridge.get(); }
    // What makes the bridge object and its ready event in the page (run before `userScripts`).
    QString bridgeScript() const;
    // The bridge's name in the page: the global object, and the host object behind it.
    QString bridgeName() const { return bridgeObject; }
    QObject* profile() const { return _profile; }

    // The view that shows the page, once it exists.
    QObject* view() const { return _view; }

    // ---- From the view ----
    // The view exists; `view` answers canGoBack, goBack() and url.
    Q_INVOKABLE void viewCreated(QObject* view);
    Q_INVOKABLE bool navigationAllowed(const QUrl& target, bool mainFrame) const;
    // The address to load in place of a new window, or an empty one: no window ever opens.
    Q_INVOKABLE QUrl newWindowTarget(const QUrl& target) const;
    Q_INVOKABLE void historyChanged(const QUrl& address);
    // A main-frame load ended with a network error code.
    Q_INVOKABLE void loadFailed(int errorCode);
    Q_INVOKABLE void titleChanged(const QString& title);
    Q_INVOKABLE void scriptAnswered(int id, const QVariant& result);

    // ---- Controls ----
    QCoro::Task<bool> goBack() override;
    QCoro::Task<> signOut() override;

Q_SIGNALS:
    // Asks the view to run `source` in an isolated world of the page and answer with scriptAnswered.
    void scriptRequested(int id, const QString& source);

private:
    class PendingScript;
    void _bridgeCalled(const QString& handlerName, const QVariantList& arguments);
    // The script's value, or nothing when the view went away or did not answer in time.
    static QCoro::Task<std::optional<QVariant>> _runScript(QPointer<WebView2Page> page, QString source);
    static QCoro::Task<> _signOut(QPointer<WebView2Page> page);

    WebPageHooks _hooks;
    QPointer<QObject> _profile;
    std::unique_ptr<WebBridgeHost> _bridge;
    QPointer<QObject> _view;
    int _nextScript = 1;
    std::map<int, std::shared_ptr<PendingScript>> _scripts;
};
