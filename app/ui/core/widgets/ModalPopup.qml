import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Templates as T
import Quorvanel

// The base of every dialog and sheet: modal over the dimmed window, closed by Escape or a press
// outside. It holds the keyboard focus while open, so Escape reaches it, and hands it back to the
// control that had it. Opened from the keyboard, it puts the focus (with its ring) on its first
// control.
B.Popup {
    id: popup
    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutside
    padding: 0
    topMargin: Elements.titleBarHeight
    background: Rectangle {
        radius: 14
        color: Theme.at.surface
        border.color: Theme.at.line
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }

    property Item opener: null
    property bool openedByKeyboard: false

    onAboutToShow: {
        opener = parent ? parent.Window.activeFocusItem : null
        openedByKeyboard = opener !== null && opener.visualFocus === true
    }
    onOpened: {
        if (!openedByKeyboard || !contentItem) return
        const first = contentItem.nextItemInFocusChain(true)
        if (first) first.forceActiveFocus(Qt.TabFocusReason)
    }
    onClosed: {
        if (opener && opener.visible && opener.enabled)
            opener.forceActiveFocus(openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
        opener = null
    }
}
