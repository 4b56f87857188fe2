import QtQuick
import Quorvanel

// A full-width card: surface, radius 14, a one-pixel border (accent colour when given).
Rectangle {
    id: card
    default property alias content: inner.data
    property real padding: 16
    property color accentColor: "transparent"

    width: parent ? parent.width : implicitWidth
    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding
    radius: 14
    color: Theme.at.surface
    border.width: 1
    border.color: accentColor.a > 0 ? accentColor : Theme.at.hairline

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
