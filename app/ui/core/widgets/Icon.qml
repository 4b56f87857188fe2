import QtQuick
import Quorvanel

// One glyph of the Material Icons font. Decorative unless given a name.
Text {
    id: icon
    property string glyph
    property real size: 16
    text: glyph
    color: Theme.at.ink
    font.family: Theme.iconFamily
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
