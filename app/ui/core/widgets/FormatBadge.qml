import QtQuick
import Quorvanel

// The item's platform and format in a pill; nothing when the format is unknown.
Rectangle {
    id: root
    property var item
    property PlanStore plan: null
    readonly property bool known: Elements.hasFormat(plan, item)

    visible: known
    implicitWidth: known ? row.implicitWidth + 20 : 0
    implicitHeight: known ? Math.max(28, row.implicitHeight + 8) : 0
    radius: height / 2
    color: Theme.at.surface
    border.width: 1
    border.color: Theme.at.hairline
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            glyph: Elements.platformIcon(Elements.formatPlatformId(root.plan, root.item))
            size: 16
            color: Theme.at.inkSoft
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            textFormat: Text.PlainText
            objectName: "label"
            text: Elements.formatBadgeText(root.plan, root.item)
            color: Theme.at.inkSoft
            font: Theme.bodyFont(13, Font.Medium)
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
}
