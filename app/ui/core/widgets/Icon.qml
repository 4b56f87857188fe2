import QtQuick
import Quorvanel

// One glyph of the Material Icons font, filled or in outline (the glyph then comes from the model's
// outline form). Decorative unless given a name.
Text {
    id: icon
    property string glyph
    property bool outline: false
    property real size: 16
    textFormat: Text.PlainText
    text: glyph
    color: Theme.at.ink
    font.family: outline ? Theme.outlineIconFamily : Theme.iconFamily
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
