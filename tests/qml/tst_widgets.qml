import QtQuick
import QtTest
import Quorvanel
import QuorvanelTest

Item {
    id: root
    width: 800
    height: 600

    Component { id: primaryButton; PrimaryButton { text: "Kaydet" } }
    Component { id: approveButton; ApproveButton { text: "Onayla" } }
    Component { id: loadingState; LoadingState { text: "Plan yükleniyor" } }
    Component {
        id: buttonRow
        Row {
            property alias first: first
            property alias second: second
            spacing: 8
            PrimaryButton { id: first; text: "Kaydet"; action: function() {} }
            OutlinedButton { id: second; text: "Vazgeç"; action: function() {} }
        }
    }
    Component {
        id: fullBleedGlass
        Item {
            width: 300; height: 200
            property alias panel: panel
            Rectangle { id: art; anchors.fill: parent; color: "#3C79D1" }
            GlassPanel {
                id: panel; backdrop: art; x: 40; y: 40; width: 200; height: 100; padding: 0
                Rectangle { width: parent.width; height: 30; color: "#E8700D" }
            }
        }
    }
    Component { id: errorState; ErrorState { width: 400; height: 300; failureCode: "network" } }
    Component { id: formatBadge; FormatBadge { plan: Fixture.plan } }
    Component { id: itemBadges; ItemBadges { plan: Fixture.plan } }
    Component { id: takeBack; TakeBack { warning: "Gönderi plandan çıkar."; confirm: function() {} } }
    Component {
        id: glassStage
        Item {
            width: 300; height: 200
            property alias panel: panel
            Rectangle { id: art; anchors.fill: parent; color: "#3C79D1" }
            GlassPanel { id: panel; backdrop: art; x: 40; y: 40; width: 200; height: 100 }
        }
    }
    Component {
        id: toastHost
        ToastHost {
            width: 800; height: 600
            toast: Fixture.toast
            timer: Fixture.timer
            Rectangle { anchors.fill: parent; color: "#3C79D1" }
        }
    }

    TestCase {
        name: "SharedElements"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name) return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findNamed(item.children[i], name)
                if (found) return found
            }
            return null
        }

        function cleanup() {
            Fixture.setReducedMotion(false)
            Fixture.clearToast()
            Fixture.resetActionRuns()
        }

        function test_buttonsWithoutActionAreDisabled() {
            for (const component of [primaryButton, approveButton]) {
                const button = createTemporaryObject(component, root)
                verify(!button.enabled)
                compare(button.background.color, Theme.at.backgroundMuted)
                let runs = 0
                button.action = function() { ++runs }
                verify(button.enabled)
                mouseClick(button)
                compare(runs, 1)
            }
        }

        // The spinner alone while animated, the text when motion is reduced; announced as
        // "Yükleniyor" either way, whatever the text.
        function test_loadingState() {
            const state = createTemporaryObject(loadingState, root)
            const spinner = findNamed(state, "spinner")
            const label = findNamed(state, "label")
            verify(spinner.visible)
            verify(!label.visible)
            verify(state.turning)
            state.visible = false
            verify(!state.turning)
            state.visible = true
            verify(state.turning)
            compare(state.Accessible.role, Accessible.AlertMessage)
            compare(state.Accessible.name, "Yükleniyor")
            Fixture.setReducedMotion(true)
            verify(!spinner.visible)
            verify(label.visible)
            verify(!state.turning)
            compare(label.text, "Plan yükleniyor…")
            compare(state.Accessible.name, "Yükleniyor")
            state.text = ""
            compare(state.Accessible.name, "Yükleniyor")
        }

        function test_returnAndEnterPressTheFocusedButton_data() {
            return [{ tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter }]
        }
        function test_returnAndEnterPressTheFocusedButton(data) {
            let runs = 0
            const button = createTemporaryObject(primaryButton, root, { action: function() { ++runs } })
            button.forceActiveFocus()
            keyClick(data.key)
            compare(runs, 1)
        }

        // The ring shows on the control the keyboard moved to, never on one focused by a click.
        function test_focusRingFromTheKeyboardOnly() {
            const row = createTemporaryObject(buttonRow, root)
            const firstRing = findNamed(row.first, "focusRing")
            const secondRing = findNamed(row.second, "focusRing")
            row.first.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(row.second.activeFocus)
            verify(secondRing.visible)
            verify(!firstRing.visible)
            mouseClick(row.first)
            verify(row.first.activeFocus)
            verify(!firstRing.visible)
            verify(!secondRing.visible)
        }

        function test_errorStateShowsTheFailureTextAndRetries() {
            const state = createTemporaryObject(errorState, root)
            const message = findNamed(state, "message")
            compare(message.text, Elements.errorText("network"))
            verify(message.text.length > 0)
            const retry = findNamed(state, "retry")
            compare(retry.text, "Yeniden dene")
            verify(!retry.enabled)
            let runs = 0
            state.retry = function() { ++runs }
            mouseClick(retry)
            compare(runs, 1)
        }

        function test_formatBadge() {
            const known = createTemporaryObject(formatBadge, root, { item: Fixture.item("a", "post", "ig-post") })
            verify(known.visible)
            compare(findNamed(known, "label").text, "Instagram · Gönderi")
            const unknown = createTemporaryObject(formatBadge, root, { item: Fixture.item("b", "post", "") })
            verify(!unknown.visible)
            compare(unknown.implicitWidth, 0)
        }

        function test_itemBadges() {
            const waiting = createTemporaryObject(itemBadges, root, { item: Fixture.item("a", "story", "ig-story", false, "draft") })
            compare(findNamed(waiting, "type").text, "Story")
            compare(findNamed(waiting, "status").text, "Taslak")
            verify(!findNamed(waiting, "approved").visible)
            const approved = createTemporaryObject(itemBadges, root, { item: Fixture.item("b", "reel", "ig-reel", true) })
            compare(findNamed(approved, "type").text, "Reels")
            verify(findNamed(approved, "approved").visible)
            compare(findNamed(approved, "approved").text, "Onaylandı")
            verify(!findNamed(approved, "status").visible)
        }

        function test_takeBackMovesFocusAndKeepsItsHeight() {
            let asked = []
            const control = createTemporaryObject(takeBack, root, { askingCallback: function(v) { asked.push(v) } })
            const height = control.height
            const warning = findNamed(control, "warning")
            compare(warning.opacity, 0)
            mouseClick(findNamed(control, "takeBack"))
            verify(control.asking)
            const confirm = findNamed(control, "confirm")
            tryVerify(function() { return confirm.activeFocus }, 1000)
            compare(warning.opacity, 1)
            compare(control.height, height)
            mouseClick(findNamed(control, "cancel"))
            verify(!control.asking)
            compare(warning.opacity, 0)
            compare(control.height, height)
            compare(asked, [true, false])
        }

        function test_glassDropsBlurInHighContrast() {
            const stage = createTemporaryObject(glassStage, root)
            verify(stage.panel.blurring)
            Fixture.setHighContrast(true)
            verify(!stage.panel.blurring)
            Fixture.setHighContrast(false)
            verify(stage.panel.blurring)
            stage.panel.blur = false
            verify(!stage.panel.blurring)
        }

        // Content that reaches the edge is drawn through the rounded cut; padded content keeps the
        // plain clip and no offscreen pass.
        function test_glassCutsContentToItsCorners() {
            const stage = createTemporaryObject(fullBleedGlass, root)
            const content = findNamed(stage.panel, "glassContent")
            verify(content.layer.enabled)
            verify(content.layer.effect !== null)
            stage.panel.padding = 16
            verify(!content.layer.enabled)
            verify(content.clip)
            stage.panel.padding = 0
            stage.panel.clipCorners = false
            verify(!content.layer.enabled)
        }

        function test_toastTimingAndAction() {
            const host = createTemporaryObject(toastHost, root)
            const panel = findNamed(host, "toastPanel")
            verify(!panel.visible)
            Fixture.showToast("Birinci")
            verify(panel.visible)
            compare(findNamed(host, "toastMessage").text, "Birinci")
            verify(!findNamed(host, "toastAction").visible)
            Fixture.advance(5000)
            Fixture.showToast("İkinci", true, "Geri al")
            Fixture.advance(6999)
            verify(panel.visible)
            compare(findNamed(host, "toastMessage").text, "İkinci")
            const action = findNamed(host, "toastAction")
            verify(action.visible)
            compare(action.text, "Geri al")
            waitForRendering(host)
            mouseClick(action)
            compare(Fixture.actionRuns, 1)
            verify(!Fixture.toastSet)
            verify(!panel.visible)

            Fixture.showToast("Etiketsiz", true, "")
            const unlabelled = findNamed(host, "toastAction")
            verify(unlabelled.visible)
            compare(unlabelled.text, "")
            waitForRendering(host)
            mouseClick(unlabelled)
            compare(Fixture.actionRuns, 2)

            Fixture.showToast("Süre")
            Fixture.advance(7000)
            verify(!panel.visible)
        }
    }
}
