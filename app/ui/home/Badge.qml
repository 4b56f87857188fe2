import QtQuick
import Quorvanel

// A rounded pill with a short text: highlighted for a special day, plain otherwise.
Rectangle {
    id: badge
    property alias text: label.text
    property bool special: false
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    radius: height / 2
    color: special ? Qt.alpha(Theme.at.accent, 0.16) : Theme.at.backgroundMuted
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        color: badge.special ? Theme.at.accent : Theme.at.inkSoft
        font: Theme.bodyFont(12, Font.DemiBold)
    }
}
