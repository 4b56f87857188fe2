import QtQuick
import Quorvanel

// The button all shared buttons are drawn with: the theme's shape, paddings and minimum size, and
// the focus ring of AppButton. `action` is a function; without one the button is disabled. A button
// held back (`heldBack`, the reason) is drawn disabled and does nothing, but still takes the pointer
// and the keyboard so its tooltip and a screen reader can say why. (A scope around the control,
// because the control's own `action` property is a final one of a different type.)
FocusScope {
    id: root

    property var action: null
    property alias text: control.text
    property string iconGlyph
    property var buttonStyle: Theme.filledButton
    property color fill: "transparent"
    property color pressedFill: fill
    property color hoverFill: fill
    property color disabledFill: "transparent"
    property color ink: Theme.at.ink
    property color disabledInk: Theme.at.inkFaint
    // What a screen reader hears instead of the label, and whether the button stands for the
    // choice shown now.
    property string accessibleName
    property bool selected: false
    property string heldBack
    readonly property bool live: enabled && heldBack.length === 0

    readonly property alias down: control.down
    readonly property alias hovered: control.hovered
    readonly property alias keyboardFocused: control.visualFocus
    readonly property alias background: control.background
    signal clicked()

    enabled: typeof action === "function"
    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight
    activeFocusOnTab: false

    AppButton {
        id: control
        anchors.fill: parent
        focus: true
        shapeRadius: root.buttonStyle.radius
        onClicked: {
            if (!root.live) return
            root.clicked()
            if (typeof root.action === "function") root.action()
        }

        implicitWidth: Math.max(root.buttonStyle.minimumWidth, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(root.buttonStyle.minimumHeight, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: root.buttonStyle.paddingHorizontal
        rightPadding: root.buttonStyle.paddingHorizontal
        topPadding: root.buttonStyle.paddingVertical
        bottomPadding: root.buttonStyle.paddingVertical
        spacing: 8
        font: Theme.bodyFont(root.buttonStyle.labelPixelSize, root.buttonStyle.labelWeight)

        Accessible.role: Accessible.Button
        Accessible.name: root.accessibleName.length > 0 ? root.accessibleName : text
        Accessible.selected: root.selected
        Accessible.description: root.heldBack

        LazyToolTip {
            wanted: root.heldBack.length > 0 && (control.hovered || control.visualFocus)
            text: root.heldBack
        }

        contentItem: Item {
            implicitWidth: row.implicitWidth
            implicitHeight: row.implicitHeight
            Row {
                id: row
                anchors.centerIn: parent
                spacing: control.spacing
                Icon {
                    visible: root.iconGlyph.length > 0
                    glyph: root.iconGlyph
                    size: 18
                    color: label.color
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    id: label
                    textFormat: Text.PlainText
                    text: control.text
                    font: control.font
                    color: root.live ? root.ink : root.disabledInk
                    anchors.verticalCenter: parent.verticalCenter
                    Behavior on color { enabled: !Theme.fading; ColorAnimation { duration: Theme.motion } }
                }
            }
        }

        background: Rectangle {
            radius: root.buttonStyle.radius
            color: !root.live ? root.disabledFill
                 : control.down ? root.pressedFill
                 : control.hovered ? root.hoverFill
                 : root.fill
            border.width: root.buttonStyle.restingBorderWidth
            border.color: root.buttonStyle.restingBorder
            Behavior on color { enabled: !Theme.fading; ColorAnimation { duration: Theme.motion } }
        }
    }
}
