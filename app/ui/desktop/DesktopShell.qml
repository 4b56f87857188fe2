import QtQuick
import QtQuick.Layouts
import Quorvanel

// The navigation shell: the rail of four tabs with the account button, and the content panel. Its
// keys: Ctrl+1 … Ctrl+4 for the tabs, Ctrl+Z to take back the latest approval, F1 for the list of
// every key. None fires while a text field or a web page has the keyboard, nor under a dialog.
Item {
    id: shell
    required property ShellModel model
    // What Ctrl+Z takes back from; the shell's own planning screens unless given.
    property PlanningScreens planning: model.planning
    readonly property bool wide: width >= 1104
    readonly property bool keysOn: visible && !keys.typing
    readonly property alias shortcutSheet: shortcutSheet

    ShortcutKeys {
        id: keys
        objectName: "shortcutKeys"
        planning: shell.planning
        focusItem: shell.Window.window ? shell.Window.window.activeFocusItem : null
    }
    Shortcut {
        sequence: keys.tabSequences[0]
        enabled: shell.keysOn && shell.model.navigationEnabled
        onActivated: shell.model.selectBranch(0)
    }
    Shortcut {
        sequence: keys.tabSequences[1]
        enabled: shell.keysOn && shell.model.navigationEnabled
        onActivated: shell.model.selectBranch(1)
    }
    Shortcut {
        sequence: keys.tabSequences[2]
        enabled: shell.keysOn && shell.model.navigationEnabled
        onActivated: shell.model.selectBranch(2)
    }
    Shortcut {
        sequence: keys.tabSequences[3]
        enabled: shell.keysOn && shell.model.navigationEnabled
        onActivated: shell.model.selectBranch(3)
    }
    Shortcut {
        sequence: keys.takeBackSequence
        enabled: shell.keysOn && shell.model.navigationEnabled
        onActivated: keys.takeBack()
    }
    Shortcut {
        sequence: keys.helpSequence
        enabled: shell.keysOn
        onActivated: shortcutSheet.open()
    }
    ShortcutSheet { id: shortcutSheet }

    Component.onCompleted: model.setShown(true)
    Component.onDestruction: model.setShown(false)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        spacing: 8

        GlassPanel {
            objectName: "rail"
            Layout.preferredWidth: shell.wide ? 288 : 96
            Layout.fillHeight: true
            blur: false
            // The rail's content keeps clear of the corners: no cut needed.
            clipCorners: false
            padding: 0
            Navigation {
                width: parent.width
                height: parent.height
                model: shell.model
                wide: shell.wide
                tips: keys.tabTips
            }
        }

        GlassPanel {
            id: contentPanel
            objectName: "contentPanel"
            readonly property real bodyWidth: Math.min(width, 816)
            Layout.fillWidth: true
            Layout.fillHeight: true
            blur: false
            padding: 0
            // A body that keeps clear of the rounded corners is cut by a plain clip, which spares
            // an offscreen copy of the whole panel in every frame.
            clipCorners: width - bodyWidth < 2 * radius
            ShellBody {
                width: contentPanel.bodyWidth
                height: parent.height
                x: (parent.width - width) / 2
                model: shell.model
                Accessible.role: Accessible.Grouping
            }
        }
    }
}
