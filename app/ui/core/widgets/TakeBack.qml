import QtQuick
import Quorvanel

// Under an approved item: "Onaylandı", then "Geri al" → "Evet, geri al" / "Vazgeç" with a warning
// line. Both button rows and the warning always keep their space, so the height never changes.
Column {
    id: root
    property string warning
    property var confirm: null
    // Called with true when the control starts asking and false when it stops.
    property var askingCallback: null
    property bool asking: false
    // Under a centred picture the lines are centred too.
    property bool centered: false
    // Why taking back is not possible now, or empty.
    property string heldBack
    spacing: 8

    // Gives "Geri al" the keyboard focus once it is drawn (the control has just appeared).
    function focusTakeBack() { Elements.focusAfterNextFrame(takeBackButton) }

    function setAsking(value) {
        asking = value
        if (typeof askingCallback === "function") askingCallback(value)
        if (value) Elements.focusAfterNextFrame(confirmButton)
    }

    StateTag {
        anchors.horizontalCenter: root.centered ? parent.horizontalCenter : undefined
        done: true
        text: Elements.approvedWord()
    }

    Item {
        id: buttons
        anchors.horizontalCenter: root.centered ? parent.horizontalCenter : undefined
        width: Math.max(askRow.implicitWidth, takeBackButton.implicitWidth)
        height: Math.max(askRow.implicitHeight, takeBackButton.implicitHeight)

        TextButton {
            id: takeBackButton
            anchors.horizontalCenter: root.centered ? parent.horizontalCenter : undefined
            objectName: "takeBack"
            text: "Geri al"
            visible: !root.asking
            heldBack: root.heldBack
            action: function() { root.setAsking(true) }
        }
        Row {
            id: askRow
            anchors.horizontalCenter: root.centered ? parent.horizontalCenter : undefined
            spacing: 8
            visible: root.asking
            OutlinedButton {
                id: confirmButton
                objectName: "confirm"
                text: "Evet, geri al"
                heldBack: root.heldBack
                action: root.confirm
            }
            TextButton {
                objectName: "cancel"
                text: "Vazgeç"
                action: function() { root.setAsking(false) }
            }
        }
    }

    Item {
        anchors.horizontalCenter: root.centered ? parent.horizontalCenter : undefined
        width: warningRow.implicitWidth
        height: warningRow.implicitHeight
        Row {
            id: warningRow
            objectName: "warning"
            spacing: 6
            opacity: root.asking ? 1 : 0
            Accessible.role: Accessible.AlertMessage
            Accessible.name: root.asking ? root.warning : ""
            Accessible.ignored: !root.asking
            Icon {
                glyph: Elements.warningIcon
                size: 16
                color: Theme.at.warning
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                text: root.warning
                color: Theme.at.ink
                font: Theme.bodyFont(13)
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
        }
    }
}
