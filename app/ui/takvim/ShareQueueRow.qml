import QtQuick
import Quorvanel

// A row of the share queue: an approved item (time, thumbnail, title, badges), or the line of a day
// with nothing to share. An item row opens the item's detail.
AppButton {
    id: row
    required property string kind
    required property string itemId
    required property string time
    required property string title
    required property var item
    required property string label
    property PlanStore plan: null

    readonly property bool empty: kind === "empty"
    objectName: empty ? "queueEmpty" : "queue_" + itemId
    focusPolicy: empty ? Qt.NoFocus : Qt.StrongFocus
    enabled: !empty
    implicitHeight: empty ? 36 : 60
    shapeRadius: 10
    Accessible.role: empty ? Accessible.StaticText : Accessible.Button
    Accessible.name: label

    background: Rectangle {
        radius: 10
        color: !row.empty && (row.down || row.hovered) ? Theme.focusOverlay : "transparent"
    }
    contentItem: Item {
        Text {
            textFormat: Text.PlainText
            visible: row.empty
            anchors.verticalCenter: parent.verticalCenter
            text: row.title
            color: Theme.at.inkSoft
            font: Theme.bodyFont(14)
        }
        Row {
            visible: !row.empty
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 12
            Text {
                textFormat: Text.PlainText
                width: 44
                anchors.verticalCenter: parent.verticalCenter
                text: row.time
                color: Theme.at.ink
                font: Theme.bodyFont(14, Font.Bold)
            }
            ItemThumb {
                anchors.verticalCenter: parent.verticalCenter
                size: 40
                item: row.item
                plan: row.plan
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 44 - 40 - 24
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: row.title
                    color: Theme.at.ink
                    font: Theme.bodyFont(14, Font.Medium)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                ItemBadges {
                    width: parent.width
                    visible: !row.empty
                    item: row.item
                    plan: row.plan
                }
            }
        }
    }
}
