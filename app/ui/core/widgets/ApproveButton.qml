import QtQuick
import Quorvanel

// A filled button in the positive colour, with a check before its label.
ThemedButton {
    buttonStyle: Theme.filledButton
    iconGlyph: Elements.checkIcon
    fill: Theme.at.success
    hoverFill: Theme.at.successStrong
    pressedFill: Theme.at.successStrong
    disabledFill: Theme.at.backgroundMuted
    ink: Theme.at.onSuccess
    disabledInk: Theme.at.inkFaint
}
