import QtQuick
import Quorvanel

// A small muted label on the raised surface ("Yakında", "İnceleme aşamasında").
Rectangle {
    id: root
    property alias text: label.text
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8
    radius: 8
    color: Theme.at.backgroundMuted
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        color: Theme.at.inkSoft
        font: Theme.bodyFont(12, Font.DemiBold)
        Accessible.ignored: true
    }
}
