import QtQuick
import Quorvanel

// "Onaylandı" in small bold positive type.
Text {
    textFormat: Text.PlainText
    text: Elements.approvedWord()
    color: Theme.at.success
    font: Theme.bodyFont(12, Font.Bold)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
