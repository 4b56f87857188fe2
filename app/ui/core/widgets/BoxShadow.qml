import QtQuick
import Quorvanel

// One layer of a box's shadow (a `Theme.glass.shadows` entry), drawn around a box of
// `boxWidth` × `boxHeight` whose top-left is this item's parent origin. Drawn only outside the box.
ShaderEffect {
    id: effect
    property var shadow
    property real boxWidth
    property real boxHeight
    property real radius: 14

    readonly property real extent: 3 * Math.max(shadow.sigma, 0.5) + Math.abs(shadow.spread)
                                   + Math.abs(shadow.offsetY) + Math.abs(shadow.offsetX) + 1
    x: -extent
    y: -extent
    width: boxWidth + 2 * extent
    height: boxHeight + 2 * extent

    readonly property vector4d color: Qt.vector4d(shadow.color.r, shadow.color.g, shadow.color.b, shadow.color.a)
    readonly property vector2d itemSize: Qt.vector2d(width, height)
    readonly property vector4d shadowBox: Qt.vector4d(extent + shadow.offsetX - shadow.spread,
                                                      extent + shadow.offsetY - shadow.spread,
                                                      boxWidth + 2 * shadow.spread,
                                                      boxHeight + 2 * shadow.spread)
    readonly property vector4d ownerBox: Qt.vector4d(extent, extent, boxWidth, boxHeight)
    readonly property real spread: shadow.spread
    readonly property real sigma: shadow.sigma

    fragmentShader: Qt.resolvedUrl("../shaders/box_shadow.frag.qsb")
    Accessible.ignored: true
}
