import QtQuick
import Quorvanel

// Centred, scrollable: the Turkish text of a failure and "Yeniden dene".
CenteredScroll {
    id: root
    property string failureCode
    property var retry: null
    columnWidth: 420
    spacing: 18

    Icon {
        glyph: Elements.warningIcon
        size: 32
        color: Theme.at.danger
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Text {
        id: message
        textFormat: Text.PlainText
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
