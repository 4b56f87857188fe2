import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Quorvanel

// The navigation rail: four tabs, disabled until the account is ready, and the account button at
// the foot. Labels sit beside the icons when wide, under them otherwise; the selected tab's icon is
// filled, the others' in outline. Each tab's tooltip names its key (Ctrl+1 …).
ColumnLayout {
    id: rail
    required property ShellModel model
    required property bool wide
    // Each tab's tooltip: its label and its key.
    property var tips: []
    spacing: 0

    Item { implicitHeight: 8 }

    Repeater {
        model: rail.model.destinations
        delegate: AppButton {
            id: tab
            required property var modelData
            required property int index
            readonly property bool selected: rail.model.branch === index
            objectName: "tab" + index
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 4
            implicitHeight: rail.wide ? 48 : 64
            enabled: rail.model.navigationEnabled
            shapeRadius: 14
            Accessible.role: Accessible.PageTab
            Accessible.name: modelData.label
            Accessible.selected: selected
            onClicked: rail.model.selectBranch(index)
            B.ToolTip.visible: (hovered || visualFocus) && B.ToolTip.text !== ""
            B.ToolTip.delay: 600
            B.ToolTip.text: rail.tips[index] ?? ""
            opacity: enabled ? 1 : 0.45

            background: Rectangle {
                radius: 14
                color: tab.selected ? Qt.alpha(Theme.at.accent, 0.14)
                     : tab.hovered ? Qt.alpha(Theme.at.ink, 0.06) : "transparent"
            }
            contentItem: GridLayout {
                flow: rail.wide ? GridLayout.LeftToRight : GridLayout.TopToBottom
                columnSpacing: 12
                rowSpacing: 4
                Icon {
                    objectName: "tabIcon"
                    Layout.alignment: rail.wide ? Qt.AlignVCenter : Qt.AlignHCenter
                    Layout.leftMargin: rail.wide ? 12 : 0
                    outline: !tab.selected
                    glyph: tab.selected ? tab.modelData.icon : tab.modelData.outlineIcon
                    size: 22
                    color: tab.selected ? Theme.at.accent : Theme.at.inkSoft
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "tabLabel"
                    Layout.alignment: rail.wide ? Qt.AlignVCenter : Qt.AlignHCenter
                    Layout.fillWidth: rail.wide
                    horizontalAlignment: rail.wide ? Text.AlignLeft : Text.AlignHCenter
                    text: tab.modelData.label
                    font: Theme.bodyFont(13, tab.selected ? Font.DemiBold : Font.Medium)
                    color: tab.selected ? Theme.at.ink : Theme.at.inkSoft
                    elide: Text.ElideRight
                }
            }
        }
    }

    Item { Layout.fillHeight: true }

    CopyLine {
        readonly property PlanStore plan: rail.model.planning ? rail.model.planning.plan : null
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 4
        maximumWidth: rail.width - 16
        text: plan && rail.model.body === "branch" ? plan.copyLine : ""
        offline: plan !== null && plan.offline
    }

    AccountButton {
        Layout.fillWidth: rail.wide
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 8
        model: rail.model
        wide: rail.wide
    }
}
