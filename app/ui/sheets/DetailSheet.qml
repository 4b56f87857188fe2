import QtQuick
import Quorvanel

// One item with everything that can be done to it; rebuilt at every plan notification.
Column {
    id: root
    required property PlanningScreens planning
    required property string itemId
    // What a screen reader names the sheet by.
    readonly property string sheetTitle: title.text
    signal closeRequested()

    spacing: 14
    width: parent ? parent.width : 600

    DetailSheetModel {
        id: vm
        plan: root.planning.plan
        itemId: root.itemId
    }

    LoadingState {
        objectName: "detailLoading"
        visible: !vm.found
        width: root.width
        height: 120
        text: vm.texts.loading
    }

    Column {
        id: content
        visible: vm.found
        width: root.width
        spacing: 14

        Item {
            width: content.width
            height: Math.max(title.implicitHeight, closeButton.height)
            Heading {
                id: title
                objectName: "detailTitle"
                width: parent.width - closeButton.width - 8
                anchors.verticalCenter: parent.verticalCenter
                size: 18
                text: vm.title
            }
            IconButton {
                id: closeButton
                objectName: "detailClose"
                anchors.right: parent.right
                glyph: vm.glyphs.close
                label: vm.texts.close
                onClicked: root.closeRequested()
            }
        }

        PostPreview {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "detailPreview"
            width: Math.min(content.width, 300 * vm.aspect)
            height: width / vm.aspect
            item: vm.item
            plan: root.planning.plan
        }
        FormatBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            item: vm.item
            plan: root.planning.plan
        }
        SoonLabel {
            visible: vm.reel
            text: vm.texts.soon
        }

        Flow {
            objectName: "versions"
            visible: vm.versions.length > 0
            width: content.width
            spacing: 8
            Accessible.role: Accessible.Grouping
            Accessible.name: vm.texts.versions
            Repeater {
                model: vm.versions
                delegate: OutlinedButton {
                    required property var modelData
                    objectName: "version_" + modelData.id
                    text: modelData.label
                    accessibleName: modelData.name
                    selected: modelData.current
                    action: modelData.current ? null : function() {
                        root.closeRequested()
                        root.planning.details.showDetail(modelData.id)
                    }
                }
            }
        }

        StateTag {
            objectName: "waitingTag"
            visible: vm.waiting
            done: false
            text: vm.texts.waiting
        }

        Text {
            textFormat: Text.PlainText
            objectName: "statusLine"
            width: content.width
            text: vm.statusLine
            color: Theme.at.inkSoft
            font: Theme.bodyFont(14, Font.Medium)
            wrapMode: Text.Wrap
        }

        Text {
            textFormat: Text.PlainText
            width: content.width
            text: vm.caption
            color: Theme.at.ink
            font: Theme.bodyFont(15)
            wrapMode: Text.Wrap
        }
        Text {
            textFormat: Text.PlainText
            visible: vm.tags.length > 0
            width: content.width
            text: vm.tags
            color: Theme.at.accent
            font: Theme.bodyFont(14)
            wrapMode: Text.Wrap
        }

        Column {
            objectName: "pictureFailure"
            visible: vm.pictureFailure.length > 0
            width: content.width
            spacing: 8
            Text {
                textFormat: Text.PlainText
                objectName: "pictureFailureText"
                width: parent.width
                text: vm.pictureFailure
                color: Theme.at.danger
                font: Theme.bodyFont(14)
                wrapMode: Text.Wrap
            }
            OutlinedButton {
                objectName: "retryPicture"
                text: vm.texts.retry
                action: function() { vm.retryPicture() }
            }
        }

        TextButton {
            objectName: "unplan"
            visible: vm.canUnplan
            iconGlyph: vm.glyphs.close
            text: vm.texts.unplan
            heldBack: root.planning.plan.heldBack
            action: function() {
                vm.unplan()
                root.closeRequested()
            }
        }

        Flow {
            objectName: "actionRow"
            width: content.width
            spacing: 10

            ApproveButton {
                objectName: "sample"
                visible: vm.action === "sample"
                text: vm.texts.sample
            }
            PrimaryButton {
                objectName: "toDraft"
                visible: vm.action === "toDraft"
                iconGlyph: vm.glyphs.edit
                text: vm.texts.toDraft
                heldBack: root.planning.plan.heldBack
                action: function() { vm.toDraft() }
            }
            ApproveButton {
                objectName: "approve"
                visible: vm.action === "approve"
                text: vm.texts.approve
                heldBack: root.planning.plan.heldBack
                action: vm.approveEnabled ? function() { vm.approve() } : null
            }
            // Made anew for each approval, so it never opens still asking.
            Loader {
                objectName: "takeBackHolder"
                active: vm.action === "takeBack"
                visible: active
                sourceComponent: TakeBack {
                    objectName: "takeBackControl"
                    warning: vm.takeBackQuestion
                    heldBack: root.planning.plan.heldBack
                    confirm: function() { vm.unapprove() }
                }
            }
            OutlinedButton {
                objectName: "edit"
                iconGlyph: vm.glyphs.edit
                text: vm.texts.edit
                action: function() { root.planning.details.showStudio(root, vm.itemId) }
            }
        }
    }
}
