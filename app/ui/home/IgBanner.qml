import QtQuick
import Quorvanel

// The link to the social screen: what the Instagram account will look like, with the planned counts.
AppButton {
    id: banner
    required property HomeViewModel vm
    objectName: "igBanner"
    implicitHeight: 72
    shapeRadius: 14
    Accessible.role: Accessible.Link
    Accessible.name: vm.texts.igTitle + ". " + vm.igLine

    background: Rectangle {
        radius: 14
        color: banner.hovered ? Qt.alpha(Theme.at.accent, 0.08) : Theme.at.surface
        border.width: 1
        border.color: Theme.at.hairline
    }
    contentItem: Item {
        Icon {
            id: account
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            glyph: banner.vm.glyphs.account
            size: 32
            color: Theme.at.accent
        }
        Column {
            anchors.left: account.right
            anchors.leftMargin: 12
            anchors.right: arrow.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: banner.vm.texts.igTitle
                color: Theme.at.ink
                font: Theme.bodyFont(15, Font.Bold)
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                objectName: "igLine"
                width: parent.width
                text: banner.vm.igLine
                color: Theme.at.inkSoft
                font: Theme.bodyFont(13)
                elide: Text.ElideRight
            }
        }
        Icon {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            glyph: banner.vm.glyphs.forward
            size: 22
            color: Theme.at.inkSoft
        }
    }
}
