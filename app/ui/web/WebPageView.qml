import QtQuick
import Quorvanel

// What the web engine built for a page: the page in a web view, or the panel that says the runtime
// is missing. A new element always gets a new view.
Item {
    id: root
    // A WebView2Page, a WebView2MissingModel, or null.
    property QtObject element: null

    function show() {
        loader.source = ""
        if (root.element instanceof WebView2MissingModel)
            loader.setSource("WebView2Missing.qml", {model: root.element})
        else if (root.element instanceof WebView2Page)
            // By address: the first page loads the web engine, never the application's start.
            loader.setSource("EngineView.qml", {webPage: root.element})
    }

    onElementChanged: show()
    Component.onCompleted: show()

    Loader {
        id: loader
        objectName: "webPageLoader"
        anchors.fill: parent
    }
}
