import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Quorvanel
import QuorvanelTest

Item {
    id: root
    width: 900
    height: 1400

    Component { id: home; HomeScreen { anchors.fill: parent; planning: Fixture.planning } }
    // Shorter than the banner, the card and the week together.
    Component { id: shortHome; HomeScreen { width: 900; height: 640; planning: Fixture.planning } }

    TestCase {
        name: "Home"
        when: windowShown

        // Tuesday 3 March holds "morning", a reel waiting for approval.
        function rowOf(id) {
            Fixture.restart()
            const screen = createTemporaryObject(home, root)
            screen.vm.pickDay("2026-03-03")
            let row = null
            tryVerify(() => (row = findChild(screen, "row_" + id)) !== null)
            waitForRendering(row)
            return row
        }

        function swipe(row, distance) {
            const face = findChild(row, "face")
            const y = row.height / 2
            const from = row.width - 20
            mousePress(row, from, y)
            for (let moved = 10; moved <= distance; moved += 10)
                mouseMove(row, from - moved, y)
            compare(face.x, -distance)
            mouseRelease(row, from - distance, y)
            return face
        }

        function test_swipeRelease_data() {
            return [
                { tag: "released at 100 closes", distance: 100, rest: 0 },
                { tag: "released at 110 opens", distance: 110, rest: -208 },
            ]
        }
        function test_swipeRelease(data) {
            const row = rowOf("morning")
            const face = swipe(row, data.distance)
            tryCompare(face, "x", data.rest)
            compare(findChild(row, "rowApprove").visible, true)
        }

        function test_dragStopsAtTheLimits() {
            const row = rowOf("morning")
            const face = findChild(row, "face")
            mousePress(row, 100, 30)
            for (let x = 110; x <= 300; x += 20)
                mouseMove(row, x, 30)
            compare(face.x, 0)
            for (let x = 300; x >= -300; x -= 20)
                mouseMove(row, x, 30)
            compare(face.x, -208)
            mouseRelease(row, -300, 30)
            tryCompare(face, "x", -208)
            // A tap on the open row closes it instead of opening the detail.
            mouseClick(row, 40, 30)
            tryCompare(face, "x", 0)
        }

        function test_approvedRowDoesNotSlide() {
            const row = rowOf("approved")
            const face = findChild(row, "face")
            mousePress(row, 400, 30)
            for (let x = 390; x >= 200; x -= 10)
                mouseMove(row, x, 30)
            mouseRelease(row, 200, 30)
            compare(face.x, 0)
        }

        // The card proposes "propA" then "propB" for Monday's 12:00 post slot.
        function cardWithProposals() {
            Fixture.restart()
            Fixture.addProposals()
            const screen = createTemporaryObject(home, root)
            tryCompare(screen.vm, "cardItemId", "propA")
            screen.list.forceActiveFocus()
            return screen
        }

        function test_enterApprovesAndTheChangeShortcutCycles() {
            const screen = cardWithProposals()
            const change = findChild(screen, "change")
            verify(change.ToolTip.text.indexOf(screen.vm.texts.changeShortcut) >= 0)
            keyClick(Qt.Key_D, Qt.ControlModifier)
            compare(screen.vm.cardItemId, "propB")
            compare(findChild(screen, "optionsLine").text, "Bu saat için 2 öneri · 2. gösteriliyor")
            keyClick(Qt.Key_D, Qt.ControlModifier)
            compare(screen.vm.cardItemId, "propA")

            keyClick(Qt.Key_Return)
            tryVerify(() => Fixture.requestsTo("/items/propA/approve") === 1)
            tryCompare(findChild(screen, "countdown"), "visible", true)
            verify(findChild(screen, "tb-propA") !== null)
            // Enter on an approved card approves nothing more.
            keyClick(Qt.Key_Return)
            wait(50)
            compare(Fixture.requestsTo("/items/propA/approve"), 1)
        }

        // Each approved item gets a control of its own: a question opened for one is not open for
        // the next.
        function test_takeBackKeyedByItem() {
            const screen = cardWithProposals()
            keyClick(Qt.Key_Return)
            let control = null
            tryVerify(() => (control = findChild(screen, "tb-propA")) !== null)
            mouseClick(findChild(control, "takeBack"))
            verify(control.asking)
            mouseClick(findChild(control, "confirm"))
            tryVerify(() => Fixture.requestsTo("/items/propA/unapprove") === 1)
            tryCompare(screen.vm, "offered", true)
            compare(findChild(screen, "tb-propA"), null)

            keyClick(Qt.Key_D, Qt.ControlModifier)
            compare(screen.vm.cardItemId, "propB")
            keyClick(Qt.Key_Return)
            let next = null
            tryVerify(() => (next = findChild(screen, "tb-propB")) !== null)
            verify(!next.asking)
            compare(findChild(next, "takeBack").visible, true)
        }

        // Approving on the card replaces its approve button with the take-back control, which takes
        // the keyboard focus, whether the button or the screen's Return approved.
        function test_approvingHandsTheFocusToTakeBack_data() {
            return [{ tag: "approve button", button: true }, { tag: "Return on the screen", button: false }]
        }
        function test_approvingHandsTheFocusToTakeBack(data) {
            const screen = cardWithProposals()
            if (data.button)
                findChild(screen, "approveHere").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            let control = null
            tryVerify(() => (control = findChild(screen, "tb-propA")) !== null)
            const takeBack = findChild(control, "takeBack")
            tryVerify(() => takeBack.activeFocus)
            keyClick(Qt.Key_Return)
            verify(control.asking)
        }

        // The name a screen reader gives the nearest accessible item at or under `item`.
        function accessibleName(item) {
            if (item.Accessible.name.length > 0) return item.Accessible.name
            for (let i = 0; i < item.children.length; ++i) {
                const name = accessibleName(item.children[i])
                if (name.length > 0) return name
            }
            return ""
        }

        // A speech-input user says what they see: the name holds the visible label.
        function test_changeIsNamedByItsLabel() {
            const screen = cardWithProposals()
            const change = findChild(screen, "change")
            compare(change.text, "Değiştir")
            verify(accessibleName(change).startsWith("Değiştir"), accessibleName(change))
            verify(accessibleName(change).indexOf(screen.vm.texts.changeShortcut) >= 0)
        }

        function within(item, ancestor) {
            for (let it = item; it; it = it.parent)
                if (it === ancestor) return true
            return false
        }
        function namedAncestor(item) {
            let it = item
            while (it && it.objectName.length === 0) it = it.parent
            return it ? it.objectName : ""
        }
        // The controls Tab visits from the top of the screen, by name, until it leaves the screen.
        function tabOrder(screen) {
            const names = []
            let item = screen
            for (let i = 0; i < 60; ++i) {
                item = item.nextItemInFocusChain(true)
                if (!item || !within(item, screen)) break
                const name = namedAncestor(item)
                if (names.indexOf(name) >= 0) break
                names.push(name)
            }
            return names
        }

        // Shown after the sign-in or the consent, with the control that had the keyboard gone, the
        // screen takes it on its first control, also when today's list holds rows (the first of them
        // is no place to start, out of sight below the card).
        function test_theFocusLandsOnTheFirstControl_data() {
            return [{ tag: "nothing today", rowToday: false }, { tag: "a row today", rowToday: true }]
        }
        function test_theFocusLandsOnTheFirstControl(data) {
            const screen = cardWithProposals()
            if (data.rowToday) {
                Fixture.addTaggedItem()
                tryVerify(() => findChild(screen, "row_tagged") !== null)
            }
            root.forceActiveFocus()
            Elements.landFocusAfterNextFrame(screen)
            tryVerify(() => findChild(screen, "igBanner").activeFocus)
            verify(findChild(screen, "igBanner").visualFocus)
        }

        // Tab goes down the page as it is drawn: the banner, the card, the week, the day's rows, then
        // the day's "İçerik ekle".
        function test_tabFollowsThePage() {
            const screen = cardWithProposals()
            screen.vm.pickDay("2026-03-03")
            tryVerify(() => findChild(screen, "row_evening") !== null)
            waitForRendering(screen)
            const week = []
            for (let d = 2; d <= 8; ++d) week.push("tile_2026-03-0" + d)
            const list = findChild(screen, "homeList")
            const found = []
            for (let i = 0; i < list.contentItem.children.length; ++i) {
                const c = list.contentItem.children[i]
                if (c.objectName.startsWith("row_") && c.visible) found.push(c)
            }
            const rows = []
            for (const row of found.sort((a, b) => a.y - b.y)) {
                rows.push(row.objectName)
                // A waiting row's actions under its face come right after it.
                if (!findChild(row, "rowActions").visible) continue
                for (const action of ["rowApprove", "rowUnplan"])
                    if (findChild(row, action).visible) rows.push(action)
            }
            compare(found.length, 3)
            compare(tabOrder(screen), ["igBanner", "cardPreview", "approveHere", "change"]
                                      .concat(week).concat(rows).concat(["dayAdd"]))
        }

        // A window too short for the header: the picked day's rows start below the fold. Tab from the
        // last day of the week reaches each row in the order drawn, each scrolled into view, then the
        // day's "İçerik ekle".
        function test_tabReachesEveryRowBelowTheFold() {
            Fixture.restart()
            Fixture.addProposals()
            const screen = createTemporaryObject(shortHome, root, { height: 420 })
            const list = findChild(screen, "homeList")
            screen.vm.pickDay("2026-03-03")
            tryVerify(() => list.headerItem !== null)
            waitForRendering(screen)
            compare(list.contentY, list.originY)
            findChild(screen, "tile_2026-03-08").forceActiveFocus(Qt.TabFocusReason)
            const rows = []
            let name = ""
            for (let i = 0; i < 12 && name !== "dayAdd"; ++i) {
                keyClick(Qt.Key_Tab)
                const focused = screen.Window.window.activeFocusItem
                name = namedAncestor(focused)
                if (!name.startsWith("row_")) continue
                rows.push(name)
                const row = findChild(screen, name)
                const top = row.mapToItem(list, 0, 0).y
                verify(top >= 0 && top + row.height <= list.height, name + " at " + top)
            }
            compare(rows, ["row_morning", "row_approved", "row_evening"])
            compare(name, "dayAdd")
        }

        // The list opens at its top, the card's day and headline in view, also in a window too short
        // for the banner, the card and the week together, and when the day's rows come after it.
        function test_listOpensAtItsTop_data() {
            return [{ tag: "rows at once", day: "2026-03-03", later: "" },
                    { tag: "rows later", day: "2026-03-02", later: "2026-03-03" }]
        }
        function test_listOpensAtItsTop(data) {
            Fixture.restart()
            Fixture.addProposals()
            Fixture.planning.home.pickDay(data.day)
            const screen = createTemporaryObject(shortHome, root)
            const list = findChild(screen, "homeList")
            tryVerify(() => list.headerItem !== null)
            waitForRendering(screen)
            compare(list.contentY, list.originY)
            if (data.later.length > 0) {
                screen.vm.pickDay(data.later)
                waitForRendering(screen)
                compare(list.contentY, list.originY)
            }
        }

        // The day list's header is a heading, and picking a day is announced.
        function test_pickingADayIsAnnounced() {
            const screen = cardWithProposals()
            const title = findChild(screen, "dayTitle")
            compare(title.Accessible.role, Accessible.Heading)
            screen.vm.pickDay("2026-03-03")
            const live = findChild(screen, "dayAnnouncer")
            compare(live.Accessible.role, Accessible.AlertMessage)
            compare(live.Accessible.name, screen.vm.dayLabel)
            compare(title.Accessible.name, screen.vm.dayLabel)
            verify(screen.vm.dayLabel.indexOf("onaylı") > 0, screen.vm.dayLabel)
        }

        function test_weekTilesFollowTheTextSize_data() {
            return [
                { tag: "smaller than standard", scale: 0.8, height: 92 },
                { tag: "standard", scale: 1, height: 92 },
                { tag: "half as large again", scale: 1.5, height: 138 },
                { tag: "beyond twice", scale: 3, height: 184 },
            ]
        }
        // The system's text size, as the platform reports it.
        function test_weekTilesFollowTheTextSize(data) {
            Fixture.restart()
            Fixture.setTextScale(data.scale)
            const screen = createTemporaryObject(home, root)
            compare(findChild(screen, "weekTiles").height, data.height)
            Fixture.setTextScale(1)
        }

        function test_rowKeys_data() {
            return [
                { tag: "Enter approves", key: Qt.Key_Return, path: "/items/morning/approve" },
                { tag: "Delete takes it off the plan", key: Qt.Key_Delete, path: "/items/morning/unplan" },
            ]
        }
        function test_rowKeys(data) {
            const row = rowOf("morning")
            row.forceActiveFocus()
            keyClick(data.key)
            tryVerify(() => Fixture.requestsTo(data.path) === 1)
        }
    }
}
