import QtQuick
import QtQuick.Shapes
import Quorvanel

// The painted ground of the window: a diagonal wash from the top left in the light theme, sea1
// through backgroundMuted to background; the night backdrop of the sign-in page in the dark one. The
// night fades in and out with the theme's colours.
Item {
    id: backdrop

    Shape {
        anchors.fill: parent
        visible: night.opacity < 1
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                objectName: "dayWash"
                x1: 0; y1: 0
                x2: backdrop.width; y2: backdrop.height
                GradientStop { position: 0; color: Theme.at.sea1 }
                GradientStop { position: 0.5; color: Theme.at.backgroundMuted }
                GradientStop { position: 1; color: Theme.at.background }
            }
            startX: 0; startY: 0
            PathLine { x: backdrop.width; y: 0 }
            PathLine { x: backdrop.width; y: backdrop.height }
            PathLine { x: 0; y: backdrop.height }
            PathLine { x: 0; y: 0 }
        }
    }

    NightBackdrop {
        id: night
        objectName: "nightBackdrop"
        anchors.fill: parent
        opacity: Theme.dark ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.motion } }
    }
}
