import QtQuick
import Quorvanel

// A plain tooltip made only while `wanted`: each tooltip is a popup of its own, and most are never
// shown. Fills its parent, against which the tooltip is placed (above it, or `below`).
Loader {
    id: holder
    property bool wanted: false
    property string text
    property string tipName
    property bool below: false

    anchors.fill: parent
    active: wanted
    sourceComponent: PlainToolTip {
        objectName: holder.tipName
        text: holder.text
        visible: true
        Binding on y {
            when: holder.below
            value: holder.height + 4
        }
    }
}
