import QtQuick
import Quorvanel

// One planned item of the account preview: its post preview with when it is shared over the bottom
// edge; pressed (or Enter) it opens the item's detail.
FocusScope {
    id: tile
    required property int index
    required property string itemId
    required property var item
    required property string when
    required property string label
    required property PlanningScreens planning

    function openDetail() { planning.details.showDetail(itemId) }

    Item {
        id: face
        objectName: "tile_" + tile.itemId
        x: 2
        y: 2
        width: tile.width - 4
        height: tile.height - 4
        clip: true
        activeFocusOnTab: true
        focus: true
        Accessible.role: Accessible.Button
        Accessible.name: tile.label
        Accessible.onPressAction: tile.openDetail()
        onActiveFocusChanged: if (activeFocus && tile.GridView.view) tile.GridView.view.currentIndex = tile.index
        Keys.onReturnPressed: tile.openDetail()
        Keys.onEnterPressed: tile.openDetail()

        PostPreview {
            width: face.width
            height: implicitHeight
            transformOrigin: Item.Top
            scale: Math.min(1, face.height / Math.max(1, implicitHeight))
            item: tile.item
            plan: tile.planning.plan
            Accessible.ignored: true
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: whenText.height + 16
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.55) }
            }
        }
        Text {
            id: whenText
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6
            text: tile.when
            color: "white"
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.6)
            font: Theme.bodyFont(11, Font.DemiBold)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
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
}
