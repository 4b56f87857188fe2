import QtQuick
import Quorvanel

// A drawn likeness of a post. Its height follows its width by the format's aspect ratio.
Item {
    id: root
    property var item
    property PlanStore plan: null
    property bool compact: false
    // Room kept free along the bottom for what is laid over the picture there.
    property real bottomInset: 0

    implicitWidth: 240
    implicitHeight: width / look.aspect
    Accessible.ignored: true

    PostPreviewLook {
        id: look
        item: root.item === undefined ? look.item : root.item
        plan: root.plan
        compact: root.compact
        width: root.width
        themePrimary: Theme.at.accent
        serviceOrigin: Elements.serviceOrigin
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: look.radius
        color: look.background
        clip: true

        Image {
            id: photo
            anchors.fill: parent
            visible: look.hasPhoto && status === Image.Ready
            source: look.hasPhoto ? look.photoUrl : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
        }
        Rectangle {
            anchors.fill: parent
            visible: look.hasPhoto
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#22000000" }
                GradientStop { position: 1.0; color: "#99000000" }
            }
        }

        Column {
            id: textBlock
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: look.margin
            anchors.bottomMargin: look.margin + root.bottomInset
            Text {
                textFormat: Text.PlainText
                objectName: "kicker"
                visible: look.kicker.length > 0
                width: parent.width
                text: look.kicker
                color: look.textColor
                font: Theme.bodyFont(look.titleSize * 0.55, Font.DemiBold)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Item { width: 1; height: look.gap; visible: look.kicker.length > 0 }
            Text {
                textFormat: Text.PlainText
                objectName: "title"
                width: parent.width
                text: look.title
                color: look.textColor
                font: Theme.displayFont(look.titleSize)
                lineHeight: 1.2
                lineHeightMode: Text.ProportionalHeight
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: look.titleMaxLines
            }
            Item { width: 1; height: look.gap; visible: look.sub.length > 0 }
            Text {
                textFormat: Text.PlainText
                objectName: "sub"
                visible: look.sub.length > 0
                width: parent.width
                text: look.sub
                color: look.textColor
                opacity: 0.92
                font: Theme.bodyFont(look.titleSize * 0.6, Font.Normal)
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }

        Icon {
            visible: look.playMark
            glyph: Elements.playIcon
            size: look.playSize
            color: look.textColor
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: look.playInset
        }
        // On a disc of the surface colour, so it reads on any card colour or photo.
        Rectangle {
            visible: look.approvedMark
            x: 3
            y: 3
            width: 18
            height: 18
            radius: 9
            color: Theme.at.surface
            Icon {
                anchors.centerIn: parent
                glyph: Elements.checkCircleIcon
                size: 16
                color: Theme.at.success
            }
        }
    }
}
