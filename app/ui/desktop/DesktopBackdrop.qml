import QtQuick
import QtQuick.Shapes
import Quorvanel

// The painted ground of the window: a night glow from the top centre in the dark theme, a soft
// diagonal wash in the light one.
Shape {
    id: backdrop
    readonly property real reach: 1.2 * Math.min(width, height)

    ShapePath {
        strokeWidth: -1
        startX: 0; startY: 0
        PathLine { x: backdrop.width; y: 0 }
        PathLine { x: backdrop.width; y: backdrop.height }
        PathLine { x: 0; y: backdrop.height }
        PathLine { x: 0; y: 0 }
        fillGradient: Theme.dark ? night : day
    }

    RadialGradient {
        id: night
        centerX: backdrop.width / 2; centerY: 0
        focalX: centerX; focalY: centerY
        centerRadius: backdrop.reach
        GradientStop { position: 0; color: "#0F1630" }
        GradientStop { position: 1; color: "#060811" }
    }

    LinearGradient {
        id: day
        x1: 0; y1: 0
        x2: backdrop.width; y2: backdrop.height
        GradientStop { position: 0; color: Theme.at.surface }
        GradientStop { position: 0.5; color: Theme.at.background }
        GradientStop { position: 1; color: Theme.at.backgroundMuted }
    }
}
