import QtQuick
import QtTest
import Quorvanel
import QuorvanelTest

// The social tab over the calendar's fixture, as a screen reader meets it.
Item {
    id: root
    width: 900
    height: 800

    Component { id: social; SosyalScreen { anchors.fill: parent; planning: Fixture.planning } }

    TestCase {
        name: "Sosyal"
        when: windowShown

        function init() {
            Fixture.restart()
        }

        function within(item, ancestor) {
            for (let it = item; it; it = it.parent)
                if (it === ancestor) return true
            return false
        }

        function groupOf(screen) {
            const group = findChild(screen, "accountPreview")
            compare(group.Accessible.role, Accessible.Grouping)
            compare(group.Accessible.name, "Hesabınızın gelecekteki hali")
            return group
        }

        // One group holds the account's lines, its type buttons and its empty state.
        function test_previewGroupsItsEmptyState() {
            const screen = createTemporaryObject(social, root)
            const group = groupOf(screen)
            for (const name of ["accountName", "plannedLine", "type_post", "type_story", "emptyState", "emptyAdd"])
                verify(within(findChild(screen, name), group), name)
            verify(findChild(screen, "emptyState").visible)
        }

        // With planned posts the tiles are in the group too; the grid makes only the rows in view and
        // follows the page as it scrolls.
        function test_previewGroupsItsTiles() {
            Fixture.addSocialPosts(30)
            const screen = createTemporaryObject(social, root)
            const group = groupOf(screen)
            const grid = findChild(screen, "tiles")
            tryCompare(grid, "count", 30)
            verify(!findChild(screen, "emptyState").visible)
            let tile = null
            tryVerify(() => (tile = findChild(grid, "tile_social29")) !== null)
            verify(within(tile, group))
            verify(findChild(grid, "tile_social0") === null, "rows out of view are not made")

            const page = findChild(screen, "sosyalList")
            tryVerify(() => page.contentHeight > 2 * page.height)
            // Scrolled to the foot of the grid: its last row is made and drawn there.
            const area = findChild(screen, "tilesArea")
            page.contentY = area.topInPage + area.height - page.height
            tryVerify(() => findChild(grid, "tile_social0") !== null)
            const last = findChild(grid, "tile_social0")
            verify(within(last, group))
            // The last row is drawn where the page shows it.
            const inPage = last.mapToItem(page, 0, 0)
            verify(inPage.y >= 0 && inPage.y + last.height <= page.height + 1, inPage.y)
        }

        // The lines of the cards are read as text, by their own words.
        function test_linesAreReadable() {
            const screen = createTemporaryObject(social, root)
            for (const name of ["filmLine", "accountName", "workspaceName", "plannedLine", "emptyHeading",
                                "emptyLine", "notConnectedTitle", "notConnectedLine", "channelsLine",
                                "channelName", "channelLine"]) {
                const line = findChild(screen, name)
                compare(line.Accessible.role, Accessible.StaticText, name)
                compare(line.Accessible.name, line.text, name)
                verify(line.text.length > 0, name)
            }
        }
    }
}
