import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// The next open posting slot: its day, headline and badges, then the proposal (or the approved
// item) with its picture, and approve / "Değiştir" under it, or the take-back control once approved.
AppCard {
    id: card
    required property HomeViewModel vm
    required property DetailActions details
    readonly property bool showsItem: vm.hasSlot && vm.hasItem
    property alias approveButton: approve
    property alias changeButton: change
    objectName: "todayCard"
    padding: 20

    // The item approved from the card: its take-back control takes the focus when it appears, since
    // the approve button it replaces goes.
    property string approvedHere: ""
    function approveHere() {
        approvedHere = vm.cardItemId
        vm.approveOnCard()
    }

    Column {
        width: parent.width
        spacing: 12

        Text {
            textFormat: Text.PlainText
            objectName: "cardDay"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: card.vm.cardDay
            color: Theme.at.inkSoft
            font: Theme.bodyFont(13, Font.DemiBold)
        }
        Heading {
            objectName: "cardTitle"
            width: parent.width
            size: 22
            text: card.vm.title
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Flow {
            visible: card.vm.hasSlot
            width: parent.width
            spacing: 6
            Repeater {
                model: card.vm.badges
                delegate: Badge {
                    required property var modelData
                    text: modelData.text
                    special: modelData.special
                }
            }
        }

        AppCard {
            objectName: "cardEmpty"
            visible: !card.showsItem
            color: Theme.at.backgroundMuted
            Column {
                width: parent.width
                spacing: 12
                Text {
                    textFormat: Text.PlainText
                    objectName: "emptyText"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    width: parent.width
                    text: card.vm.emptyText
                    color: Theme.at.ink
                    font: Theme.bodyFont(14)
                    wrapMode: Text.Wrap
                }
                PrimaryButton {
                    objectName: "cardVitrin"
                    text: card.vm.texts.toVitrin
                    iconGlyph: card.vm.glyphs.grid
                    action: function() { card.details.go(card.vm.vitrinLocation) }
                }
            }
        }

        AppButton {
            id: preview
            objectName: "cardPreview"
            visible: card.showsItem
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(260, parent.width)
            height: picture.height
            shapeRadius: 12
            Accessible.role: Accessible.Button
            Accessible.name: card.vm.previewLabel
            onClicked: card.details.showDetail(card.vm.cardItemId)
            background: Item {}
            contentItem: Item {
                PostPreview {
                    id: picture
                    width: preview.width
                    item: card.vm.cardItem
                    plan: card.vm.plan
                    bottomInset: overlay.height
                }
                OnPicture {
                    id: overlay
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    vm: card.vm
                }
            }
        }

        // A fresh control for each approved item, so a question left open never carries over.
        Repeater {
            model: card.showsItem && !card.vm.offered ? ["tb-" + card.vm.cardItemId] : []
            delegate: TakeBack {
                required property string modelData
                objectName: modelData
                anchors.horizontalCenter: parent.horizontalCenter
                centered: true
                warning: card.vm.takeBackWarning
                heldBack: card.vm.plan.heldBack
                confirm: function() { card.vm.confirmTakeBack() }
                askingCallback: function(on) { card.vm.setAsking(on) }
                Component.onCompleted: {
                    if (card.approvedHere.length > 0 && modelData === "tb-" + card.approvedHere) {
                        card.approvedHere = ""
                        focusTakeBack()
                    }
                }
            }
        }

        Column {
            visible: card.showsItem && card.vm.offered
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                ApproveButton {
                    id: approve
                    objectName: "approveHere"
                    text: card.vm.approveLabel
                    heldBack: card.vm.plan.heldBack
                    action: card.vm.approveBusy ? null : function() { card.approveHere() }
                }
                OutlinedButton {
                    id: change
                    objectName: "change"
                    text: card.vm.texts.change
                    iconGlyph: card.vm.glyphs.swap
                    accessibleName: card.vm.texts.changeName
                    action: function() { card.vm.otherOption() }
                    B.ToolTip.visible: hovered || keyboardFocused
                    B.ToolTip.delay: 600
                    B.ToolTip.text: card.vm.texts.changeTip
                }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "optionsLine"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                visible: text.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                text: card.vm.optionsLine
                color: Theme.at.inkSoft
                font: Theme.bodyFont(13)
            }
        }
    }
}
