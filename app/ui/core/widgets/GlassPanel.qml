import QtQuick
import Quorvanel

// A frosted panel: glass fill and border over a blurred, saturated copy of what lies behind it, with
// the glass shadows around it. `backdrop` is the item drawn behind the panel (a sibling or cousin,
// never an ancestor: the panel cannot capture a tree it belongs to). In high contrast the solid
// fill and border are used and nothing is blurred. The content is cut to the rounded shape.
Item {
    id: panel
    default property alias content: contentArea.data
    property bool blur: true
    property Item backdrop: null
    property real padding: 16
    // Content that keeps clear of the rounded corners itself spares the clip's offscreen pass.
    property bool clipCorners: true
    readonly property real radius: 14
    readonly property bool blurring: blur && !Theme.highContrast && backdrop !== null
                                     && width > 0 && height > 0

    implicitWidth: contentArea.childrenRect.width + 2 * padding
    implicitHeight: contentArea.childrenRect.height + 2 * padding

    GlassShadows {
        boxWidth: panel.width
        boxHeight: panel.height
        radius: panel.radius
    }

    // ---- Backdrop blur: capture (downscaled) → horizontal pass → vertical pass + colour matrix ----
    // Made only while the panel blurs on screen: most panels never do, and the passes are four
    // items each.
    readonly property real downscale: 4
    Loader {
        anchors.fill: parent
        active: panel.blurring && panel.visible
        sourceComponent: backdropBlur
    }
    Component {
        id: backdropBlur
        Item {
            id: blurPasses
            // Where the capture sits, in the backdrop's coordinates: the panel grown by three
            // deviations, kept inside the backdrop (the texture clamps at its edges).
            property rect captureRect: Qt.rect(0, 0, 1, 1)
            property point panelOrigin: Qt.point(0, 0)
            function updateCapture() {
                const backdrop = panel.backdrop
                const reach = 3 * Theme.glass.backdropSigma
                const origin = backdrop.mapFromItem(panel, 0, 0)
                const left = Math.max(0, origin.x - reach)
                const top = Math.max(0, origin.y - reach)
                const right = Math.min(backdrop.width, origin.x + panel.width + reach)
                const bottom = Math.min(backdrop.height, origin.y + panel.height + reach)
                captureRect = Qt.rect(Math.floor(left), Math.floor(top),
                                      Math.max(1, Math.ceil(right - left)), Math.max(1, Math.ceil(bottom - top)))
                panelOrigin = Qt.point(origin.x, origin.y)
            }
            Component.onCompleted: updateCapture()
            Connections {
                target: panel
                function onXChanged() { blurPasses.updateCapture() }
                function onYChanged() { blurPasses.updateCapture() }
                function onWidthChanged() { blurPasses.updateCapture() }
                function onHeightChanged() { blurPasses.updateCapture() }
            }
            Connections {
                target: panel.backdrop
                function onWidthChanged() { blurPasses.updateCapture() }
                function onHeightChanged() { blurPasses.updateCapture() }
            }

            ShaderEffectSource {
                id: capture
                visible: false
                sourceItem: panel.backdrop
                sourceRect: blurPasses.captureRect
                textureSize: Qt.size(Math.max(1, Math.ceil(blurPasses.captureRect.width / panel.downscale)),
                                     Math.max(1, Math.ceil(blurPasses.captureRect.height / panel.downscale)))
                live: true
                smooth: true
                recursive: false
            }
            ShaderEffect {
                id: horizontalPass
                visible: false
                width: capture.textureSize.width
                height: capture.textureSize.height
                property var source: capture
                property vector2d texelStep: Qt.vector2d(1 / width, 0)
                property real sigma: Theme.glass.backdropSigma / panel.downscale
                fragmentShader: Qt.resolvedUrl("../shaders/gaussian_pass.frag.qsb")
            }
            ShaderEffectSource {
                id: horizontalResult
                visible: false
                sourceItem: horizontalPass
                live: true
                smooth: true
            }
            ShaderEffect {
                anchors.fill: parent
                property var source: horizontalResult
                property vector2d panelSize: Qt.vector2d(width, height)
                property vector2d captureOrigin: Qt.vector2d(blurPasses.captureRect.x - blurPasses.panelOrigin.x,
                                                             blurPasses.captureRect.y - blurPasses.panelOrigin.y)
                property vector2d captureSize: Qt.vector2d(blurPasses.captureRect.width, blurPasses.captureRect.height)
                property vector2d texelStep: Qt.vector2d(0, 1 / horizontalPass.height)
                property real sigma: Theme.glass.backdropSigma / panel.downscale
                property real radius: panel.radius
                readonly property var m: Theme.glass.backdropMatrix
                property vector4d redRow: Qt.vector4d(m[0], m[1], m[2], m[3])
                property vector4d greenRow: Qt.vector4d(m[5], m[6], m[7], m[8])
                property vector4d blueRow: Qt.vector4d(m[10], m[11], m[12], m[13])
                property vector4d alphaRow: Qt.vector4d(m[15], m[16], m[17], m[18])
                property vector4d offsets: Qt.vector4d(m[4], m[9], m[14], m[19])
                fragmentShader: Qt.resolvedUrl("../shaders/frosted_glass.frag.qsb")
                Accessible.ignored: true
            }
        }
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: panel.radius
        color: Theme.highContrast ? Theme.glass.solidFill : Theme.glass.fill
        border.width: 1
        border.color: Theme.highContrast ? Theme.glass.solidBorder : Theme.glass.border
    }

    Item {
        id: contentArea
        objectName: "glassContent"
        anchors.fill: parent
        anchors.margins: panel.padding
        // Padded this far in, the content's rectangle lies inside the rounded shape and a plain clip
        // is enough; nearer the edge its corners would show, so it is drawn through the rounded cut.
        readonly property bool roundedClip: panel.clipCorners && width > 0 && height > 0
                                            && panel.padding < panel.radius * (1 - Math.SQRT1_2)
        clip: !roundedClip
        layer.enabled: roundedClip
        layer.smooth: true
        layer.effect: ShaderEffect {
            property real radius: Math.max(0, panel.radius - panel.padding)
            property vector2d boxSize: Qt.vector2d(contentArea.width, contentArea.height)
            fragmentShader: Qt.resolvedUrl("../shaders/rounded_clip.frag.qsb")
        }
    }
}
