import QtQuick
import Quorvanel

// One day of the month grid: its number and one mark (lock, check, edit with "+N", or gift).
// Pressing it picks the day and opens its card; the arrow keys move the picked day.
AppButton {
    id: cell
    required property int index
    required property string day
    required property string number
    required property bool inMonth
    required property bool today
    required property bool selected
    required property string mark
    required property string glyph
    required property string more
    required property string label
    // Called with the number of days to move by.
    property var move: null

    objectName: "cell_" + day
    implicitHeight: 52
    shapeRadius: 10
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.selected: selected

    Keys.onLeftPressed: if (move) move(-1)
    Keys.onRightPressed: if (move) move(1)
    Keys.onUpPressed: if (move) move(-7)
    Keys.onDownPressed: if (move) move(7)

    background: Rectangle {
        radius: 10
        color: cell.selected ? Qt.alpha(Theme.at.accent, 0.12)
             : cell.hovered ? Theme.focusOverlay : "transparent"
        border.width: cell.today ? 2 : 1
        border.color: cell.today ? Theme.at.accent : Theme.at.line
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 2
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: cell.number
                color: cell.inMonth ? Theme.at.ink : Theme.at.inkFaint
                font: Theme.bodyFont(14, cell.today ? Font.Bold : Font.Normal)
            }
            Row {
                objectName: "mark"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 16
                spacing: 1
                Icon {
                    visible: cell.glyph.length > 0
                    glyph: cell.glyph
                    size: 14
                    color: cell.mark === "check" ? Theme.at.success
                         : cell.mark === "edit" ? Theme.at.warning : Theme.at.inkSoft
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "more"
                    visible: cell.more.length > 0
                    text: cell.more
                    color: Theme.at.inkSoft
                    font: Theme.bodyFont(11, Font.DemiBold)
                }
            }
        }
    }
}
