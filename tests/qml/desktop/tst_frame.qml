import QtQuick
import QtTest
import QtQuick.Templates as T
import Quorvanel
import QuorvanelTest

Item {
    id: root
    width: 1300
    height: 820

    Component {
        id: framedShell
        DesktopFrame {
            height: 800
            model: Fixture.frame
            DesktopShell { anchors.fill: parent; model: Fixture.shell }
        }
    }

    Component {
        id: framedPages
        DesktopFrame {
            height: 800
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
            SheetHost { planning: Fixture.planning }
        }
    }

    TestCase {
        name: "DesktopFrame"
        when: windowShown

        function cleanup() {
            Fixture.setDark(false)
        }

        function frameOf(width) {
            const frame = createTemporaryObject(framedShell, root, { width: width })
            tryCompare(frame.model, "path", "/")
            return frame
        }

        function test_railByWidth_data() {
            return [
                { tag: "1103 is compact", width: 1103, rail: 96, wide: false },
                { tag: "1104 is extended", width: 1104, rail: 288, wide: true }
            ]
        }
        function test_railByWidth(data) {
            Fixture.reach("ready")
            const frame = frameOf(data.width)
            compare(findChild(frame, "rail").width, data.rail)
            // Labels beside the icons when wide, under them otherwise.
            const label = findChild(findChild(frame, "tab0"), "tabLabel")
            compare(label.horizontalAlignment, data.wide ? Text.AlignLeft : Text.AlignHCenter)
            compare(findChild(frame, "accountText").visible, data.wide)
        }

        function test_tabsDisabledUntilReady_data() {
            return [
                { tag: "consent", state: "consent", enabled: false },
                { tag: "onboarding", state: "onboarding", enabled: false },
                { tag: "ready", state: "ready", enabled: true }
            ]
        }
        function test_tabsDisabledUntilReady(data) {
            Fixture.reach(data.state)
            const frame = frameOf(1280)
            for (let i = 0; i < 4; ++i) {
                const tab = findChild(frame, "tab" + i)
                verify(tab.visible)
                compare(tab.enabled, data.enabled)
            }
        }

        function test_maximizeCaptionFollowsWindowEvents() {
            Fixture.reach("ready")
            const frame = frameOf(1280)
            const button = findChild(frame, "maximizeButton")
            const strip = findChild(frame, "topResizeStrip")
            compare(button.label, "Ekranı kapla")
            verify(strip.visible)
            compare(strip.width, 1280 - 132)

            mouseClick(button)
            compare(Fixture.lastWindowCall, "maximize")
            compare(button.label, "Ekranı kapla") // not before the window got there
            Fixture.raiseMaximized()
            compare(button.label, "Önceki boyuta getir")
            verify(!strip.visible)

            mouseDoubleClickSequence(findChild(frame, "titleArea"))
            compare(Fixture.lastWindowCall, "unmaximize")
            compare(button.label, "Önceki boyuta getir")
            Fixture.raiseUnmaximized()
            compare(button.label, "Ekranı kapla")
            verify(strip.visible)
        }

        function test_accountButtonWithoutName() {
            Fixture.reach("signedOut")
            const frame = createTemporaryObject(framedShell, root, { width: 1280 })
            const button = findChild(frame, "accountButton")
            compare(button.Accessible.name, "Hesap menüsü")
            compare(findChild(frame, "accountText").text, "Hesap")
        }

        function test_captionGlyphsInTheTitleText_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_captionGlyphsInTheTitleText(data) {
            Fixture.reach("ready")
            Fixture.setDark(data.dark)
            tryVerify(() => !Theme.fading)
            const frame = frameOf(1280)
            const title = findChild(frame, "titleText")
            compare(title.color, data.dark ? Theme.at.nightInk : Theme.at.ink)
            for (const name of ["minimizeButton", "maximizeButton", "closeButton"])
                compare(findChild(findChild(frame, name), "captionGlyph").color, title.color)
        }

        // Top left to bottom right through sea1, backgroundMuted and background; the night on top in
        // the dark theme.
        function test_backdrop() {
            Fixture.reach("ready")
            const frame = frameOf(1280)
            const wash = findChild(frame, "dayWash")
            compare([wash.x1, wash.y1, wash.x2, wash.y2], [0, 0, frame.width, frame.height])
            compare(wash.stops.length, 3)
            const colors = [Theme.at.sea1, Theme.at.backgroundMuted, Theme.at.background]
            for (let i = 0; i < 3; ++i) {
                compare(wash.stops[i].position, i / 2)
                compare(wash.stops[i].color, colors[i])
            }
            const night = findChild(frame, "nightBackdrop")
            verify(!night.visible)
            Fixture.setDark(true)
            tryCompare(night, "opacity", 1)
            verify(night.visible)
        }

        function test_selectedTabFilledOthersInOutline() {
            Fixture.reach("ready")
            const frame = frameOf(1280)
            // The outlined font is built in, so every tab has its outline form.
            compare(Theme.outlineIconFamily, "Material Icons Outlined")
            for (let i = 1; i < 4; ++i)
                compare(findChild(findChild(frame, "tab" + i), "tabIcon").font.family, "Material Icons Outlined")
            const calendar = Fixture.shell.destinations[1]
            const icon = findChild(findChild(frame, "tab1"), "tabIcon")
            compare(icon.text, calendar.outlineIcon)
            compare(findChild(findChild(frame, "tab0"), "tabIcon").font.family, "Material Icons")
            mouseClick(findChild(frame, "tab1"))
            tryCompare(icon, "text", calendar.icon)
            compare(icon.font.family, "Material Icons")
        }

        // Escape closes the menu however it was opened. Opened from the keyboard, the menu takes the
        // focus with its ring, and Escape hands it back to the account button, ring and all.
        function test_escapeClosesTheAccountMenu() {
            Fixture.reach("ready")
            const frame = frameOf(1280)
            const button = findChild(frame, "accountButton")
            const dialog = findChild(button, "accountMenuDialog")
            mouseClick(button)
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)

            findChild(frame, "tab3").forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(button.visualFocus)
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "opened", true)
            const first = findChild(dialog.contentItem, "menuEntry0")
            verify(first.activeFocus)
            verify(findChild(first, "focusRing").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            verify(button.activeFocus)
            verify(button.visualFocus)
            compare(Fixture.path, "/")
        }

        function within(item, ancestor) {
            for (let it = item; it; it = it.parent)
                if (it === ancestor) return true
            return false
        }

        // The control that had the keyboard goes with what the panel showed (the sign-in page, the
        // consent notice, here the error state's retry): the tab now shown has the keyboard at once,
        // so Return and Tab work without a click first.
        function test_focusLandsOnTheShownScreen() {
            Fixture.reach("bootFailed")
            const frame = frameOf(1280)
            let retry = null
            tryVerify(() => (retry = findChild(frame, "retry")) !== null)
            retry.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            let page = null
            tryVerify(() => (page = findChild(frame, "branchPage0")) !== null && page.visible, 5000)
            tryVerify(() => within(frame.Window.activeFocusItem, page), 5000)
        }

        function test_accountMenu() {
            Fixture.reach("ready")
            const frame = frameOf(1280)
            const button = findChild(frame, "accountButton")
            compare(button.Accessible.name, "Kahve Durağı, hesap menüsü")
            mouseClick(button)
            const dialog = findChild(button, "accountMenuDialog")
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "menuName").text, "Kahve Durağı")
            compare(findChild(dialog.contentItem, "menuUserName").text, "Ayşe Demir")
            const entry = findChild(dialog.contentItem, "menuEntry0")
            compare(entry.Accessible.name, "Bağlı hesaplar")
            mouseClick(entry)
            tryCompare(dialog, "visible", false)
            compare(Fixture.path, "/hesaplar")
        }

        // "Düzenle" in the detail sheet: the studio page comes over everything, no sheet is left open
        // over it, and it has the keyboard.
        function test_studioComesOverTheSheets() {
            Fixture.reach("ready")
            const frame = createTemporaryObject(framedPages, root, { width: 1280 })
            tryCompare(Fixture, "page", "shell")
            Fixture.planning.details.showDetail("draft1")
            tryVerify(() => findChild(T.Overlay.overlay, "edit") !== null)
            compare(WindowPopups.openCount(frame), 1)
            mouseClick(findChild(T.Overlay.overlay, "edit"))
            tryCompare(Fixture, "page", "web")
            const page = findChild(frame, "webPage")
            verify(page)
            compare(Fixture.screensMade, 1)
            compare(WindowPopups.openCount(frame), 0)
            tryVerify(() => page.activeFocus)
        }

        // Every page pushed is a screen of its own, and each one closes.
        function test_aPagePushedOverAPageCloses() {
            Fixture.reach("ready")
            const frame = createTemporaryObject(framedPages, root, { width: 1280 })
            tryCompare(Fixture, "page", "shell")
            Fixture.push("/web?next=%2Frehber")
            Fixture.push("/web?next=%2Fsosyal%3Ffilm%3D1")
            for (let i = 0; i < 2; ++i) {
                compare(Fixture.page, "web")
                let close = null
                tryVerify(() => (close = findChild(findChild(frame, "pageLayer"), "closeButton")) !== null)
                mouseClick(close)
                tryVerify(() => Fixture.page !== "web" || findChild(findChild(frame, "pageLayer"), "closeButton") !== close)
            }
            tryCompare(Fixture, "page", "shell")
            verify(Fixture.shellAlive)
        }

        // The close caption's glyph on its red hover takes the readable ink: near-black on the dark
        // theme's light red, white on the light theme's deep red.
        function test_closeCaptionInkOnItsRed_data() {
            return [{ tag: "light", dark: false, ink: "#ffffff" }, { tag: "dark", dark: true, ink: "#111214" }]
        }
        function test_closeCaptionInkOnItsRed(data) {
            Fixture.reach("ready")
            Fixture.setDark(data.dark)
            tryVerify(() => !Theme.fading)
            const frame = frameOf(1280)
            const close = findChild(frame, "closeButton")
            mouseMove(close)
            tryVerify(() => close.hovered)
            verify(Qt.colorEqual(close.background.color, Theme.at.danger))
            verify(Qt.colorEqual(findChild(close, "captionGlyph").color, data.ink))
            mouseMove(frame, 600, 400)
            tryVerify(() => !close.hovered)
        }

        // Each edge and corner of the window starts its own resize, the top ones included.
        function test_resizeFromEveryEdge_data() {
            return [
                { tag: "top left", x: 1, y: 1, edges: Qt.TopEdge | Qt.LeftEdge },
                { tag: "top", x: 600, y: 1, edges: Qt.TopEdge },
                { tag: "top right", x: -2, y: 1, edges: Qt.TopEdge | Qt.RightEdge },
                { tag: "left beside the title", x: 1, y: 22, edges: Qt.LeftEdge },
                { tag: "left", x: 1, y: 400, edges: Qt.LeftEdge },
                { tag: "right beside the caption buttons", x: -2, y: 22, edges: Qt.RightEdge },
                { tag: "right", x: -2, y: 400, edges: Qt.RightEdge },
                { tag: "bottom", x: 600, y: -2, edges: Qt.BottomEdge },
                { tag: "bottom left", x: 1, y: -2, edges: Qt.BottomEdge | Qt.LeftEdge },
                { tag: "bottom right", x: -2, y: -2, edges: Qt.BottomEdge | Qt.RightEdge }
            ]
        }
        function test_resizeFromEveryEdge(data) {
            Fixture.reach("ready")
            const frame = frameOf(1280)
            const x = data.x < 0 ? frame.width + data.x : data.x
            const y = data.y < 0 ? frame.height + data.y : data.y
            mousePress(frame, x, y)
            mouseRelease(frame, x, y)
            compare(Fixture.lastWindowCall, "resize " + data.edges)
        }

        // A sheet taller than the window keeps below the title bar, and the caption buttons and the
        // resize edges work while it is open (it stays open). It is named by its title.
        function test_chromeWorksOverASheet() {
            Fixture.reach("ready")
            const frame = createTemporaryObject(framedPages, root, { width: 1280 })
            tryCompare(Fixture, "page", "shell")
            const window = root.Window.window
            const height = window.height
            window.height = 420
            try {
                tryCompare(T.Overlay.overlay, "height", 420)
                Fixture.planning.details.showDetail("draft1")
                let scroll = null
                tryVerify(() => (scroll = findChild(T.Overlay.overlay, "sheetScroll")) !== null)
                tryVerify(() => scroll.height > 0)
                verify(findChild(scroll, "detailTitle").text.length > 0)
                compare(scroll.Accessible.name, findChild(scroll, "detailTitle").text)
                compare(scroll.mapToItem(null, 0, 0).y, 44)
                compare(scroll.mapToItem(null, 0, 0).y + scroll.height, window.height)

                mouseClick(findChild(frame, "minimizeButton"))
                compare(Fixture.lastWindowCall, "minimize")
                mousePress(frame, 1, 200)
                mouseRelease(frame, 1, 200)
                compare(Fixture.lastWindowCall, "resize " + Qt.LeftEdge)
                verify(scroll.visible)
                compare(findChild(T.Overlay.overlay, "sheetScroll"), scroll)
                keyClick(Qt.Key_Escape)
                tryVerify(() => findChild(T.Overlay.overlay, "sheetScroll") === null)
            } finally {
                window.height = height
            }
        }

        // The branches outlive tab switches and pages pushed over the shell: a page's own state
        // survives both.
        function test_branchesStayAlive() {
            Fixture.reach("ready")
            const frame = createTemporaryObject(framedPages, root, { width: 1280 })
            tryCompare(Fixture, "page", "shell")
            Fixture.shell.selectBranch(2)
            const page = findChild(frame, "branchPage2")
            verify(page)
            page.label = "korunan değer"
            const shell = findChild(frame, "rail")

            Fixture.shell.selectBranch(0)
            tryVerify(() => findChild(frame, "branchPage0").visible)
            Fixture.shell.selectBranch(2)
            compare(findChild(frame, "branchPage2"), page)

            Fixture.push("/web?next=%2Fsosyal")
            compare(Fixture.page, "web")
            verify(Fixture.shellAlive)
            verify(!findChild(frame, "shellLayer").visible)
            compare(findChild(frame, "rail"), shell)
            Fixture.pop()
            compare(Fixture.page, "shell")
            verify(findChild(frame, "shellLayer").visible)
            compare(findChild(frame, "branchPage2"), page)
            compare(page.label, "korunan değer")
        }
    }
}
