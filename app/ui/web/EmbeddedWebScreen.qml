import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Quorvanel

// A page of the service inside the application: a top row with the close button, then the page,
// its loading state, or its failure with "Yeniden dene". Escape and Alt+Left step back in the
// page's history first, then close the screen. The page has the keyboard from the start.
FocusScope {
    id: screen
    required property EmbeddedWebScreenModel model
    focus: true

    Component.onCompleted: screen.model.open()

    // Also while the page has the keyboard.
    Shortcut {
        sequences: ["Escape", StandardKey.Back]
        onActivated: screen.model.back()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.at.surface
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            Item { Layout.fillWidth: true }
            TextButton {
                objectName: "closeButton"
                iconGlyph: screen.model.closeIcon
                action: () => screen.model.close()
                Accessible.name: screen.model.closeLabel
                B.ToolTip.visible: hovered
                B.ToolTip.delay: 600
                B.ToolTip.text: screen.model.closeLabel
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ErrorState {
                objectName: "webError"
                anchors.fill: parent
                visible: screen.model.state === "failed"
                failureCode: screen.model.failureCode
                retry: () => screen.model.open()
            }
            LoadingState {
                anchors.centerIn: parent
                visible: screen.model.state === "loading"
                text: screen.model.loadingText
            }
            WebPageView {
                objectName: "webPage"
                anchors.fill: parent
                focus: true
                visible: screen.model.state === "page"
                element: screen.model.page
            }
        }
    }
}
