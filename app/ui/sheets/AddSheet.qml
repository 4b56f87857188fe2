import QtQuick
import Quorvanel

// The kinds of content that can be added; choosing one creates it and opens its detail.
Column {
    id: root
    required property PlanningScreens planning
    required property string date
    required property bool story
    // What a screen reader names the sheet by.
    readonly property string sheetTitle: vm.heading
    signal closeRequested()

    spacing: 10
    width: parent ? parent.width : 600

    AddSheetModel {
        id: vm
        plan: root.planning.plan
        actions: root.planning.details
        date: root.date
        story: root.story
        onFinished: root.closeRequested()
    }

    Heading {
        width: root.width
        size: 18
        text: vm.heading
    }

    Repeater {
        model: vm.kinds
        delegate: AppButton {
            id: choice
            required property var modelData
            objectName: "kind_" + modelData.kind
            width: root.width
            height: 64
            enabled: !vm.adding
            shapeRadius: 12
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
            Accessible.description: modelData.hint
            onClicked: vm.choose(modelData.kind)

            background: Rectangle {
                radius: 12
                color: choice.down || choice.hovered ? Theme.focusOverlay : "transparent"
                border.color: Theme.at.hairline
            }
            contentItem: Row {
                leftPadding: 14
                spacing: 14
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: choice.modelData.glyph
                    size: 26
                    color: Theme.at.accent
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        textFormat: Text.PlainText
                        text: choice.modelData.label
                        color: Theme.at.ink
                        font: Theme.bodyFont(15, Font.Bold)
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: choice.modelData.hint
                        color: Theme.at.inkSoft
                        font: Theme.bodyFont(13)
                    }
                }
            }
        }
    }
}
