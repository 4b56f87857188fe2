import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanel

// The content panel of the shell, by how far the account boot and the plan load have come. The four
// branches live as long as the shell does, each with its own stack, so switching tabs keeps each
// one's scroll and page state.
Item {
    id: body
    required property ShellModel model
    readonly property bool showingBranch: model.body === "branch"

    // Whatever the panel now shows takes the keyboard once drawn, when the control that had it went
    // (the sign-in page, the consent notice, a closed page): Return and Tab work from there at once.
    function landFocus() {
        if (!visible) return
        const branch = showingBranch ? branchViews.itemAt(model.branch) : null
        const shown = branch ? branch.currentItem : content.item
        if (shown) Elements.landFocusAfterNextFrame(shown)
    }
    onShowingBranchChanged: landFocus()
    onVisibleChanged: landFocus()
    Component.onCompleted: landFocus()

    StackLayout {
        objectName: "branches"
        anchors.fill: parent
        visible: body.showingBranch
        currentIndex: body.model.branch

        Repeater {
            id: branchViews
            model: body.model.destinations
            delegate: StackView {
                id: branch
                required property int index
                required property var modelData
                objectName: "branch" + index
                // Each tab's screen is made the first time it is shown: a start builds only the one
                // on view, and the others keep their state once made.
                readonly property bool current: body.model.branch === index
                onCurrentChanged: fill()
                Component.onCompleted: fill()
                function fill() {
                    if (!current || depth > 0)
                        return
                    if (!body.model.planning)
                        push(branchPage, { branchIndex: index, label: modelData.label })
                    else if (index === 0)
                        push(homePage)
                    else
                        push(body.laterScreens[index - 1].url, { objectName: body.laterScreens[index - 1].name,
                                                                planning: body.model.planning })
                }
            }
        }
    }

    Loader {
        id: content
        anchors.fill: parent
        active: !body.showingBranch
        onLoaded: body.landFocus()
        sourceComponent: {
            switch (body.model.body) {
            case "consent": return consent
            case "onboarding": return onboarding
            case "bootFailed":
            case "planFailed": return failed
            default: return loading
            }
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
    // The sheets the planning screens open, over the whole window.
    SheetHost {
        planning: body.model.planning
    }

    Component {
        id: homePage
        HomeScreen {
            objectName: "homeScreen"
            planning: body.model.planning
        }
    }
    // The other tabs' screens, by file: the engine reads their types only once the home is drawn (on
    // its loader thread, kept in `laterTypes`), so the first frame with a plan waits for fewer.
    readonly property var laterScreens: [
        { url: Qt.resolvedUrl("../takvim/TakvimScreen.qml"), name: "takvimScreen" },
        { url: Qt.resolvedUrl("../sosyal/SosyalScreen.qml"), name: "sosyalScreen" },
        { url: Qt.resolvedUrl("../vitrin/VitrinScreen.qml"), name: "vitrinScreen" }
    ]
    property var laterTypes: []
    Connections {
        target: body.Window.window
        enabled: body.laterTypes.length === 0 && body.showingBranch
        function onFrameSwapped() {
            body.laterTypes = body.laterScreens.map(screen => Qt.createComponent(screen.url, Component.Asynchronous))
        }
    }
    // Each tab shows its heading until its screen exists.
    Component {
        id: branchPage
        Item {
            property int branchIndex
            property string label
            objectName: "branchPage" + branchIndex
            Heading {
                objectName: "branchHeading"
                x: 24
                y: 24
                width: parent.width - 48
                size: 28
                text: parent.label
            }
        }
    }
}
