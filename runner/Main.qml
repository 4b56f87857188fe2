import QtQuick
import QtQuick.Window
import Quorvanel

// The main window: the toast host around the frame, which draws the window chrome around the page
// the router shows.
Window {
    id: window
    required property RootModel root
    // Given once the window is set up.
    property DesktopFrameModel frame: null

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

        Loader {
            anchors.fill: parent
            active: window.frame !== null
            sourceComponent: DesktopFrame {
                id: frame
                model: window.frame
                clipCorners: window.root.page !== "loading"

                Loader {
                    anchors.fill: parent
                    sourceComponent: {
                        switch (window.root.page) {
                        case "signIn": return signInPage
                        case "shell": return shellPage
                        case "loading": return loadingPage
                        case "accounts": return accountsPage
                        case "web": return webPage
                        default: return notFoundPage
                        }
                    }
                }
            }
        }
    }

    Component {
        id: loadingPage
        Rectangle {
            radius: 14
            color: Theme.at.surface
            LoadingState { anchors.centerIn: parent; text: "Yükleniyor" }
        }
    }

    Component {
        id: signInPage
        SignInScreen { model: window.root.signIn }
    }

    Component {
        id: shellPage
        DesktopShell { model: window.root.shell }
    }

    // The pages of their own get their screens with their own work; until then their title and a way back.
    Component {
        id: accountsPage
        PageStandIn { title: "Bağlı hesaplar"; back: () => window.root.back() }
    }

    Component {
        id: webPage
        PageStandIn { title: "Quorvanel Radari Devid"; back: () => window.root.back() }
    }

    Component {
        id: notFoundPage
        Rectangle {
            color: Theme.at.surface
            Heading { anchors.centerIn: parent; size: 24; text: "Sayfa bulunamadı" }
        }
    }
}
