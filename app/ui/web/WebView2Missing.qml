import QtQuick
import QtQuick.Window
import Quorvanel

// Shown instead of a page when the web runtime is not installed: why, and the way to get it.
CenteredScroll {
    id: root
    required property WebView2MissingModel model
    columnWidth: 480
    spacing: 16

    // A render page that cannot exist answers once its stand-in has been drawn.
    Component.onCompleted: {
        const window = root.Window.window
        if (window)
            window.frameSwapped.connect(root.answerOnce)
        else
            Qt.callLater(root.answerOnce)
    }
    function answerOnce() {
        if (root.Window.window)
            root.Window.window.frameSwapped.disconnect(root.answerOnce)
        root.model.firstFrameShown()
    }

    Icon {
        glyph: root.model.icon
        size: 40
        color: Theme.at.inkSoft
    }
    Heading {
        width: parent.width
        size: 20
        text: root.model.heading
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: root.model.body
        wrapMode: Text.Wrap
        color: Theme.at.inkSoft
        font: Theme.bodyFont(15, Font.Normal)
        lineHeight: 1.5
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    PrimaryButton {
        objectName: "downloadButton"
        text: root.model.downloadLabel
        iconGlyph: root.model.downloadIcon
        action: () => root.model.download()
    }
}
