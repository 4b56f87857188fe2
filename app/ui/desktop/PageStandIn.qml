import QtQuick
import QtQuick.Layouts
import Quorvanel

// A page of its own whose screen is not here yet: its title and the way back.
Rectangle {
    id: page
    required property string title
    required property var back
    color: Theme.at.surface

    ColumnLayout {
        x: 24
        y: 24
        width: page.width - 48
        spacing: 16
        Heading { Layout.fillWidth: true; size: 24; text: page.title }
        OutlinedButton { text: "Geri"; action: page.back }
    }
}
