import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// A round button of one icon; its label is read out and shown as a tooltip.
AppButton {
    id: control
    property string glyph
    property string label
    property real iconSize: 22

    implicitWidth: 40
    implicitHeight: 40
    shapeRadius: 20
    Accessible.role: Accessible.Button
    Accessible.name: label
    B.ToolTip.visible: hovered || visualFocus
    B.ToolTip.delay: 600
    B.ToolTip.text: label

    background: Rectangle {
        radius: 20
        color: control.down || control.hovered ? Theme.focusOverlay : "transparent"
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            glyph: control.glyph
            size: control.iconSize
            color: control.enabled ? Theme.at.ink : Theme.at.inkFaint
        }
    }
}
