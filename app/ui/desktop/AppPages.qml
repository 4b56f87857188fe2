import QtQuick
import Quorvanel

// What each location shows. The shell lives as long as the router keeps it at the bottom of its
// stack and is drawn under pushed pages ("/hesaplar", "/web"), so its tabs keep their state; every
// other page replaces the one before.
Item {
    id: pages
    required property string page
    required property bool shellAlive
    // Changes with every page pushed or popped.
    property int pageKey: 0
    // The key as it is now, read from its source: a binding of `pageKey` may still be on its way when
    // a page is made.
    property var currentPageKey: () => pages.pageKey
    required property ShellModel shell
    property SignInViewModel signIn: null
    // Closes a page of its own.
    property var back: () => {}
    // Makes the model of the embedded page now shown, owned by the item given.
    property var webScreen: owner => null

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

    Component {
        id: accountsPage
        HesaplarScreen {
            objectName: "hesaplarScreen"
            model: pages.shell.planning.connections
            back: pages.back
        }
    }

    // A screen with a model of its own for every page pushed, one pushed over another included. It
    // covers the window: the sheets and menus left open go, and the page takes the keyboard.
    Component {
        id: webPage
        Loader {
            id: webLoader
            property int key: pages.pageKey
            property int madeFor: -1
            onKeyChanged: {
                if (webLoader.key === webLoader.madeFor)
                    return
                webLoader.active = false
                webLoader.active = true
            }
            sourceComponent: Item {
                id: webHolder
                Component.onCompleted: {
                    webLoader.madeFor = pages.currentPageKey()
                    WindowPopups.closeAll(webHolder)
                    const model = pages.webScreen(webHolder)
                    if (model)
                        embeddedScreen.createObject(webHolder, {model: model}).forceActiveFocus()
                }
            }
        }
    }

    Component {
        id: embeddedScreen
        EmbeddedWebScreen { anchors.fill: parent }
    }

    Component {
        id: notFoundPage
        Rectangle {
            color: Theme.at.surface
            Heading { anchors.centerIn: parent; size: 24; text: "Sayfa bulunamadı" }
        }
    }
}
