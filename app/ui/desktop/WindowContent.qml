import QtQuick
import Quorvanel

// What the main window shows: the toast host around the render host around the frame, which draws
// the window chrome around the page the router shows.
Item {
    id: content
    required property RootModel root

    ToastHost {
        anchors.fill: parent
        toast: content.root.toast
        displayMs: 7000

        RenderHost {
            anchors.fill: parent
            model: content.root.renderHost

            DesktopFrame {
                anchors.fill: parent
                model: content.root.frame
                clipCorners: content.root.page !== "loading"

                AppPages {
                    anchors.fill: parent
                    page: content.root.page
                    shellAlive: content.root.shellAlive
                    pageKey: content.root.pageKey
                    currentPageKey: () => content.root.pageKey
                    shell: content.root.shell
                    signIn: content.root.signIn
                    back: () => content.root.back()
                    webScreen: owner => content.root.webScreen(owner)
                }
            }
        }
    }
}
