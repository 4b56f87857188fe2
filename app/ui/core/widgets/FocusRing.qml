import QtQuick
import Quorvanel

// The keyboard focus ring: a line of the focus colour following the control's shape, `outset`
// outside it (inside when negative), so that it shows on any fill, the accent one included.
Rectangle {
    property bool shown: false
    property real shapeRadius: 0
    property real outset: 4

    objectName: "focusRing"
    visible: shown
    anchors.fill: parent
    anchors.margins: -outset
    radius: Math.max(0, shapeRadius + outset)
    color: "transparent"
    border.width: 2
    border.color: Theme.at.focus
    z: 1
    Accessible.ignored: true
}
