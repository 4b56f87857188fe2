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
