import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// A square caption button of the title bar, its label read out and shown as a tooltip. The glyph is
// in the title bar's text colour, and in the readable ink on red while the close button is hovered.
B.AbstractButton {
    id: button
    required property string label
    required property string glyph
    required property color ink
    property bool destructive: false

    implicitWidth: 44
    implicitHeight: 44
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: label

    readonly property bool redHover: destructive && hovered

    // Below the button: the title bar is drawn over the window's popups.
    LazyToolTip {
        tipName: "captionTip"
        wanted: button.hovered
        text: button.label
        below: true
    }

    background: Rectangle {
        color: button.redHover ? Theme.at.danger
             : (button.hovered || button.pressed) ? (Theme.dark ? Theme.at.nightHover
                                                               : Qt.alpha(Theme.at.ink, 0.08))
             : "transparent"
    }
    contentItem: Item {
        Icon {
            objectName: "captionGlyph"
            anchors.centerIn: parent
            glyph: button.glyph
            size: 16
            color: button.redHover ? Elements.inkOn(Theme.at.danger) : button.ink
        }
    }
}
