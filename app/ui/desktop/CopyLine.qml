import QtQuick
import Quorvanel

// While the plan on screen is the local copy: how old it is, and that the service cannot be reached
// when so. Gone when the fresh plan is in.
Rectangle {
    id: line
    property string text
    property bool offline: false
    // The widest it may grow; the text wraps beyond.
    property real maximumWidth: 280

    objectName: "copyLine"
    visible: text.length > 0
    implicitWidth: Math.min(label.implicitWidth + 24, maximumWidth)
    implicitHeight: label.implicitHeight + 12
    radius: 12
    color: Theme.at.surface
    border.color: offline ? Theme.at.warning : Theme.at.hairline
    border.width: 1

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label
        x: 12
        y: 6
        width: line.width - 24
        textFormat: Text.PlainText
        text: line.text
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.at.inkSoft
        font: Theme.bodyFont(12, Font.Medium)
        Accessible.ignored: true
    }
}
