import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// The connection of one provider: before the consent what it needs and asks for, then the choice of
// account, or for a connected one its account and the way to remove it (asked once more first).
Column {
    id: panel
    required property ConnectionsModel model
    required property var entry
    // Closes the panel.
    property var close: () => {}

    // Screen-local: the remove question is open, and the option chosen (none: the first one).
    property bool confirming: false
    property string chosen: ""
    readonly property string selected: {
        const options = entry.options || []
        for (let i = 0; i < options.length; ++i)
            if (options[i].id === chosen) return chosen
        return options.length > 0 ? options[0].id : ""
    }

    spacing: 10
    width: parent ? parent.width : implicitWidth

    // Waiting for the choice or storing it.
    Text {
        textFormat: Text.PlainText
        objectName: "panelBusy"
        visible: panel.entry.panel === "busy"
        text: "Bağlanıyor…"
        color: Theme.at.inkSoft
        font: Theme.bodyFont(14)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // The choice of account, page or number.
    Column {
        objectName: "pickStep"
        visible: panel.entry.panel === "pick"
        width: panel.width
        spacing: 8
        Accessible.role: Accessible.Grouping
        Accessible.name: panel.entry.pickTitle

        Heading {
            width: parent.width
            size: 17
            text: panel.entry.pickTitle
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: (panel.entry.options || []).length === 0
            text: panel.entry.noOptions
            color: Theme.at.inkSoft
            font: Theme.bodyFont(14)
            wrapMode: Text.Wrap
        }
        Repeater {
            model: panel.entry.panel === "pick" ? panel.entry.options : []
            delegate: B.RadioButton {
                id: radio
                required property var modelData
                required property int index
                objectName: "option_" + modelData.id
                checked: panel.selected === modelData.id
                text: modelData.label
                font: Theme.bodyFont(15)
                focusPolicy: Qt.StrongFocus
                palette.base: Theme.at.surface
                palette.light: Theme.focusOverlay
                palette.mid: Theme.at.inkSoft
                palette.text: Theme.at.accent
                onToggled: if (checked) panel.chosen = modelData.id
                Accessible.name: modelData.label
                contentItem: Text {
                    textFormat: Text.PlainText
                    leftPadding: radio.indicator.width + radio.spacing
                    text: radio.text
                    font: radio.font
                    color: Theme.at.ink
                    verticalAlignment: Text.AlignVCenter
                }
                FocusRing { shown: radio.visualFocus; shapeRadius: 8 }
            }
        }
        Row {
            spacing: 8
            PrimaryButton {
                objectName: "pickConnect"
                text: "Bağla"
                heldBack: panel.model.heldBack
                action: panel.selected.length > 0 ? () => panel.model.finish(panel.entry.id, panel.selected) : null
            }
            TextButton {
                objectName: "pickCancel"
                text: "Vazgeç"
                action: () => { panel.model.cancel(); panel.close() }
            }
        }
    }

    // Before the consent: what to prepare, what the provider asks, and the way on.
    Column {
        objectName: "prepareStep"
        visible: panel.entry.panel === "prepare"
        width: panel.width
        spacing: 6
        Accessible.role: Accessible.Grouping
        Accessible.name: panel.entry.groupName

        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: panel.entry.reauthText.length > 0
            text: panel.entry.reauthText
            color: Theme.at.warning
            font: Theme.bodyFont(14, Font.DemiBold)
            wrapMode: Text.Wrap
        }
        Text {
            textFormat: Text.PlainText
            text: "Hazırlık"
            color: Theme.at.ink
            font: Theme.bodyFont(14, Font.Bold)
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: panel.entry.needs
            color: Theme.at.inkSoft
            font: Theme.bodyFont(14)
            wrapMode: Text.Wrap
        }
        Text {
            textFormat: Text.PlainText
            topPadding: 6
            text: panel.entry.permissionsTitle
            color: Theme.at.ink
            font: Theme.bodyFont(14, Font.Bold)
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: "Açılan Meta ekranında şunlara izin verirsiniz:"
            color: Theme.at.inkSoft
            font: Theme.bodyFont(14)
            wrapMode: Text.Wrap
        }
        Repeater {
            model: panel.entry.panel === "prepare" ? panel.entry.permissions : []
            delegate: Row {
                required property string modelData
                spacing: 6
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: panel.model.glyphs.check
                    color: Theme.at.success
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    color: Theme.at.ink
                    font: Theme.bodyFont(14)
                    Accessible.ignored: true
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            topPadding: 6
            visible: panel.entry.choiceLine.length > 0
            text: "Seçim"
            color: Theme.at.ink
            font: Theme.bodyFont(14, Font.Bold)
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: panel.entry.choiceLine.length > 0
            text: panel.entry.choiceLine
            color: Theme.at.inkSoft
            font: Theme.bodyFont(14)
            wrapMode: Text.Wrap
        }
        Row {
            topPadding: 8
            spacing: 8
            PrimaryButton {
                objectName: "continue_" + panel.entry.id
                text: panel.entry.continueLabel
                heldBack: panel.model.heldBack
                action: panel.entry.continueEnabled ? () => panel.model.start(panel.entry.id) : null
            }
            TextButton {
                objectName: "prepareCancel"
                text: "Vazgeç"
                action: () => {
                    if (panel.entry.active) panel.model.cancel()
                    panel.close()
                }
            }
        }
    }

    // Connected: the account, and removing it after one more question.
    Column {
        objectName: "connectedStep"
        visible: panel.entry.panel === "connected"
        width: panel.width
        spacing: 8
        Accessible.role: Accessible.Grouping
        Accessible.name: panel.entry.groupName

        Row {
            spacing: 8
            StateTag { done: true; text: "Bağlı" }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: panel.entry.account
                color: Theme.at.ink
                font: Theme.bodyFont(15, Font.Bold)
            }
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: "Onayladığınız içerikler saatinde bu hesapta paylaşılır."
            color: Theme.at.inkSoft
            font: Theme.bodyFont(14)
            wrapMode: Text.Wrap
        }
        // The warning keeps its place while hidden, so the buttons do not move when it shows.
        Row {
            objectName: "removeQuestion"
            width: parent.width
            spacing: 6
            opacity: panel.confirming ? 1 : 0
            Accessible.role: Accessible.AlertMessage
            Accessible.name: panel.confirming ? warning.text : ""
            Icon {
                glyph: panel.model.glyphs.warning
                color: Theme.at.warning
                size: 18
            }
            Text {
                id: warning
                textFormat: Text.PlainText
                width: parent.width - 24
                text: "Bağlantı kalkınca onaylı içerikler bu hesapta paylaşılmaz; planınız yerinde kalır."
                color: Theme.at.ink
                font: Theme.bodyFont(14)
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
        Row {
            spacing: 8
            visible: !panel.confirming
            TextButton {
                objectName: "askRemove_" + panel.entry.id
                text: "Bağlantıyı kaldır"
                action: () => { panel.confirming = true; confirmRemove.forceActiveFocus() }
            }
            TextButton {
                objectName: "closePanel"
                text: "Kapat"
                action: () => panel.close()
            }
        }
        Row {
            spacing: 8
            visible: panel.confirming
            OutlinedButton {
                id: confirmRemove
                objectName: "confirmRemove_" + panel.entry.id
                text: "Evet, bağlantıyı kaldır"
                heldBack: panel.model.heldBack
                action: () => { panel.confirming = false; panel.model.remove(panel.entry.id) }
            }
            TextButton {
                objectName: "keepConnection"
                text: "Vazgeç"
                action: () => panel.confirming = false
            }
        }
    }
}
