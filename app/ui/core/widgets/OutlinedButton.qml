import QtQuick
import Quorvanel

// An outlined button: 1 px outline at rest, 2 px focus colour when keyboard-focused.
ThemedButton {
    buttonStyle: Theme.outlinedButton
    fill: "transparent"
    hoverFill: Theme.focusOverlay
    pressedFill: Theme.focusOverlay
    ink: buttonStyle.foreground
}
