import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// The filters of the shelf on view, edited as a draft: nothing changes on the shelf until the show
// button applies the draft; closing drops it.
ModalPopup {
    id: sheet
    required property VitrinViewModel vm
    property var draft: ({})
    readonly property var groups: vm.groupsOf(draft)

    width: Math.min(parent ? parent.width : 560, 560)
    height: Math.min(parent ? parent.height * 0.85 : 700, 700)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    onAboutToShow: draft = vm.draft()

    // A choice rebuilds the groups (a platform brings its formats); the choice just made keeps the
    // focus in the new list, its ring shown when the keyboard made it.
    property string chosen: ""
    property int chosenReason: Qt.OtherFocusReason
    function choose(choice, key, value) {
        chosen = choice.objectName
        chosenReason = choice.visualFocus ? Qt.TabFocusReason : Qt.OtherFocusReason
        draft = vm.withChoice(draft, key, value)
    }

    Item {
        anchors.fill: parent
        anchors.margins: 20

        Row {
            id: top
            width: parent.width
            Heading {
                width: parent.width - close.width
                anchors.verticalCenter: parent.verticalCenter
                size: 18
                text: "Filtreler"
            }
            IconButton {
                id: close
                objectName: "closeFilters"
                glyph: sheet.vm.glyphs.close
                label: "Kapat"
                onClicked: sheet.close()
            }
        }

        B.ScrollView {
            anchors.top: top.bottom
            anchors.topMargin: 8
            anchors.bottom: buttons.top
            anchors.bottomMargin: 8
            width: parent.width
            clip: true
            Column {
                width: parent.width
                spacing: 12
                Repeater {
                    model: sheet.groups
                    delegate: Column {
                        id: group
                        required property var modelData
                        width: parent.width
                        Text {
                            textFormat: Text.PlainText
                            text: group.modelData.title
                            color: Theme.at.ink
                            font: Theme.bodyFont(15, Font.Bold)
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Repeater {
                            model: group.modelData.choices
                            delegate: B.RadioButton {
                                id: choice
                                required property var modelData
                                objectName: "choice_" + group.modelData.key + "_" + modelData.value
                                text: modelData.label
                                checked: group.modelData.selected === modelData.value
                                font: Theme.bodyFont(14)
                                spacing: 10
                                onToggled: sheet.choose(choice, group.modelData.key, modelData.value)
                                Component.onCompleted: {
                                    if (objectName === sheet.chosen) {
                                        sheet.chosen = ""
                                        forceActiveFocus(sheet.chosenReason)
                                    }
                                }
                                indicator: Rectangle {
                                    x: choice.leftPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 20
                                    height: 20
                                    radius: 10
                                    color: "transparent"
                                    border.width: 2
                                    border.color: choice.checked ? Theme.at.accent : Theme.at.inkSoft
                                    Rectangle {
                                        anchors.centerIn: parent
                                        width: 10
                                        height: 10
                                        radius: 5
                                        color: Theme.at.accent
                                        visible: choice.checked
                                    }
                                }
                                contentItem: Text {
                                    textFormat: Text.PlainText
                                    leftPadding: choice.indicator.width + choice.spacing
                                    text: choice.text
                                    font: choice.font
                                    color: Theme.at.ink
                                    verticalAlignment: Text.AlignVCenter
                                }
                                FocusRing {
                                    shown: choice.visualFocus
                                    shapeRadius: 6
                                }
                            }
                        }
                    }
                }
            }
        }

        Row {
            id: buttons
            anchors.bottom: parent.bottom
            spacing: 12
            PrimaryButton {
                objectName: "showIdeas"
                text: sheet.vm.showLabel(sheet.draft)
                action: function() {
                    sheet.vm.applyDraft(sheet.draft)
                    sheet.close()
                }
            }
            OutlinedButton {
                objectName: "clearDraft"
                text: "Temizle"
                enabled: sheet.vm.clearable(sheet.draft)
                action: function() { sheet.draft = sheet.vm.defaultDraft() }
            }
        }
    }
}
