import QtQuick
import QtQuick.Window
import Quorvanel

// The main window. Its first frame is the bare window in the theme's colour; what it shows is loaded
// once that frame is on screen (`contentWanted`), so the window is there at once and the pages,
// which take the longer to build, follow a frame later. Their types are read on the engine's loader
// thread from the start of the process.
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

    onContentWantedChanged: content.setSource("WindowContent.qml", { root: window.root })

    Loader {
        id: content
        objectName: "windowContent"
        anchors.fill: parent
        focus: true
    }
}
