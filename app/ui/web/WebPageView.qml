import QtQuick
import Quorvanel

// What the web engine built for a page: the page in a web view, or the panel that says the runtime
// is missing. A new element always gets a new view. The view goes with this item, unless its page
// took it along to sign out unseen after its screen went.
FocusScope {
    id: root
    // A WebView2Page, a WebView2MissingModel, or null.
    property QtObject element: null
    property Item _view: null

    function show() {
        loader.source = ""
        if (root._view && root._view.parent === root)
            root._view.destroy()
        root._view = null
        if (root.element instanceof WebView2MissingModel) {
            loader.setSource("WebView2Missing.qml", {model: root.element})
        } else if (root.element instanceof WebView2Page) {
            // By address: the first page loads the web engine, never the application's start.
            const component = Qt.createComponent("EngineView.qml")
            root._view = component.createObject(root, {
                webPage: root.element,
                focus: true,
                width: Qt.binding(() => root.width),
                height: Qt.binding(() => root.height)
            })
        }
    }

    onElementChanged: show()
    Component.onCompleted: show()

    Loader {
        id: loader
        objectName: "webPageLoader"
        anchors.fill: parent
    }
}
