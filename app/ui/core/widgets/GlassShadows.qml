import QtQuick
import QtQuick.Window
import Quorvanel

// The glass shadows (`Theme.glass.shadows`) around a box of `boxWidth` × `boxHeight` whose top-left
// is this item's parent origin. They join one frame after the box first shows: each is a shader over
// the box's whole area, and the frame that brings the box (the window's first with a page) comes
// sooner without them.
Item {
    id: shadows
    property real boxWidth
    property real boxHeight
    property real radius: 14
    property bool shown: false

    Connections {
        target: shadows.Window.window
        enabled: !shadows.shown && shadows.visible
        function onFrameSwapped() { shadows.shown = true }
    }

    Repeater {
        model: shadows.shown ? Theme.glass.shadows : []
        delegate: BoxShadow {
            required property var modelData
            shadow: modelData
            boxWidth: shadows.boxWidth
            boxHeight: shadows.boxHeight
            radius: shadows.radius
        }
    }
}
