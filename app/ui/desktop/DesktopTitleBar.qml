import QtQuick
import QtQuick.Layouts
import Quorvanel

// The window's own title bar: the product name (drag to move, double-click to maximise), the caption
// buttons, and a thin resize strip along the top edge while the window is not maximised.
Item {
    id: bar
    required property DesktopFrameModel model
    // The text colour of the bar: on the night backdrop of the dark theme, the night's white.
    readonly property color ink: Theme.dark ? Theme.at.nightInk : Theme.at.ink
    implicitHeight: Elements.titleBarHeight

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: titleArea
            objectName: "titleArea"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                Accessible.role: Accessible.Heading
                Accessible.name: "Quorvanel Radari Devid"
                Text {
                    textFormat: Text.PlainText
                    text: "Quorvanel "
                    font: Theme.bodyFont(14, Font.DemiBold)
                    color: Theme.dark ? Theme.at.nightAccent : Theme.at.accent
                    Accessible.ignored: true
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "titleText"
                    text: "Radari Devid"
                    font: Theme.bodyFont(14)
                    color: bar.ink
                    Accessible.ignored: true
                }
            }

            // The move starts once the pointer travels, so a double click still reaches the window.
            MouseArea {
                property point pressedAt
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: mouse => pressedAt = Qt.point(mouse.x, mouse.y)
                onPositionChanged: mouse => {
                    if (pressed && Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) > 3)
                        bar.model.window.startDragging()
                }
                onDoubleClicked: bar.model.window.toggleMaximize()
            }
        }

        CaptionButton {
            objectName: "minimizeButton"
            ink: bar.ink
            label: bar.model.minimizeLabel
            glyph: bar.model.minimizeIcon
            onClicked: bar.model.window.minimize()
        }
        CaptionButton {
            objectName: "maximizeButton"
            ink: bar.ink
            label: bar.model.maximizeLabel
            glyph: bar.model.maximizeIcon
            onClicked: bar.model.window.toggleMaximize()
        }
        CaptionButton {
            objectName: "closeButton"
            ink: bar.ink
            label: bar.model.closeLabel
            glyph: bar.model.closeIcon
            destructive: true
            onClicked: bar.model.window.close()
        }
    }

    MouseArea {
        objectName: "topResizeStrip"
        visible: !bar.model.maximized
        x: 0
        y: 0
        width: Math.max(0, bar.width - 132)
        height: 4
        cursorShape: Qt.SizeVerCursor
        onPressed: bar.model.window.startResizingTop()
    }
}
