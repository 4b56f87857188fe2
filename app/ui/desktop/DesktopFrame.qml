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
        DesktopTitleBar {
            Layout.fillWidth: true
            model: frame.model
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

    // The left, right and bottom edges and the lower corners; the title bar holds the top strip.
    Repeater {
        model: frame.model.maximized ? [] : [
            { edges: Qt.LeftEdge, cursor: Qt.SizeHorCursor },
            { edges: Qt.RightEdge, cursor: Qt.SizeHorCursor },
            { edges: Qt.BottomEdge, cursor: Qt.SizeVerCursor },
            { edges: Qt.LeftEdge | Qt.BottomEdge, cursor: Qt.SizeBDiagCursor },
            { edges: Qt.RightEdge | Qt.BottomEdge, cursor: Qt.SizeFDiagCursor }
        ]
        delegate: MouseArea {
            required property var modelData
            readonly property bool side: modelData.edges & (Qt.LeftEdge | Qt.RightEdge)
            readonly property bool atRight: modelData.edges & Qt.RightEdge
            readonly property bool atBottom: modelData.edges & Qt.BottomEdge
            readonly property real thickness: side && atBottom ? 8 : 4
            x: atRight ? frame.width - thickness : 0
            y: atBottom ? frame.height - thickness : 44
            width: side ? thickness : frame.width
            height: atBottom ? thickness : frame.height - 44
            cursorShape: modelData.cursor
            onPressed: frame.model.window.startResizing(modelData.edges)
        }
    }
}
