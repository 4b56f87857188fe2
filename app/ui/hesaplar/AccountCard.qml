import QtQuick
import Quorvanel

// One provider on the accounts screen: its icon, name, connection state, what it does and needs, its
// one action, and, while open, its connect panel.
AppCard {
    id: card
    required property ConnectionsModel model
    required property var entry
    required property bool open
    // Opens the card, or closes it when it is the open one.
    required property var toggle
    readonly property bool shownOpen: open || entry.choosing

    objectName: "account_" + entry.id
    accentColor: entry.positive ? Theme.at.success : "transparent"
    Accessible.role: Accessible.Grouping
    Accessible.name: entry.name

    Column {
        width: parent.width
        spacing: 12

        Row {
            width: parent.width
            spacing: 14
            Rectangle {
                width: 44
                height: 44
                radius: 12
                color: Theme.at.backgroundMuted
                Accessible.ignored: true
                Icon {
                    anchors.centerIn: parent
                    glyph: card.entry.icon
                    size: 24
                    color: card.entry.connected ? Theme.at.success : Theme.at.ink
                }
            }
            Column {
                width: parent.width - 58 - actionRow.width - 14
                spacing: 4
                Heading {
                    width: parent.width
                    size: 17
                    font: Theme.displayFont(17, Font.DemiBold)
                    text: card.entry.name
                    Accessible.role: Accessible.Heading
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "status"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    width: parent.width
                    text: card.entry.status
                    color: card.entry.positive ? Theme.at.success : Theme.at.inkSoft
                    font: Theme.bodyFont(14, card.entry.positive ? Font.DemiBold : Font.Normal)
                    elide: Text.ElideRight
                }
            }
            Row {
                id: actionRow
                height: 44
                SoonLabel {
                    y: (44 - height) / 2
                    visible: card.entry.action === "soon"
                    text: "Yakında"
                }
                SoonLabel {
                    y: (44 - height) / 2
                    visible: card.entry.action === "review"
                    text: "İnceleme aşamasında"
                }
                OutlinedButton {
                    objectName: "remove_" + card.entry.id
                    y: (44 - height) / 2
                    visible: card.entry.action === "remove" && !card.shownOpen
                    text: "Bağlantıyı kaldır"
                    accessibleName: card.entry.removeLabel
                    action: visible ? () => card.toggle() : null
                }
                PrimaryButton {
                    objectName: "connect_" + card.entry.id
                    y: (44 - height) / 2
                    visible: card.entry.action === "connect" && !card.shownOpen
                    text: "Bağla"
                    accessibleName: card.entry.connectLabel
                    action: visible ? () => card.toggle() : null
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            width: parent.width
            objectName: "does"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: card.entry.does
            color: Theme.at.ink
            font: Theme.bodyFont(14)
            wrapMode: Text.Wrap
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            objectName: "needs"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: card.entry.needs
            color: Theme.at.inkSoft
            font: Theme.bodyFont(13)
            wrapMode: Text.Wrap
        }

        Loader {
            width: parent.width
            active: card.shownOpen
            visible: active
            sourceComponent: ConnectPanel {
                model: card.model
                entry: card.entry
                close: card.toggle
            }
        }

        Row {
            visible: card.entry.invite
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: "Müşteriye davet gönder, yakında"
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: "Müşteriye davet gönder"
                color: Theme.at.inkSoft
                font: Theme.bodyFont(14)
                Accessible.ignored: true
            }
            SoonLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: "Yakında"
                Accessible.ignored: true
            }
        }
    }
}
