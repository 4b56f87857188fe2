import QtQuick
import QtTest
import Quorvanel
import QuorvanelTest

// "Bağlı hesaplar" over the calendar's fixture, as the keyboard and a screen reader meet it.
Item {
    id: root
    width: 900
    height: 1000

    property int backs: 0
    Component {
        id: accounts
        HesaplarScreen { anchors.fill: parent; model: Fixture.planning.connections; back: () => ++root.backs }
    }

    TestCase {
        name: "Hesaplar"
        when: windowShown

        function init() {
            Fixture.restart()
            root.backs = 0
        }

        // The page has the keyboard as it opens; Escape goes back as the arrow does.
        function test_escapeGoesBack() {
            const screen = createTemporaryObject(accounts, root)
            tryVerify(() => findChild(screen, "accountsBack").activeFocus)
            keyClick(Qt.Key_Escape)
            compare(root.backs, 1)
        }

        // Each card's state, what it does and what it needs are read as text, by their own words.
        function test_cardLinesAreReadable() {
            const screen = createTemporaryObject(accounts, root)
            const ids = screen.model.ids
            verify(ids.length > 0)
            const intro = findChild(screen, "accountsIntro")
            compare(intro.Accessible.role, Accessible.StaticText)
            compare(intro.Accessible.name, intro.text)
            for (const id of ids) {
                const card = findChild(screen, "account_" + id)
                for (const line of ["status", "does", "needs"]) {
                    const text = findChild(card, line)
                    compare(text.Accessible.role, Accessible.StaticText, id + " " + line)
                    compare(text.Accessible.name, text.text, id + " " + line)
                    verify(text.text.length > 0, id + " " + line)
                }
            }
        }
    }
}
