import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// One calendar day: its lock, its special days and its items; rebuilt at every plan notification.
Column {
    id: root
    required property PlanningScreens planning
    required property string day
    // What a screen reader names the sheet by.
    readonly property string sheetTitle: heading.text
    signal closeRequested()

    spacing: 14
    width: parent ? parent.width : 600

    DayCardModel {
        id: vm
        plan: root.planning.plan
        day: root.day
    }

    function chooseMenuEntry() {
        const locks = vm.menuLocks
        vm.toggleDay()
        if (locks) root.closeRequested()
    }

    Item {
        width: root.width
        height: Math.max(heading.implicitHeight, closeButton.height)
        Heading {
            id: heading
            objectName: "dayHeading"
            width: parent.width - closeButton.width - menuButton.width - 16
            anchors.verticalCenter: parent.verticalCenter
            size: 18
            text: vm.heading
        }
        IconButton {
            id: menuButton
            objectName: "dayMenuButton"
            visible: vm.open
            width: visible ? implicitWidth : 0
            anchors.right: closeButton.left
            anchors.rightMargin: 4
            glyph: vm.glyphs.menu
            label: vm.texts.settings
            onClicked: dayMenu.open()

            B.Menu {
                id: dayMenu
                objectName: "dayMenu"
                y: menuButton.height
                B.MenuItem {
                    objectName: "dayMenuEntry"
                    text: vm.menuLabel
                    enabled: vm.menuEnabled
                    Accessible.name: vm.menuLabel
                    onTriggered: root.chooseMenuEntry()
                }
            }
        }
        IconButton {
            id: closeButton
            objectName: "dayClose"
            anchors.right: parent.right
            glyph: vm.glyphs.close
            label: vm.texts.close
            onClicked: root.closeRequested()
        }
    }

    Column {
        objectName: "lockedPart"
        visible: vm.locked
        width: root.width
        spacing: 12
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: vm.glyphs.lock
            size: 56
            color: Theme.at.inkSoft
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: vm.texts.lockedText
            color: Theme.at.ink
            font: Theme.bodyFont(15)
            wrapMode: Text.Wrap
        }
        OutlinedButton {
            objectName: "unlock"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: vm.open
            iconGlyph: vm.glyphs.unlock
            text: vm.texts.unlock
            heldBack: root.planning.plan.heldBack
            action: function() { vm.toggleDay() }
        }
    }

    Repeater {
        model: vm.specials
        delegate: Rectangle {
            required property var modelData
            width: root.width
            height: specialColumn.implicitHeight + 24
            radius: 12
            color: Theme.at.backgroundMuted
            Column {
                id: specialColumn
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 6
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: modelData.name
                    color: Theme.at.ink
                    font: Theme.bodyFont(15, Font.Bold)
                    wrapMode: Text.Wrap
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: modelData.text
                    color: Theme.at.inkSoft
                    font: Theme.bodyFont(14)
                    wrapMode: Text.Wrap
                }
                TextButton {
                    visible: vm.open
                    iconGlyph: vm.glyphs.gift
                    text: modelData.packLabel
                    action: function() {
                        root.closeRequested()
                        root.planning.details.go(modelData.packLocation)
                    }
                }
            }
        }
    }

    Repeater {
        model: vm.items
        delegate: Row {
            id: block
            required property var modelData
            width: root.width
            spacing: 12
            ItemThumb {
                size: 72
                item: block.modelData.item
                plan: root.planning.plan
            }
            Column {
                width: block.width - 84
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: block.modelData.line
                    color: Theme.at.inkSoft
                    font: Theme.bodyFont(13)
                    elide: Text.ElideRight
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: block.modelData.title
                    color: Theme.at.ink
                    font: Theme.bodyFont(15, Font.Bold)
                    wrapMode: Text.Wrap
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: block.modelData.caption
                    color: Theme.at.ink
                    font: Theme.bodyFont(14)
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
                Row {
                    spacing: 8
                    OutlinedButton {
                        objectName: "details_" + block.modelData.id
                        text: vm.texts.details
                        action: function() { root.planning.details.showDetail(block.modelData.id) }
                    }
                    OutlinedButton {
                        iconGlyph: vm.glyphs.edit
                        text: vm.texts.edit
                        action: function() { root.planning.details.showStudio(root, block.modelData.id) }
                    }
                }
            }
        }
    }

    Text {
        textFormat: Text.PlainText
        objectName: "dayEmpty"
        visible: vm.emptyText.length > 0
        width: root.width
        text: vm.emptyText
        color: Theme.at.inkSoft
        font: Theme.bodyFont(15)
        wrapMode: Text.Wrap
    }

    PrimaryButton {
        objectName: "addToDay"
        visible: vm.open && !vm.locked
        iconGlyph: vm.glyphs.add
        text: vm.addLabel
        heldBack: root.planning.plan.heldBack
        action: function() { root.planning.details.showAdd(root.day, false) }
    }
}
