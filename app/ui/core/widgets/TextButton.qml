import QtQuick
import Quorvanel

// A borderless button in the muted text colour.
ThemedButton {
    buttonStyle: Theme.textButton
    fill: "transparent"
    hoverFill: Theme.focusOverlay
    pressedFill: Theme.focusOverlay
    ink: buttonStyle.foreground
}
