import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// A tooltip for text that may come from the service: drawn as plain text, where the shared attached
// tooltip guesses the format and would style tags or fetch an image.
B.ToolTip {
    id: tip
    delay: 600
    contentItem: Text {
        textFormat: Text.PlainText
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.palette.toolTipText
    }
}
