import QtQuick
import Quorvanel

// Wraps the application and shows the current toast over it, top centre, on blurred glass.
Item {
    id: host
    default property alias content: body.data
    property alias toast: controller.toast
    property alias displayMs: controller.displayMs
    // A fake countdown in tests; the built-in timer otherwise.
    property alias timer: controller.timer
    readonly property alias controller: controller

    ToastController {
        id: controller
        shown: host.visible
    }

    Item {
        id: body
        anchors.fill: parent
    }

    GlassPanel {
        id: panel
        objectName: "toastPanel"
        visible: controller.visible
        backdrop: body
        blur: true
        padding: 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        width: Math.min(row.implicitWidth + 32, host.width - 16)
        height: Math.max(52, row.implicitHeight + 16)
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.motion } }

        Row {
            id: row
            objectName: "toastRow"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            // Announced when it changes.
            Accessible.role: Accessible.AlertMessage
            Accessible.name: controller.message

            Text {
                id: message
                textFormat: Text.PlainText
                objectName: "toastMessage"
                text: controller.message
                color: Theme.at.ink
                font: Theme.bodyFont(14, Font.Medium)
                wrapMode: Text.Wrap
                width: Math.min(implicitWidth, host.width - 16 - 32 - (action.visible ? action.width + 12 : 0))
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
            TextButton {
                id: action
                objectName: "toastAction"
                visible: controller.hasAction
                text: controller.actionLabel
                ink: Theme.at.accent
                action: function() { controller.runAction() }
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
