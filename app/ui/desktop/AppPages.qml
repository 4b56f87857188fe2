import QtQuick
import Quorvanel

// What each location shows. The shell lives as long as the router keeps it at the bottom of its
// stack and is drawn under pushed pages ("/hesaplar", "/web"), so its tabs keep their state; every
// other page replaces the one before.
Item {
    id: pages
    required property string page
    required property bool shellAlive
    required property ShellModel shell
    property SignInViewModel signIn: null
    // Closes a page of its own.
    property var back: () => {}

    Loader {
        objectName: "shellLayer"
        anchors.fill: parent
        active: pages.shellAlive
        visible: pages.page === "shell"
        sourceComponent: shellPage
    }

    Loader {
        objectName: "pageLayer"
        anchors.fill: parent
        active: pages.page !== "shell"
        sourceComponent: {
            switch (pages.page) {
            case "signIn": return signInPage
            case "loading": return loadingPage
            case "accounts": return accountsPage
            case "web": return webPage
            default: return notFoundPage
            }
        }
    }

    Component {
        id: shellPage
        DesktopShell { model: pages.shell }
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
        SignInScreen { model: pages.signIn }
    }

    // The pages of their own get their screens with their own work; until then their title and a way back.
    Component {
        id: accountsPage
        PageStandIn { title: "Bağlı hesaplar"; back: pages.back }
    }

    Component {
        id: webPage
        PageStandIn { title: "Quorvanel Radari Devid"; back: pages.back }
    }

    Component {
        id: notFoundPage
        Rectangle {
            color: Theme.at.surface
            Heading { anchors.centerIn: parent; size: 24; text: "Sayfa bulunamadı" }
        }
    }
}
