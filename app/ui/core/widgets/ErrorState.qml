import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// Centred, scrollable: the Turkish text of a failure and "Yeniden dene".
Flickable {
    id: root
    property string failureCode
    property var retry: null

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
            width: Math.min(parent.width - 48, 420)
            spacing: 18
            Icon {
                glyph: Elements.warningIcon
                size: 32
                color: Theme.at.danger
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Text {
                id: message
                objectName: "message"
                width: parent.width
                text: Elements.errorText(root.failureCode)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.at.ink
                font: Theme.bodyFont(16, Font.Medium)
                lineHeight: 1.25
                // Announced when it appears.
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            OutlinedButton {
                objectName: "retry"
                text: "Yeniden dene"
                action: root.retry
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
