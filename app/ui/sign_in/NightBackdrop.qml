import QtQuick
import QtQuick.Shapes
import Quorvanel

// The night backdrop: a radial gradient from the top centre, radius 1.2 of the box.
Item {
    id: root
    clip: true
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: root.width / 2; centerY: 0
                focalX: root.width / 2; focalY: 0
                centerRadius: 1.2 * Math.max(root.width, root.height)
                focalRadius: 0
                GradientStop { position: 0.0; color: Theme.at.nightTop }
                GradientStop { position: 1.0; color: Theme.at.nightBottom }
            }
            startX: 0; startY: 0
            PathLine { x: root.width; y: 0 }
            PathLine { x: root.width; y: root.height }
            PathLine { x: 0; y: root.height }
            PathLine { x: 0; y: 0 }
        }
    }
}
