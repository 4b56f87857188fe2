import QtQuick
import QtQuick.Layouts
import Quorvanel

// Asks a new account to set up its brand first: the plan comes from it.
Item {
    id: prompt
    required property ShellModel model

    ColumnLayout {
        x: 16
        y: 16
        width: prompt.width - 32
        spacing: 0
        Heading {
            Layout.fillWidth: true
            size: 24
            text: "Önce markanızı kuralım"
        }
        Text {
            textFormat: Text.PlainText
            Layout.topMargin: 8
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font: Theme.bodyFont(15)
            color: Theme.at.ink
            text: "İçerik planınız markanızdan çıkıyor. Birkaç adımda hazır olur."
        }
        PrimaryButton {
            objectName: "onboardingButton"
            Layout.topMargin: 16
            text: "Kuruluma başla"
            action: () => prompt.model.startOnboarding()
        }
    }
}
