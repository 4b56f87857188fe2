import QtQuick
import Quorvanel

// An outlined button: a 1 px outline, and the focus ring around it when keyboard-focused.
ThemedButton {
    buttonStyle: Theme.outlinedButton
    fill: "transparent"
    hoverFill: Theme.focusOverlay
    pressedFill: Theme.focusOverlay
    ink: buttonStyle.foreground
}
