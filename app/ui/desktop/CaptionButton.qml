import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// A square caption button of the title bar, its label read out and shown as a tooltip.
B.AbstractButton {
    id: button
    required property string label
    required property string glyph
    property bool destructive: false

    implicitWidth: 44
    implicitHeight: 44
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    B.ToolTip.visible: hovered
    B.ToolTip.delay: 600
    B.ToolTip.text: label

    readonly property bool redHover: destructive && hovered

    background: Rectangle {
        color: button.redHover ? Theme.at.danger
             : (button.hovered || button.pressed) ? (Theme.dark ? Qt.rgba(1, 1, 1, 0.10)
                                                               : Qt.alpha(Theme.at.ink, 0.08))
             : "transparent"
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            glyph: button.glyph
            size: 16
            color: button.redHover ? "white" : Theme.at.ink
        }
    }
}
