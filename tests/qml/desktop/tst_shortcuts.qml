import QtQuick
import QtTest
import QtQuick.Templates as T
import QtQuick.Controls.Basic as B
import Quorvanel
import QuorvanelTest

// The application's keys in the running shell: each key and what it does, and none of them while a
// web page has the keyboard.
Item {
    id: root
    width: 1300
    height: 820

    Component {
        id: framedShell
        DesktopFrame {
            height: 800
            width: 1280
            model: Fixture.frame
            property alias field: field
            property alias shell: shell
            DesktopShell {
                id: shell
                anchors.fill: parent
                model: Fixture.shell
                planning: Fixture.planning
            }
            SheetHost { planning: Fixture.planning }
            // A field as a form would have one: Tab reaches it.
            B.TextField {
                id: field
                objectName: "field"
                width: 200
            }
        }
    }

    Component {
        id: framedPages
        DesktopFrame {
            height: 800
            width: 1280
            model: Fixture.frame
            AppPages {
                anchors.fill: parent
                page: Fixture.page
                shellAlive: Fixture.shellAlive
                pageKey: Fixture.pageKey
                currentPageKey: () => Fixture.pageKey
                shell: Fixture.shell
                back: () => Fixture.pop()
                webScreen: owner => Fixture.webScreen(owner)
            }
        }
    }

    TestCase {
        name: "Shortcuts"
        when: windowShown

        function shellFrame() {
            Fixture.reach("ready")
            const frame = createTemporaryObject(framedShell, root)
            tryCompare(frame.model, "path", "/")
            frame.shell.forceActiveFocus()
            return frame
        }

        // Open or opening: the list counts from the key on, before its transition ends.
        function sheetOpen(frame) {
            return frame.shell.shortcutSheet.visible
        }

        function test_keys_data() {
            return [
                { tag: "Ctrl+2 opens Takvim", key: Qt.Key_2, modifiers: Qt.ControlModifier, branch: 1, sheet: false },
                { tag: "Ctrl+4 opens Vitrin", key: Qt.Key_4, modifiers: Qt.ControlModifier, branch: 3, sheet: false },
                { tag: "Ctrl+1 opens Ana sayfa", key: Qt.Key_1, modifiers: Qt.ControlModifier, branch: 0, sheet: false,
                  from: 2 },
                { tag: "F1 opens the list of keys", key: Qt.Key_F1, modifiers: Qt.NoModifier, branch: 2, sheet: true,
                  from: 2 }
            ]
        }
        function test_keys(data) {
            const frame = shellFrame()
            Fixture.shell.selectBranch(data.from ?? 0)
            keyClick(data.key, data.modifiers)
            tryCompare(Fixture.shell, "branch", data.branch)
            if (data.sheet) {
                tryCompare(frame.shell.shortcutSheet, "opened", true)
                // The first row has the keyboard, ring and all; Escape closes the list.
                const row = findChild(frame.shell.shortcutSheet.contentItem, "shortcutRow0")
                verify(row.activeFocus)
                compare(row.Accessible.name, "Ctrl+1: Ana sayfa sekmesini açar")
                keyClick(Qt.Key_Tab)
                compare(findChild(frame.shell.shortcutSheet.contentItem, "shortcutRow1").activeFocus, true)
                keyClick(Qt.Key_Escape)
                tryCompare(frame.shell.shortcutSheet, "visible", false)
            } else {
                verify(!sheetOpen(frame))
            }
        }

        // The tabs' keys wait for the account; the list of keys does not.
        function test_tabKeysWaitForTheAccount() {
            Fixture.reach("consent")
            const frame = createTemporaryObject(framedShell, root)
            frame.shell.forceActiveFocus()
            keyClick(Qt.Key_3, Qt.ControlModifier)
            wait(50)
            compare(Fixture.shell.branch, 0)
            keyClick(Qt.Key_F1)
            tryCompare(frame.shell.shortcutSheet, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(frame.shell.shortcutSheet, "visible", false)
        }

        // A text field keeps every key: no tab changes, no list opens.
        function test_noKeyWhileATextFieldHasTheKeyboard_data() {
            return [
                { tag: "Ctrl+2", key: Qt.Key_2, modifiers: Qt.ControlModifier },
                { tag: "Ctrl+4", key: Qt.Key_4, modifiers: Qt.ControlModifier },
                { tag: "F1", key: Qt.Key_F1, modifiers: Qt.NoModifier }
            ]
        }
        function test_noKeyWhileATextFieldHasTheKeyboard(data) {
            const frame = shellFrame()
            frame.field.forceActiveFocus()
            verify(frame.field.activeFocus)
            keyClick(data.key, data.modifiers)
            wait(50)
            compare(Fixture.shell.branch, 0)
            verify(!sheetOpen(frame))
            verify(frame.field.activeFocus)
            // Away from the field the same key works.
            frame.shell.forceActiveFocus()
            keyClick(data.key, data.modifiers)
            tryVerify(() => Fixture.shell.branch !== 0 || sheetOpen(frame))
            frame.shell.shortcutSheet.close()
        }

        // A page of the service over the shell has the keyboard: the shell's keys rest.
        function test_noKeyWhileAWebPageIsShown() {
            Fixture.reach("ready")
            const frame = createTemporaryObject(framedPages, root)
            tryCompare(Fixture, "page", "shell")
            Fixture.push("/web?next=%2Frehber")
            tryCompare(Fixture, "page", "web")
            tryVerify(() => findChild(frame, "webPage") !== null)
            keyClick(Qt.Key_3, Qt.ControlModifier)
            keyClick(Qt.Key_F1)
            wait(50)
            compare(Fixture.shell.branch, 0)
            compare(WindowPopups.openCount(frame), 0)
            Fixture.pop()
            tryCompare(Fixture, "page", "shell")
        }
    }
}
