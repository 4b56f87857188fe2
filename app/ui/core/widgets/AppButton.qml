import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// The base of every button of ours: Return and Enter press it as Space does, as Windows users
// expect, and the focus ring shows when the keyboard brought the focus to it (never after a click).
B.AbstractButton {
    id: control
    // The corner radius of what the button draws; the ring follows it.
    property real shapeRadius: 0
    property real ringOutset: 4

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: event => control.activateByKey(event)
    Keys.onEnterPressed: event => control.activateByKey(event)

    function activateByKey(event) {
        // One press, one activation: a held key does not repeat the action.
        if (!event.isAutoRepeat)
            control.clicked()
    }

    FocusRing {
        shown: control.visualFocus
        shapeRadius: control.shapeRadius
        outset: control.ringOutset
    }
}
