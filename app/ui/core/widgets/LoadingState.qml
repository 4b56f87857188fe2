import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// Centred loading indicator: the spinner alone, or with reduced motion the text with an ellipsis.
// Either way announced when it appears, always as "Yükleniyor": the text only shows.
Item {
    id: root
    property string text

    implicitWidth: 200
    implicitHeight: 120
    Accessible.role: Accessible.AlertMessage
    Accessible.name: Elements.loadingLabel

    readonly property bool spinning: Theme.motion > 0
    // Whether the spinner is turning: only while it can be seen, as an animator keeps the window
    // drawing every frame.
    readonly property alias turning: turn.running

    Column {
        anchors.centerIn: parent
        spacing: 14
        B.BusyIndicator {
            id: spinner
            objectName: "spinner"
            visible: root.spinning
            running: root.spinning
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 40
            implicitHeight: 40
            Accessible.ignored: true
            contentItem: Item {
                implicitWidth: 40
                implicitHeight: 40
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.width: 4
                    border.color: Theme.at.hairline
                }
                Canvas {
                    id: arc
                    anchors.fill: parent
                    property color stroke: Theme.at.accent
                    onStrokeChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.lineWidth = 4
                        ctx.lineCap = "round"
                        ctx.strokeStyle = stroke
                        ctx.beginPath()
                        ctx.arc(width / 2, height / 2, width / 2 - 2, -Math.PI / 2, Math.PI * 0.25)
                        ctx.stroke()
                    }
                    RotationAnimator on rotation {
                        id: turn
                        running: spinner.running && arc.visible
                        from: 0; to: 360
                        duration: 900
                        loops: Animation.Infinite
                    }
                }
            }
        }
        Text {
            id: label
            textFormat: Text.PlainText
            objectName: "label"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Elements.loadingText(root.text)
            visible: !root.spinning
            color: Theme.at.inkSoft
            font: Theme.bodyFont(14, Font.Medium)
            Accessible.ignored: true
        }
    }
}
