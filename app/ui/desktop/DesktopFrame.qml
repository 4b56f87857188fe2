import QtQuick
import QtQuick.Layouts
import Quorvanel

// The whole window chrome around the routed page: the painted backdrop, the title bar, the route
// area framing the page by its path, and resize areas along the edges the system no longer draws.
Item {
    id: frame
    required property DesktopFrameModel model
    // The page fills the route area (anchors.fill: parent).
    default property alias page: route.page
    property alias clipCorners: route.clipCorners

    DesktopBackdrop {
        id: backdrop
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        // The title bar's place; the bar itself is drawn in the chrome layer below.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: titleBar.implicitHeight
        }
        RouteArea {
            id: route
            objectName: "routeArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            card: frame.model.card
            maxWidth: frame.model.maxWidth
            Accessible.role: Accessible.Grouping
        }
    }

    // The window's chrome over everything, the window's popup layer included: the caption buttons,
    // the title area and the resize edges keep working while a sheet or dialog is open (those keep
    // below the title bar's height).
    Item {
        id: chrome
        objectName: "windowChrome"
        parent: frame.Window.contentItem
        z: 1000002 // the popup overlay is at 1000001
        readonly property point origin: parent ? frame.mapToItem(parent, 0, 0) : Qt.point(0, 0)
        x: origin.x
        y: origin.y
        width: frame.width
        height: frame.height

        DesktopTitleBar {
            id: titleBar
            width: parent.width
            model: frame.model
        }

        // Every edge and corner; the title bar holds the top strip between the corners.
        Repeater {
            model: frame.model.maximized ? [] : [
                { name: "left", edges: Qt.LeftEdge, cursor: Qt.SizeHorCursor },
                { name: "right", edges: Qt.RightEdge, cursor: Qt.SizeHorCursor },
                { name: "bottom", edges: Qt.BottomEdge, cursor: Qt.SizeVerCursor },
                { name: "topLeft", edges: Qt.TopEdge | Qt.LeftEdge, cursor: Qt.SizeFDiagCursor },
                { name: "topRight", edges: Qt.TopEdge | Qt.RightEdge, cursor: Qt.SizeBDiagCursor },
                { name: "bottomLeft", edges: Qt.BottomEdge | Qt.LeftEdge, cursor: Qt.SizeBDiagCursor },
                { name: "bottomRight", edges: Qt.BottomEdge | Qt.RightEdge, cursor: Qt.SizeFDiagCursor }
            ]
            delegate: MouseArea {
                required property var modelData
                readonly property bool side: modelData.edges & (Qt.LeftEdge | Qt.RightEdge)
                readonly property bool atRight: modelData.edges & Qt.RightEdge
                readonly property bool atTop: modelData.edges & Qt.TopEdge
                readonly property bool atBottom: modelData.edges & Qt.BottomEdge
                readonly property bool corner: side && (atTop || atBottom)
                readonly property real thickness: corner ? 8 : 4
                objectName: "resize_" + modelData.name
                x: atRight ? chrome.width - thickness : 0
                y: atBottom ? chrome.height - thickness : atTop ? 0 : 8
                width: side ? thickness : chrome.width
                height: atTop || atBottom ? thickness : chrome.height - 16
                cursorShape: modelData.cursor
                onPressed: frame.model.window.startResizing(modelData.edges)
            }
        }
    }
}
