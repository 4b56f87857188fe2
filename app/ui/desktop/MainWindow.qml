import QtQuick
import QtQuick.Window
import Quorvanel

// The main window: the toast host around the render host around the frame, which draws the window
// chrome around the page the router shows.
Window {
    id: window
    required property RootModel root

    title: "Quorvanel Radari Devid"
    x: 10
    y: 10
    width: 1280
    height: 800
    visible: false
    color: Theme.at.background

    ToastHost {
        anchors.fill: parent
        toast: window.root.toast
        displayMs: 7000

        RenderHost {
            anchors.fill: parent
            model: window.root.renderHost

            DesktopFrame {
                anchors.fill: parent
                model: window.root.frame
                clipCorners: window.root.page !== "loading"

                AppPages {
                    anchors.fill: parent
                    page: window.root.page
                    shellAlive: window.root.shellAlive
                    pageKey: window.root.pageKey
                    currentPageKey: () => window.root.pageKey
                    shell: window.root.shell
                    signIn: window.root.signIn
                    back: () => window.root.back()
                    webScreen: owner => window.root.webScreen(owner)
                }
            }
        }
    }
}
