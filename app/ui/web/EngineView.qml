import QtQuick
import QtWebEngine
import QtWebChannel
import Quorvanel

// One page in Qt WebEngine, driven by its WebView2Page: every event goes there, and the page decides.
// Loaded by address (see WebPageView), so the engine's libraries load with the first page and never
// with the application. The view lives in its web session's profile (the visible pages' or the
// render page's), set before anything loads.
WebEngineView {
    id: view
    required property WebView2Page webPage

    profile: webPage && webPage.profile ? webPage.profile : WebEngine.defaultProfile

    WebChannel { id: bridge }

    function addScript(name, source) {
        const script = WebEngine.script()
        script.name = name
        script.sourceCode = source
        script.injectionPoint = WebEngineScript.DocumentCreation
        script.worldId = WebEngineScript.MainWorld
        script.runsOnSubFrames = false
        view.userScripts.insert(script)
    }

    Component.onCompleted: {
        if (webPage.bridgeHost) {
            const objects = {}
            objects[webPage.bridgeName] = webPage.bridgeHost
            bridge.registerObjects(objects)
            view.webChannel = bridge
            addScript("bridge", webPage.bridgeScript)
        }
        const scripts = webPage.userScripts
        for (let i = 0; i < scripts.length; ++i)
            addScript("page" + i, scripts[i])
        webPage.viewCreated(view)
        view.url = webPage.startUrl
    }

    onNavigationRequested: request => {
        if (!webPage.navigationAllowed(request.url, request.isMainFrame))
            request.reject()
    }
    // Never a second window: an allowed address loads here, anything else nowhere.
    onNewWindowRequested: request => {
        const target = webPage.newWindowTarget(request.requestedUrl)
        if (target.toString() !== "")
            view.url = target
    }
    onUrlChanged: webPage.historyChanged(view.url)
    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadFailedStatus)
            webPage.loadFailed(info.errorCode)
    }
    onTitleChanged: webPage.titleChanged(view.title)

    Connections {
        target: view.webPage
        function onScriptRequested(id, source) {
            view.runJavaScript(source, WebEngineScript.ApplicationWorld, result => view.webPage.scriptAnswered(id, result))
        }
    }
}
