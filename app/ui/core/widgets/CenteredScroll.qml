import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// A column centred in the space it is given, scrolling when the space is too small for it.
Flickable {
    id: root
    default property alias content: column.data
    property real columnWidth: 420
    property alias spacing: column.spacing

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 48)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    B.ScrollBar.vertical: B.ScrollBar {}

    Item {
        width: root.contentWidth
        height: root.contentHeight
        Column {
            id: column
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, root.columnWidth)
        }
    }
}
