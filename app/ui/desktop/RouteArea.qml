import QtQuick
import QtQuick.Window
import Quorvanel

// Frames the page by its path: pages of their own in a centred card with the glass shadows, the
// shell's tabs filling the area (the shell draws its own panels).
Item {
    id: area
    required property bool card
    required property real maxWidth
    // The page fills the area (anchors.fill: parent).
    default property alias page: holder.data
    // A page that keeps to the card's rounded shape itself spares the clip.
    property bool clipCorners: true

    Item {
        id: frame
        readonly property real margin: area.card ? 8 : 0
        width: Math.min(area.width - 2 * margin, area.maxWidth)
        height: area.height - margin
        x: (area.width - width) / 2

        GlassShadows {
            visible: area.card
            boxWidth: frame.width
            boxHeight: frame.height
        }

        Item {
            id: holder
            anchors.fill: parent
            layer.enabled: area.card && area.clipCorners
            layer.smooth: true
            layer.effect: ShaderEffect {
                property real radius: 14
                property vector2d boxSize: Qt.vector2d(holder.width, holder.height)
                fragmentShader: Qt.resolvedUrl("../core/shaders/rounded_clip.frag.qsb")
            }
        }
    }
}
