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

    TestCase {
        name: "Vitrin"
        when: windowShown

        function init() { Fixture.restart() }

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
    }
}
