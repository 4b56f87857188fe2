import QtQuick
import Quorvanel

// Display text at a size, marked as a heading.
Text {
    property real size: 24
    readonly property var style: Theme.displayStyle(size)
    textFormat: Text.PlainText
    font: style.font
    lineHeight: style.lineHeight
    lineHeightMode: Text.ProportionalHeight
    color: Theme.at.ink
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
