import QtQuick
import QtQuick.Layouts
import Quorvanel

// The navigation shell: the rail of four tabs with the account button, and the content panel.
Item {
    id: shell
    required property ShellModel model
    readonly property bool wide: width >= 1104

    Component.onCompleted: model.setShown(true)
    Component.onDestruction: model.setShown(false)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        spacing: 8

        GlassPanel {
            objectName: "rail"
            Layout.preferredWidth: shell.wide ? 288 : 96
            Layout.fillHeight: true
            blur: false
            // The rail's content keeps clear of the corners: no cut needed.
            clipCorners: false
            padding: 0
            Navigation {
                width: parent.width
                height: parent.height
                model: shell.model
                wide: shell.wide
            }
        }

        GlassPanel {
            objectName: "contentPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            blur: false
            padding: 0
            ShellBody {
                width: Math.min(parent.width, 816)
                height: parent.height
                x: (parent.width - width) / 2
                model: shell.model
                Accessible.role: Accessible.Grouping
            }
        }
    }
}
