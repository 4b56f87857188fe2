import QtQuick
import QtQuick.Layouts
import Quorvanel

// The account menu: who is signed in, then its entries. The menu closes before any entry runs.
ColumnLayout {
    id: menu
    required property ShellModel model
    signal chosen()
    spacing: 0
    Accessible.role: Accessible.Dialog
    Accessible.name: "Hesap menüsü"

    Text {
        textFormat: Text.PlainText
        objectName: "menuName"
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        text: menu.model.displayName
        visible: text.length > 0
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font: Theme.bodyFont(16, Font.Bold)
        color: Theme.at.ink
        elide: Text.ElideRight
    }
    Text {
        textFormat: Text.PlainText
        objectName: "menuUserName"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        text: menu.model.userName
        visible: text.length > 0
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font: Theme.bodyFont(13)
        color: Theme.at.inkSoft
        elide: Text.ElideRight
    }

    Item { implicitHeight: 8 }

    Repeater {
        // Built again when the brightness or the notifications switch changes.
        model: {
            menu.model.notificationsOn
            return menu.model.menuEntries(Theme.dark)
        }
        delegate: AppButton {
            id: entry
            required property var modelData
            required property int index
            objectName: "menuEntry" + index
            Layout.fillWidth: true
            implicitHeight: 48
            horizontalPadding: 12
            // Inside the entry: the menu's edge would cut a ring drawn outside it.
            ringOutset: -2
            Accessible.role: Accessible.MenuItem
            Accessible.name: modelData.text
            onClicked: {
                const showingDark = Theme.dark
                menu.chosen()
                menu.model.runMenuEntry(index, showingDark)
            }
            background: Rectangle {
                color: entry.hovered || entry.pressed ? Qt.alpha(Theme.at.ink, 0.06) : "transparent"
            }
            contentItem: RowLayout {
                spacing: 16
                Icon {
                    Layout.leftMargin: 8
                    outline: true
                    glyph: entry.modelData.icon
                    size: 20
                    color: Theme.at.inkSoft
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: entry.modelData.text
                    font: Theme.bodyFont(15)
                    color: Theme.at.ink
                }
            }
        }
    }

    Item { implicitHeight: 8 }
}
