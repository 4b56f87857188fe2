import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// "Bağlı hesaplar": the four providers in their catalogue order, each with its card and, while open,
// its connect panel; at most one card is open. A card opens by itself when a connection link brings
// its choice back.
FocusScope {
    id: screen
    required property ConnectionsModel model
    property var back: () => {}
    // Screen-local: the id of the open card, or empty.
    property string openId: ""

    function toggle(id) { openId = openId === id ? "" : id }

    // The page takes the keyboard when it opens (its back arrow first); Escape goes back as the arrow
    // does.
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: screen.back()

    Rectangle {
        anchors.fill: parent
        color: Theme.at.surface
    }

    Row {
        id: topBar
        x: 16
        y: 12
        height: 48
        spacing: 8
        IconButton {
            objectName: "accountsBack"
            anchors.verticalCenter: parent.verticalCenter
            glyph: screen.model.glyphs.back
            label: "Geri"
            focus: true
            onClicked: screen.back()
        }
        Heading {
            objectName: "accountsTitle"
            anchors.verticalCenter: parent.verticalCenter
            size: 20
            text: "Bağlı hesaplar"
        }
    }

    B.ScrollView {
        id: scroll
        anchors.top: topBar.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: availableWidth

        Column {
            x: 24
            width: scroll.availableWidth - 48
            spacing: 16
            bottomPadding: 24

            Text {
                textFormat: Text.PlainText
                objectName: "accountsIntro"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: parent.width
                text: screen.model.intro
                color: Theme.at.inkSoft
                font: Theme.bodyFont(15)
                wrapMode: Text.Wrap
            }

            Repeater {
                model: screen.model.ids
                delegate: AccountCard {
                    required property int index
                    required property string modelData
                    model: screen.model
                    entry: screen.model.providers[index]
                    open: screen.openId === modelData
                    toggle: () => screen.toggle(modelData)
                }
            }

            Text {
                textFormat: Text.PlainText
                objectName: "accountsFooter"
                width: parent.width
                text: screen.model.footer
                color: Theme.at.inkSoft
                font: Theme.bodyFont(14)
                // Announced whenever the count changes.
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }
}
