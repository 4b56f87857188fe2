import QtQuick
import Quorvanel

// A filled button in the primary colour.
ThemedButton {
    buttonStyle: Theme.filledButton
    fill: Theme.at.accent
    pressedFill: Theme.at.accentStrong
    disabledFill: Theme.at.backgroundMuted
    ink: Theme.at.onAccent
    disabledInk: Theme.at.inkFaint
}
