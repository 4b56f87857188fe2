import QtQuick
import Quorvanel

// A pill telling whether something is done (check, positive) or waiting (clock, warning).
Rectangle {
    id: root
    property bool done: false
    property alias text: label.text

    implicitWidth: row.implicitWidth + 20
    implicitHeight: Math.max(28, row.implicitHeight + 8)
    radius: height / 2
    color: done ? Qt.rgba(Theme.at.success.r, Theme.at.success.g, Theme.at.success.b, 0.14) : Qt.rgba(Theme.at.warning.r, Theme.at.warning.g, Theme.at.warning.b, 0.20)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            glyph: root.done ? Elements.checkIcon : Elements.clockIcon
            size: 16
            color: root.done ? Theme.at.success : Theme.at.warning
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            textFormat: Text.PlainText
            color: root.done ? Theme.at.success : Theme.at.ink
            font: Theme.bodyFont(13, Font.Bold)
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
}
