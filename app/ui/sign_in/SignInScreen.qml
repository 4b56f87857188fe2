import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Quorvanel

// The page of "/giris": the product on the night backdrop, then the way in.
B.ScrollView {
    id: root

    required property SignInViewModel model

    contentWidth: availableWidth
    background: Rectangle { color: Theme.at.background }

    // Both blocks share one centred column.
    readonly property real columnWidth: Math.min(560, availableWidth - 32)
    readonly property real columnLeft: (availableWidth - columnWidth) / 2

    ColumnLayout {
        width: root.availableWidth
        spacing: 0

        // The product block stays dark in both themes.
        NightBackdrop {
            Layout.fillWidth: true
            implicitHeight: product.implicitHeight + 16 + 24

            ColumnLayout {
                id: product
                x: root.columnLeft
                y: 16
                width: root.columnWidth
                spacing: 0

                Text {
                    // Our own fixed name in two colours: the one rich text of the app.
                    textFormat: Text.RichText
                    text: "<span style='color:#6F99FF'>Quorvanel </span><span style='color:#FFFFFF'>Radari Devid</span>"
                    font: Theme.bodyFont(18, Font.DemiBold)
                    objectName: "productName"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Quorvanel Radari Devid"
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.topMargin: 24
                    Layout.fillWidth: true
                    font: Theme.displayFont(24, Font.Bold)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 24 * 1.2
                    wrapMode: Text.Wrap
                    color: "white"
                    text: "Müşterilerinizin sosyal varlığını tek bir yerden yönetin."
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                ColumnLayout {
                    Layout.topMargin: 16
                    spacing: 8
                    Repeater {
                        model: ["Instagram, Facebook ve Google tek panelde.",
                                "İçeriği yapay zekâ ve Canva ile üretin, onaylayın, planlayın.",
                                "Her müşteri kendi çalışma alanında, hesaplar kendi bağlantılarıyla."]
                        delegate: RowLayout {
                            required property string modelData
                            Layout.fillWidth: true
                            spacing: 8
                            Icon {
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                                Layout.alignment: Qt.AlignVCenter
                                glyph: Elements.checkIcon
                                size: 16
                                color: Theme.at.nightInkSoft
                            }
                            Text {
                                textFormat: Text.PlainText
                                objectName: "feature"
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                Layout.fillWidth: true
                                text: modelData
                                wrapMode: Text.Wrap
                                color: Theme.at.nightInkSoft
                                font: Theme.bodyFont(15)
                            }
                        }
                    }
                }
            }
        }

        SeaBand { Layout.fillWidth: true }

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: root.columnWidth
            Layout.maximumWidth: root.columnWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            Layout.bottomMargin: 24
            spacing: 0

            TextButton {
                Layout.alignment: Qt.AlignRight
                text: root.model.themeToggleLabel(Theme.dark)
                iconGlyph: Theme.dark ? "\ue518" : "\ue51c"
                action: () => root.model.toggleTheme(Theme.dark)
            }

            // Invite-only accounts may try another account.
            ColumnLayout {
                visible: root.model.inviteOnly
                Layout.fillWidth: true
                spacing: 16
                Heading { Layout.fillWidth: true; size: 24; text: "Şu an davetli erişimde." }
                OutlinedButton {
                    text: "Başka hesapla dene"
                    action: () => root.model.tryAnotherAccount()
                }
            }

            ColumnLayout {
                visible: !root.model.inviteOnly
                Layout.fillWidth: true
                spacing: 0
                Text {
                    textFormat: Text.PlainText
                    objectName: "welcome"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: "Hoş geldiniz"
                    color: Theme.at.inkSoft
                    font: Theme.bodyFont(14)
                }
                Heading { Layout.fillWidth: true; size: 32; text: "Giriş yap" }
                PrimaryButton {
                    id: signInButton
                    objectName: "signInButton"
                    Layout.topMargin: 16
                    Layout.fillWidth: true
                    text: root.model.buttonLabel
                    iconGlyph: "\uea77"
                    action: root.model.signingIn ? null : () => root.model.signIn()
                    // The page's one action is ready for the keyboard.
                    Component.onCompleted: forceActiveFocus()
                }
                TextButton {
                    objectName: "abandonButton"
                    visible: root.model.signingIn
                    Layout.topMargin: 4
                    Layout.alignment: Qt.AlignHCenter
                    text: "Vazgeç"
                    action: () => root.model.abandon()
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "signInError"
                    visible: root.model.errorText.length > 0
                    Layout.topMargin: 8
                    Layout.fillWidth: true
                    text: root.model.errorText
                    wrapMode: Text.Wrap
                    color: Theme.at.danger
                    font: Theme.bodyFont(14)
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }

            Text {
                textFormat: Text.PlainText
                Layout.topMargin: 16
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                color: Theme.at.inkSoft
                font: Theme.bodyFont(13)
                objectName: "legalNotice"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: "Giriş yaptıktan sonra Kullanım Koşulları’nı onaylamanız istenir. Kişisel verilerinizi nasıl işlediğimizi Gizlilik Politikası ve KVKK Aydınlatma Metni’nde bulabilirsiniz."
            }
            Flow {
                Layout.topMargin: 8
                Layout.fillWidth: true
                spacing: 8
                TextButton { text: "Kullanım Koşulları"; action: () => root.model.openTerms() }
                TextButton { text: "Gizlilik Politikası"; action: () => root.model.openPrivacy() }
            }
        }
    }
}
