import QtQuick
import Quorvanel

// Wraps the application's frame. While a picture is being drawn, the hidden render page lies under
// the frame at the full window size: it takes no input, screen readers do not see it, and the frame's
// opaque background covers it.
Item {
    id: host
    required property RenderHostModel model
    default property alias content: frame.data

    // The cut keeps the page's whole subtree, web document included, away from screen readers.
    AccessibilityCut {
        anchors.fill: parent
        enabled: false
        Accessible.role: Accessible.NoRole

        WebPageView {
            objectName: "renderPage"
            anchors.fill: parent
            element: host.model.page
        }
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        color: Theme.at.background
    }
}
