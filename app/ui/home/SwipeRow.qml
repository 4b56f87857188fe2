import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// One item of the picked day. A waiting item's face slides left (0 to 208) to uncover "Onayla" and
// "Plandan kaldır"; released past 104 it snaps open, else closed. An approved item's row only opens
// its detail. Screen readers get the actions as the row's own actions; the keyboard gets them from
// the context menu (Menu key or Shift+F10), Enter to approve and Delete to take it off the plan.
FocusScope {
    id: row
    required property string itemId
    required property string title
    required property string line
    required property bool done
    required property string stateText
    required property bool canApprove
    required property bool busy
    required property string label
    required property var item
    property HomeViewModel vm: null
    property DetailActions details: null
    // Why the row's actions cannot run now, or empty.
    readonly property string heldBack: vm ? vm.plan.heldBack : ""

    readonly property real openAt: -208
    readonly property real snapPast: 104
    readonly property bool swipeable: !done
    property alias offset: face.x
    readonly property bool isOpen: face.x === openAt

    objectName: "row_" + itemId
    implicitHeight: 76
    activeFocusOnTab: true

    function open() { face.x = openAt }
    function close() { face.x = 0 }
    // Where the face goes once the drag ends, from how far it was dragged to the left.
    function release() { face.x = -face.x > snapPast ? openAt : 0 }
    function approve() { if (canApprove && !busy) vm.approveRow(itemId) }
    function unplan() { if (swipeable && !busy) vm.unplanRow(itemId) }
    function activate() {
        if (isOpen) close()
        else details.showDetail(itemId)
    }

    ListView.onReused: face.x = 0
    onItemIdChanged: face.x = 0

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: activate()
    Accessible.onScrollLeftAction: if (swipeable) open()
    Accessible.onScrollRightAction: close()

    Keys.onReturnPressed: event => { if (swipeable && canApprove) approve(); else activate() }
    Keys.onEnterPressed: event => { if (swipeable && canApprove) approve(); else activate() }
    Keys.onSpacePressed: activate()
    Keys.onDeletePressed: unplan()
    Keys.onMenuPressed: if (swipeable) menu.popup(row, 16, row.height / 2)
    Shortcut {
        sequence: "Shift+F10"
        enabled: row.activeFocus && row.swipeable
        onActivated: menu.popup(row, 16, row.height / 2)
    }

    // The actions under the face. They stay in the accessibility tree while covered, so a screen
    // reader finds them as the row's actions; reaching one with Tab slides the face open.
    FocusScope {
        objectName: "rowActions"
        visible: row.swipeable
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: actions.width
        height: actions.height
        onActiveFocusChanged: if (activeFocus) row.open()
        Row {
            id: actions
            spacing: 8
            ApproveButton {
                objectName: "rowApprove"
                visible: row.canApprove
                anchors.verticalCenter: parent.verticalCenter
                text: row.vm ? row.vm.texts.approve : ""
                heldBack: row.heldBack
                action: row.busy ? null : function() { row.approve() }
            }
            IconButton {
                objectName: "rowUnplan"
                anchors.verticalCenter: parent.verticalCenter
                glyph: row.vm ? row.vm.glyphs.close : ""
                label: row.vm ? row.vm.texts.unplan : ""
                enabled: !row.busy && row.heldBack.length === 0
                onClicked: row.unplan()
            }
        }
    }

    Rectangle {
        id: face
        objectName: "face"
        width: row.width
        height: row.height
        radius: 12
        color: mouse.pressed && !mouse.drag.active ? Theme.focusOverlay : Theme.at.surface
        border.width: row.activeFocus ? 2 : 1
        border.color: row.activeFocus ? Theme.at.focus : Theme.at.hairline
        Behavior on x {
            enabled: !mouse.drag.active && !Theme.reducedMotion
            NumberAnimation { duration: Theme.motion; easing.type: Easing.OutCubic }
        }

        ItemThumb {
            id: thumb
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            size: 48
            item: row.item
            plan: row.vm ? row.vm.plan : null
        }
        Column {
            anchors.left: thumb.right
            anchors.leftMargin: 12
            anchors.right: tag.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: row.title
                color: Theme.at.ink
                font: Theme.bodyFont(14, Font.Medium)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: row.line
                color: Theme.at.inkSoft
                font: Theme.bodyFont(12)
                elide: Text.ElideRight
            }
        }
        StateTag {
            id: tag
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            done: row.done
            text: row.stateText
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            drag.target: row.swipeable ? face : null
            drag.axis: Drag.XAxis
            drag.minimumX: row.openAt
            drag.maximumX: 0
            drag.threshold: 6
            // The face follows the pointer from where it was pressed, threshold included.
            drag.smoothed: false
            onReleased: if (row.swipeable && face.x !== 0 && face.x !== row.openAt) row.release()
            onClicked: {
                row.forceActiveFocus()
                row.activate()
            }
        }
    }

    B.Menu {
        id: menu
        B.MenuItem {
            text: row.vm ? row.vm.texts.open : ""
            onTriggered: row.details.showDetail(row.itemId)
        }
        B.MenuItem {
            visible: row.canApprove
            height: visible ? implicitHeight : 0
            text: row.vm ? row.vm.texts.approve : ""
            onTriggered: row.approve()
        }
        B.MenuItem {
            text: row.vm ? row.vm.texts.unplan : ""
            onTriggered: row.unplan()
        }
    }
}
