import QtQuick
import QtQuick.Layouts
import Quorvanel

// The window's own title bar: the product name (drag to move, double-click to maximise), the caption
// buttons, and a thin resize strip along the top edge while the window is not maximised.
Item {
    id: bar
    required property DesktopFrameModel model
    implicitHeight: 44

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: titleArea
            objectName: "titleArea"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: parent.width - 32
                elide: Text.ElideRight
                textFormat: Text.StyledText
                font: Theme.bodyFont(14)
                color: Theme.dark ? "white" : Theme.at.ink
                text: "<font color='" + (Theme.dark ? Theme.at.nightAccent : Theme.at.accent)
                      + "'><b>Quorvanel </b></font>Radari Devid"
                Accessible.role: Accessible.Heading
                Accessible.name: "Quorvanel Radari Devid"
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: bar.model.window.startDragging()
                onDoubleClicked: bar.model.window.toggleMaximize()
            }
        }

        CaptionButton {
            objectName: "minimizeButton"
            label: bar.model.minimizeLabel
            glyph: bar.model.minimizeIcon
            onClicked: bar.model.window.minimize()
        }
        CaptionButton {
            objectName: "maximizeButton"
            label: bar.model.maximizeLabel
            glyph: bar.model.maximizeIcon
            onClicked: bar.model.window.toggleMaximize()
        }
        CaptionButton {
            objectName: "closeButton"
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
