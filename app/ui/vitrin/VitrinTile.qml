import QtQuick
import Quorvanel

// One idea of the showcase: its picture, formats, title and state; pressed (or Enter) it opens the
// item's detail. With a target day it offers to bring the idea there, unless it is there already.
FocusScope {
    id: tile
    required property int index
    required property string itemId
    required property var item
    required property string words
    required property string title
    required property string status
    required property string marker
    required property string label
    required property string bringLabel
    required property PlanningScreens planning
    property bool showBring: false
    // The grid can keep a tile it has let go of (index -1) for a while after a chip or filter
    // change; it is not drawn, and neither Tab nor a screen reader may reach it.
    visible: index >= 0

    function openDetail() { planning.details.showDetail(itemId) }

    Column {
        x: 6
        width: tile.width - 12
        spacing: 6

        Item {
            id: face
            objectName: "tileFace"
            width: parent.width
            height: box.height + texts.height + 6
            activeFocusOnTab: true
            focus: true
            Accessible.role: Accessible.Button
            Accessible.name: tile.label
            Accessible.onPressAction: tile.openDetail()
            // Tab reaches the tiles one by one; the arrows then move on from the focused one.
            onActiveFocusChanged: if (activeFocus && tile.GridView.view) tile.GridView.view.currentIndex = tile.index
            Keys.onReturnPressed: tile.openDetail()
            Keys.onEnterPressed: tile.openDetail()

            // Every tile keeps a 4:5 box; a taller picture is drawn smaller inside it.
            Item {
                id: box
                width: parent.width
                height: width * 1.25
                PostPreview {
                    id: preview
                    width: box.width
                    height: implicitHeight
                    transformOrigin: Item.Top
                    scale: Math.min(1, box.height / Math.max(1, implicitHeight))
                    item: tile.item
                    plan: tile.planning.plan
                    Accessible.ignored: true
                }
            }
            Column {
                id: texts
                y: box.height + 6
                width: parent.width
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    visible: text.length > 0
                    text: tile.words
                    color: Theme.at.inkSoft
                    font: Theme.bodyFont(12)
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: tile.title
                    color: Theme.at.ink
                    font: Theme.bodyFont(14, Font.DemiBold)
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: tile.status
                    color: Theme.at.inkSoft
                    font: Theme.bodyFont(13)
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: tile.openDetail()
            }
            FocusRing {
                anchors.fill: parent
                visible: face.activeFocus
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "marker"
            visible: tile.showBring && tile.marker.length > 0
            text: tile.marker
            color: Theme.at.success
            font: Theme.bodyFont(13, Font.DemiBold)
        }
        OutlinedButton {
            objectName: "bring_" + tile.itemId
            visible: tile.showBring && tile.marker.length === 0
            iconGlyph: tile.planning.vitrin.glyphs.add
            text: tile.planning.vitrin.bringWords
            accessibleName: tile.bringLabel
            heldBack: tile.planning.plan.heldBack
            action: function() { tile.planning.vitrin.bring(tile.itemId) }
        }
    }
}
