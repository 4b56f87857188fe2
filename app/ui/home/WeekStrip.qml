import QtQuick
import Quorvanel

// "Önümüzdeki 7 gün": a row of seven day tiles from today; pressing a tile picks its day for the
// list below. Tiles are 92 high at the base text size and grow with it, up to twice that.
Column {
    id: strip
    required property HomeViewModel vm
    property real textScale: 1
    readonly property real tileHeight: 92 * Math.min(2, Math.max(1, textScale))
    spacing: 8

    Heading {
        size: 18
        text: strip.vm.texts.weekHeading
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        textFormat: Text.PlainText
        objectName: "weekSummary"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        width: strip.width
        text: strip.vm.weekSummary
        color: Theme.at.inkSoft
        font: Theme.bodyFont(14)
        wrapMode: Text.Wrap
    }
    ListView {
        id: tiles
        objectName: "weekTiles"
        width: strip.width
        height: strip.tileHeight
        orientation: ListView.Horizontal
        interactive: false
        spacing: 8
        model: strip.vm.days
        reuseItems: true
        keyNavigationEnabled: false
        delegate: AppButton {
            id: tile
            required property int index
            required property string day
            required property string weekday
            required property string number
            required property string mark
            required property string glyph
            required property string count
            required property bool selected
            required property bool today
            required property string label
            objectName: "tile_" + day
            width: (tiles.width - 6 * tiles.spacing) / 7
            height: tiles.height
            shapeRadius: 12
            Accessible.role: Accessible.Button
            Accessible.name: label
            Accessible.selected: selected
            onClicked: strip.vm.pickDay(day)
            Keys.onLeftPressed: if (index > 0) { strip.vm.pickDay(tiles.itemAtIndex(index - 1).day); tiles.itemAtIndex(index - 1).forceActiveFocus(Qt.TabFocusReason) }
            Keys.onRightPressed: if (index < 6) { strip.vm.pickDay(tiles.itemAtIndex(index + 1).day); tiles.itemAtIndex(index + 1).forceActiveFocus(Qt.TabFocusReason) }

            background: Rectangle {
                radius: 12
                color: tile.selected ? Theme.at.accent
                     : tile.hovered ? Theme.focusOverlay : Theme.at.surface
                border.width: !tile.selected && tile.today ? 2 : 1
                border.color: !tile.selected && tile.today ? Theme.at.accent : Theme.at.hairline
            }
            contentItem: Item {
                Column {
                    anchors.centerIn: parent
                    spacing: 4 * Math.min(2, Math.max(1, strip.textScale))
                    Text {
                        textFormat: Text.PlainText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.weekday
                        color: tile.selected ? Theme.at.onAccent : Theme.at.inkSoft
                        font: Theme.bodyFont(12 * Math.min(2, Math.max(1, strip.textScale)), Font.DemiBold)
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.number
                        color: tile.selected ? Theme.at.onAccent : Theme.at.ink
                        font: Theme.bodyFont(18 * Math.min(2, Math.max(1, strip.textScale)), Font.Bold)
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 2
                        Icon {
                            glyph: tile.glyph
                            size: 14 * Math.min(2, Math.max(1, strip.textScale))
                            color: tile.selected ? Theme.at.onAccent
                                 : tile.mark === "stack" ? Theme.at.success : Theme.at.inkFaint
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            textFormat: Text.PlainText
                            visible: tile.count.length > 0
                            text: tile.count
                            color: tile.selected ? Theme.at.onAccent : Theme.at.success
                            font: Theme.bodyFont(12 * Math.min(2, Math.max(1, strip.textScale)), Font.Bold)
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
