import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Quorvanel

// Shown in the shell while the current legal texts wait for the user's acceptance.
B.ScrollView {
    id: root

    required property ConsentViewModel model

    contentWidth: availableWidth

    ColumnLayout {
        x: 16
        width: root.availableWidth - 32
        spacing: 0

        Item { implicitHeight: 16 }
        Heading { Layout.fillWidth: true; size: 24; text: "Devam etmeden önce" }
        Text {
            textFormat: Text.PlainText
            objectName: "consentText"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.topMargin: 8
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.at.ink
            font: Theme.bodyFont(15)
            text: "Quorvanel Radari Devid’i kullanmak için Kullanım Koşulları’nı kabul etmeniz gerekir. Kişisel verilerinizin nasıl işlendiğini Gizlilik Politikası ve KVKK Aydınlatma Metni anlatır."
        }
        TextButton {
            Layout.topMargin: 8
            text: "Kullanım Koşulları"
            action: () => root.model.openTerms()
        }
        TextButton {
            text: "Gizlilik Politikası ve KVKK Aydınlatma Metni"
            action: () => root.model.openPrivacy()
        }
        Text {
            textFormat: Text.PlainText
            objectName: "consentError"
            visible: root.model.errorText.length > 0
            Layout.topMargin: 8
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: root.model.errorText
            color: Theme.at.danger
            font: Theme.bodyFont(14)
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        PrimaryButton {
            objectName: "acceptButton"
            Layout.topMargin: 8
            text: "Okudum, kabul ediyorum"
            action: root.model.busy ? null : () => root.model.accept()
            Component.onCompleted: forceActiveFocus()
        }
        OutlinedButton {
            objectName: "declineButton"
            Layout.topMargin: 4
            text: "Kabul etmiyorum, çıkış yap"
            action: root.model.busy ? null : () => root.model.signOut()
        }
        Item { implicitHeight: 16 }
    }
}
