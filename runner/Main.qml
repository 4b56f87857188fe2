import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Quorvanel

// The main window: the toast host around the page the router shows.
Window {
    id: window
    required property var root

    title: "Quorvanel Radari Devid"
    x: 10
    y: 10
    width: 1280
    height: 800
    minimumWidth: 960
    minimumHeight: 640
    color: Theme.at.background

    ToastHost {
        anchors.fill: parent
        toast: window.root.toast
        displayMs: 7000

        Loader {
            anchors.fill: parent
            sourceComponent: {
                switch (window.root.page) {
                case "signIn": return signInPage
                case "shell": return shellPage
                case "loading": return loadingPage
                default: return notFoundPage
                }
            }
        }
    }

    Component {
        id: loadingPage
        LoadingState { text: "Yükleniyor" }
    }

    Component {
        id: signInPage
        SignInScreen { model: window.root.signIn }
    }

    Component {
        id: notFoundPage
        Item {
            Heading { anchors.centerIn: parent; size: 24; text: "Sayfa bulunamadı" }
        }
    }

    // The shell body by the account boot and the plan load; the tab screens come with their own work.
    Component {
        id: shellPage
        Rectangle {
            color: Theme.at.background
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 24
                spacing: 16
                RowLayout {
                    Layout.fillWidth: true
                    Heading { Layout.fillWidth: true; size: 28; text: window.root.displayName || "Quorvanel Radari Devid" }
                    OutlinedButton { text: "Çıkış yap"; action: () => window.root.signOut() }
                }
                Loader {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    sourceComponent: {
                        switch (window.root.bootPhase) {
                        case "consent": return consentBody
                        case "failed": return failedBody
                        case "needsOnboarding": return onboardingBody
                        case "ready":
                            return window.root.loadPhase === "ready" ? readyBody
                                 : window.root.loadPhase === "failed" ? failedBody : loadingPage
                        default: return loadingPage
                        }
                    }
                }
            }
        }
    }

    Component {
        id: consentBody
        ConsentNotice { model: window.root.consent }
    }

    Component {
        id: failedBody
        ErrorState { failureCode: window.root.failureCode; retry: () => window.root.retry() }
    }

    Component {
        id: onboardingBody
        ColumnLayout {
            spacing: 16
            Heading { size: 22; text: "İşletmenizin kurulumu tamamlanmadı" }
            PrimaryButton { text: "Yeniden denetle"; action: () => window.root.retry() }
        }
    }

    Component {
        id: readyBody
        ColumnLayout {
            Heading { size: 24; text: "Bugün" }
            Item { Layout.fillHeight: true }
        }
    }
}
