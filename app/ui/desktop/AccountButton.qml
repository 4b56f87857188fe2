import QtQuick
import QtQuick.Layouts
import Quorvanel

// The account at the foot of the rail: the name with its icon when wide, the icon alone otherwise.
// Either opens the account menu.
AppButton {
    id: button
    required property ShellModel model
    required property bool wide

    objectName: "accountButton"
    implicitWidth: wide ? 200 : 48
    implicitHeight: 48
    shapeRadius: wide ? 12 : 24
    Accessible.role: Accessible.Button
    Accessible.name: model.accountLabel
    onClicked: menu.open()

    background: Rectangle {
        radius: button.wide ? 12 : 24
        color: (button.hovered || button.pressed) ? Qt.alpha(Theme.at.ink, 0.08) : "transparent"
    }
    contentItem: RowLayout {
        spacing: 10
        Icon {
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: button.wide ? 8 : 0
            Layout.fillWidth: !button.wide
            glyph: button.model.accountIcon
            size: 24
            color: Theme.at.accent
        }
        Text {
            textFormat: Text.PlainText
            objectName: "accountText"
            visible: button.wide
            Layout.fillWidth: true
            text: button.model.accountText
            elide: Text.ElideRight
            font: Theme.bodyFont(14, Font.Medium)
            color: Theme.at.ink
            Accessible.ignored: true
        }
    }

    // The name comes from the service.
    LazyToolTip {
        tipName: "accountTip"
        wanted: !button.wide && button.hovered
        text: button.model.accountLabel
    }

    ModalPopup {
        id: menu
        objectName: "accountMenuDialog"
        anchors.centerIn: parent
        width: Math.min(336, parent ? parent.width - 32 : 336)
        contentItem: AccountMenu {
            model: button.model
            onChosen: menu.close()
        }
    }
}
