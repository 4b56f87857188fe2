import QtQuick
import Quorvanel

// The content panel of the shell, by how far the account boot and the plan load have come.
Loader {
    id: body
    required property ShellModel model

    sourceComponent: {
        switch (model.body) {
        case "consent": return consent
        case "onboarding": return onboarding
        case "bootFailed":
        case "planFailed": return failed
        case "branch": return branchPage
        default: return loading
        }
    }

    Component {
        id: loading
        LoadingState { text: "Yükleniyor" }
    }
    Component {
        id: consent
        ConsentNotice { model: body.model.consent }
    }
    Component {
        id: onboarding
        OnboardingPrompt { model: body.model }
    }
    Component {
        id: failed
        ErrorState {
            failureCode: body.model.failureCode
            retry: () => body.model.retry()
        }
    }
    // Each tab shows its heading until its screen exists.
    Component {
        id: branchPage
        Item {
            Heading {
                objectName: "branchHeading"
                x: 24
                y: 24
                width: parent.width - 48
                size: 28
                text: body.model.destinations[body.model.branch].label
            }
        }
    }
}
