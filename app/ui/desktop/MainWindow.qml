import QtQuick
import QtQuick.Window
import Quorvanel

// The main window. Its first frame is the bare window in the theme's colour; what it shows is loaded
// once that frame is on screen (`contentWanted`), so the window is there at once and the pages,
// which take the longer to build, follow a frame later.
Window {
    id: window
    required property RootModel root
    property bool contentWanted: false

    title: "Quorvanel Radari Devid"
    x: 10
    y: 10
    width: 1280
    height: 800
    visible: false
    color: Theme.at.background

    // Asked for before the first frame: the engine reads the pages' types on its loader thread while
    // that frame is drawn, and the content is made from them after it.
    readonly property Component contentTypes: Qt.createComponent("WindowContent.qml", Component.Asynchronous)
    onContentWantedChanged: content.setSource("WindowContent.qml", { root: window.root })

    Loader {
        id: content
        objectName: "windowContent"
        anchors.fill: parent
        focus: true
    }
}
