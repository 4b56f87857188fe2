import QtQuick
import Quorvanel

// One entry of the calendar's legend: an icon in its colour and a label.
Row {
    id: entry
    property string glyph
    property color tint
    property string label
    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        glyph: entry.glyph
        size: 14
        color: entry.tint
    }
    Text {
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        text: entry.label
        color: Theme.at.inkSoft
        font: Theme.bodyFont(12)
        Accessible.ignored: true
    }
}
