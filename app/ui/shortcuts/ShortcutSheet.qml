import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// The "Klavye kısayolları" dialog (F1): the keys of every screen, in groups. It is opened from the
// keyboard, so the first row takes the focus with its ring; Tab walks the rows, Escape closes.
ModalPopup {
    id: sheet
    objectName: "shortcutSheet"

    readonly property real room: (parent ? parent.height : 800) - topMargin - 24
    width: Math.min(parent ? parent.width - 32 : 600, 600)
    height: Math.min(room, flick.contentHeight)
    x: ((parent ? parent.width : width) - width) / 2
    y: topMargin + Math.max(0, (room - height) / 2)

    ShortcutSheetModel { id: vm }

    onOpened: {
        flick.contentY = 0
        const first = findRow(0, 0)
        if (first) first.forceActiveFocus(Qt.TabFocusReason)
    }

    function findRow(group, row) {
        const g = groups.itemAt(group)
        return g ? g.rowAt(row) : null
    }

    contentItem: Flickable {
        id: flick
        objectName: "shortcutScroll"
        clip: true
        contentWidth: width
        contentHeight: body.height + 40
        boundsBehavior: Flickable.StopAtBounds
        // Always drawn when the list runs past the sheet, so the groups below the fold are not missed.
        B.ScrollBar.vertical: B.ScrollBar {
            policy: flick.contentHeight > flick.height ? B.ScrollBar.AlwaysOn : B.ScrollBar.AsNeeded
        }
        Accessible.role: Accessible.Dialog
        Accessible.name: vm.title

        // Keeps the row with the keyboard in view.
        function reveal(item) {
            const top = item.mapToItem(body, 0, 0).y + 20
            if (top < contentY)
                contentY = top - 8
            else if (top + item.height > contentY + height)
                contentY = Math.min(contentHeight - height, top + item.height - height + 8)
        }

        Column {
            id: body
            x: 20
            y: 20
            width: flick.width - 40
            spacing: 18

            Item {
                width: body.width
                height: Math.max(title.implicitHeight, closeButton.height)
                Heading {
                    id: title
                    objectName: "shortcutTitle"
                    width: parent.width - closeButton.width - 8
                    anchors.verticalCenter: parent.verticalCenter
                    size: 18
                    text: vm.title
                }
                IconButton {
                    id: closeButton
                    objectName: "shortcutClose"
                    anchors.right: parent.right
                    glyph: vm.closeGlyph
                    label: vm.closeLabel
                    onClicked: sheet.close()
                }
            }

            Repeater {
                id: groups
                model: vm.groups
                delegate: Column {
                    id: group
                    required property var modelData
                    required property int index
                    objectName: "shortcutGroup" + index
                    width: body.width
                    spacing: 6

                    function rowAt(i) { return rows.itemAt(i) }

                    Text {
                        textFormat: Text.PlainText
                        objectName: "groupTitle"
                        text: group.modelData.title
                        font: Theme.bodyFont(13, Font.DemiBold)
                        color: Theme.at.inkSoft
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Repeater {
                        id: rows
                        model: group.modelData.rows
                        delegate: FocusScope {
                            id: line
                            required property var modelData
                            required property int index
                            objectName: "shortcutRow" + index
                            width: group.width
                            implicitHeight: Math.max(keyCap.height, description.implicitHeight) + 8
                            activeFocusOnTab: true
                            Accessible.role: Accessible.ListItem
                            Accessible.name: modelData.name
                            onActiveFocusChanged: if (activeFocus) flick.reveal(line)

                            FocusRing {
                                shown: line.activeFocus
                                shapeRadius: 8
                                outset: 2
                            }
                            Rectangle {
                                id: keyCap
                                x: 4
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.max(keysText.implicitWidth + 16, 40)
                                height: keysText.implicitHeight + 8
                                radius: 6
                                color: Qt.alpha(Theme.at.ink, 0.06)
                                border.color: Theme.at.line
                                Text {
                                    id: keysText
                                    textFormat: Text.PlainText
                                    objectName: "rowKeys"
                                    anchors.centerIn: parent
                                    text: line.modelData.keys
                                    font: Theme.bodyFont(13, Font.DemiBold)
                                    color: Theme.at.ink
                                    Accessible.ignored: true
                                }
                            }
                            Text {
                                id: description
                                textFormat: Text.PlainText
                                objectName: "rowText"
                                x: 196
                                width: parent.width - x - 4
                                anchors.verticalCenter: parent.verticalCenter
                                text: line.modelData.text
                                font: Theme.bodyFont(14, Font.Normal)
                                color: Theme.at.ink
                                wrapMode: Text.Wrap
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
    }
}
