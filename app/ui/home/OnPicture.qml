import QtQuick
import Quorvanel

// Along the bottom of the card's picture: the format badge on the left; on the right the day and
// time, or the seconds left to take the approval back in a circle that drains.
Item {
    id: overlay
    required property HomeViewModel vm
    implicitHeight: 40

    FormatBadge {
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        item: overlay.vm.cardItem
        plan: overlay.vm.plan
    }
    Rectangle {
        objectName: "pill"
        visible: overlay.vm.countdown < 0
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: pillText.implicitWidth + 20
        height: pillText.implicitHeight + 8
        radius: height / 2
        color: Qt.alpha(Theme.at.surface, 0.92)
        Text {
            id: pillText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: overlay.vm.pillText
            color: Theme.at.ink
            font: Theme.bodyFont(12, Font.DemiBold)
        }
    }
    // Redraws only itself each second; screen readers hear the start and the take-back instead.
    Item {
        objectName: "countdown"
        visible: overlay.vm.countdown >= 0
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 34
        Accessible.ignored: true
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.alpha(Theme.at.surface, 0.92)
        }
        Canvas {
            id: ring
            anchors.fill: parent
            property real share: Math.max(0, overlay.vm.countdown) / 15
            property color stroke: Theme.at.success
            onShareChanged: requestPaint()
            onStrokeChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = 3
                ctx.strokeStyle = stroke
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, width / 2 - 2, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * share)
                ctx.stroke()
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "seconds"
            anchors.centerIn: parent
            text: overlay.vm.countdown
            color: Theme.at.ink
            font: Theme.bodyFont(13, Font.Bold)
        }
    }
}
