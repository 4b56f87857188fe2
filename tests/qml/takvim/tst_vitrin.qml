import QtQuick
import QtTest
import Quorvanel
import QuorvanelTest

// The showcase over the calendar's fixture: an empty showcase shelf and two library drafts.
Item {
    id: root
    width: 900
    height: 1000

    Component { id: showcase; VitrinScreen { anchors.fill: parent; planning: Fixture.planning } }

    SignalSpy { id: requested; signalName: "sheetRequested" }

    TestCase {
        name: "Vitrin"
        when: windowShown

        function init() {
            Fixture.restart()
            requested.target = Fixture.planning.details
            requested.clear()
        }

        function open() {
            const screen = createTemporaryObject(showcase, root)
            verify(screen)
            return screen
        }
        function control(screen, name) { return findChild(screen, name) }

        function test_emptyShelfThenLibrary() {
            const screen = open()
            compare(control(screen, "heading").text, "İçerikleriniz")
            compare(control(screen, "shelfButton").text, "Kütüphanem 2")
            verify(control(screen, "emptyCard").visible)
            compare(control(screen, "emptyText").text, "Henüz içerik yok.")
            verify(control(screen, "emptyAdd").visible)
            compare(control(screen, "countLine").text, "0 içerik")

            mouseClick(control(screen, "shelfButton"))
            compare(control(screen, "heading").text, "Kütüphanem")
            compare(control(screen, "countLine").text, "2 içerik")
            verify(!control(screen, "emptyCard").visible)
            tryCompare(control(screen, "ideas"), "count", 2)
        }

        function test_columnsFollowTheWidth_data() {
            return [{ tag: "639", width: 639, columns: 2 }, { tag: "640", width: 640, columns: 3 }]
        }
        function test_columnsFollowTheWidth(data) {
            const screen = open()
            screen.anchors.fill = undefined
            screen.width = data.width
            compare(screen.columns, data.columns)
        }

        function test_typeChips() {
            const screen = open()
            mouseClick(control(screen, "shelfButton"))
            mouseClick(control(screen, "tab_story"))
            compare(screen.vm.tab, "story")
            verify(control(screen, "tab_story").selected)
            compare(control(screen, "emptyText").text, "Henüz story içerik yok.")
            mouseClick(control(screen, "tab_all"))
            compare(control(screen, "countLine").text, "2 içerik")
            verify(!control(screen, "dayChip").visible)
            compare(control(screen, "filterButton").text, "Filtreler")
        }

        function test_keyboardOpensAnIdea() {
            const screen = open()
            mouseClick(control(screen, "shelfButton"))
            const grid = control(screen, "ideas")
            tryCompare(grid, "count", 2)
            tryVerify(() => grid.itemAtIndex(0) !== null)
            const face = findChild(grid.itemAtIndex(0), "tileFace")
            verify(face)
            face.forceActiveFocus(Qt.TabFocusReason)
            compare(grid.currentIndex, 0)
            keyClick(Qt.Key_Right)
            compare(grid.currentIndex, 1)
            verify(grid.currentItem.activeFocus)
            compare(requested.count, 0)
            keyClick(Qt.Key_Return)
            tryCompare(requested, "count", 1)
        }

        // Tab goes down the screen as drawn: the shelf switch, the type chips and the filters, then
        // the tiles row by row, also once a chip has taken tiles away and brought them back; the
        // arrows move on from a tile.
        function test_tabFollowsTheScreen() {
            const screen = open()
            mouseClick(control(screen, "shelfButton"))
            const grid = control(screen, "ideas")
            const header = ["shelfButton"].concat(screen.vm.tabs.map(tab => "tab_" + tab.value)).concat(["filterButton"])
            const walk = () => {
                tryCompare(grid, "count", 2)
                tryVerify(() => grid.itemAtIndex(1) !== null)
                waitForRendering(screen)
                const expected = header.concat(["idea " + grid.itemAtIndex(0).itemId, "idea " + grid.itemAtIndex(1).itemId])
                const visited = []
                root.forceActiveFocus()
                for (let i = 0; i < expected.length; ++i) {
                    keyClick(Qt.Key_Tab)
                    let item = screen.Window.window.activeFocusItem
                    while (item && item.objectName.length === 0) item = item.parent
                    visited.push(!item ? "" : item.objectName === "tileFace" ? "idea " + item.parent.parent.itemId
                                                                           : item.objectName)
                }
                compare(visited, expected)
            }
            walk()
            for (const tab of screen.vm.tabs) {
                mouseClick(control(screen, "tab_" + tab.value))
                mouseClick(control(screen, "tab_all"))
                walk()
            }
            keyClick(Qt.Key_Left)
            compare(grid.currentIndex, 0)
            verify(grid.currentItem.activeFocus)
        }

        function test_filterSheetAppliesItsDraft() {
            const screen = open()
            mouseClick(control(screen, "shelfButton"))
            mouseClick(control(screen, "filterButton"))
            const sheet = control(screen, "filterSheet")
            tryCompare(sheet, "opened", true)
            const clear = findChild(sheet.contentItem, "clearDraft")
            verify(!clear.enabled)
            findChild(sheet.contentItem, "choice_status_ready").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(clear.enabled)
            // Nothing changes on the shelf before the show button.
            compare(control(screen, "countLine").text, "2 içerik")
            const show = findChild(sheet.contentItem, "showIdeas")
            compare(show.text, "0 içeriği göster")
            show.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryCompare(sheet, "opened", false)
            compare(control(screen, "filterButton").text, "Filtreler 1")
            compare(control(screen, "emptyText").text, "Bu filtrelere uyan içerik yok.")
            verify(control(screen, "emptyClear").visible)
            control(screen, "emptyClear").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(control(screen, "countLine").text, "2 içerik")
        }

        // A choice rebuilds the groups; the choice made keeps the focus, whether it only changed the
        // draft or brought a new group.
        function test_aChoiceKeepsTheFocus_data() {
            return [
                { tag: "status", choice: "choice_status_ready", brings: "" },
                { tag: "platform brings its formats", choice: "choice_platform_instagram", brings: "choice_format_ig-app" },
            ]
        }
        function test_aChoiceKeepsTheFocus(data) {
            const screen = open()
            mouseClick(control(screen, "shelfButton"))
            mouseClick(control(screen, "filterButton"))
            const sheet = control(screen, "filterSheet")
            tryCompare(sheet, "opened", true)
            const before = findChild(sheet.contentItem, data.choice)
            before.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            const after = findChild(sheet.contentItem, data.choice)
            verify(after.checked)
            verify(after.activeFocus)
            verify(after.visualFocus)
            if (data.brings.length > 0)
                verify(findChild(sheet.contentItem, data.brings) !== null)
        }

        function tileOf(grid, itemId) {
            for (let i = 0; i < grid.count; ++i) {
                const tile = grid.itemAtIndex(i)
                if (tile && tile.itemId === itemId)
                    return tile
            }
            return null
        }

        // Opened for a day: the chip names it and counts as a filter; an idea already on that day is
        // marked, the others offer to be brought there, and one brought by keyboard is approved for it.
        function test_dayChipAndBring() {
            Fixture.fillShowcase()
            Fixture.openShowcaseFor("2026-03-04")
            const screen = open()
            const chip = control(screen, "dayChip")
            verify(chip.visible)
            verify(chip.text.endsWith(" için öneriler"))
            compare(control(screen, "filterButton").text, "Filtreler 1")
            compare(control(screen, "countLine").text, screen.vm.ideaCount + " içerik · 1 filtre açık")

            const grid = control(screen, "ideas")
            tryVerify(() => tileOf(grid, "v-latte") !== null && tileOf(grid, "v-brunch") !== null)
            const onTheDay = tileOf(grid, "v-latte")
            compare(findChild(onTheDay, "marker").text, "Bu günde")
            verify(findChild(onTheDay, "marker").visible)
            verify(!findChild(onTheDay, "bring_v-latte").visible)

            const bring = findChild(tileOf(grid, "v-brunch"), "bring_v-brunch")
            verify(bring.visible)
            compare(bring.text, screen.vm.bringWords)
            verify(bring.text.endsWith(" için ekle"))
            bring.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryVerify(() => { const t = tileOf(grid, "v-brunch"); return t && t.marker === "Bu günde" }, 5000)
            verify(tileOf(grid, "v-brunch").status.startsWith("Takvimde, "))

            // Removing the chip drops the day and its count.
            chip.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            verify(!chip.visible)
            compare(control(screen, "filterButton").text, "Filtreler")
            verify(!findChild(tileOf(grid, "v-brunch"), "bring_v-brunch").visible)
        }
    }
}
