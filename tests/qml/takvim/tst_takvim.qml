import QtQuick
import QtTest
import Quorvanel
import QuorvanelTest

Item {
    id: root
    width: 900
    height: 1000

    Component { id: detailSheet; DetailSheet { width: 600; planning: Fixture.planning } }
    Component { id: dayCard; DayCard { width: 600; planning: Fixture.planning } }
    Component { id: addSheet; AddSheet { width: 600; planning: Fixture.planning; date: "2026-03-05" } }
    Component { id: calendar; TakvimScreen { anchors.fill: parent; planning: Fixture.planning } }
    Component { id: home; HomeScreen { anchors.fill: parent; planning: Fixture.planning } }

    SignalSpy { id: requested; signalName: "sheetRequested" }

    TestCase {
        name: "Sheets"
        when: windowShown

        function init() {
            Fixture.restart()
            requested.target = Fixture.planning.details
            requested.clear()
        }

        function detail(id) { return createTemporaryObject(detailSheet, root, { itemId: id }) }
        function control(page, name) { return findChild(page, name) }
        // The pressable control inside one of our buttons.
        function press(button) {
            verify(button.visible && button.enabled, button.objectName)
            mouseClick(button)
        }

        function test_detailOfUnknownFormat() {
            const sheet = detail("unknownFormat")
            compare(control(sheet, "statusLine").text, " yakında: bu şimdilik bir örnek.")
            const approve = control(sheet, "approve")
            verify(approve.visible)
            verify(!approve.enabled)
            verify(control(sheet, "edit").enabled)
            verify(!control(sheet, "unplan").visible)
        }

        function test_detailOfAnAppOnlyFormat() {
            const sheet = detail("appOnly")
            compare(control(sheet, "statusLine").text,
                    "Bu biçim yalnızca Instagram uygulamasından paylaşılır; biz hazırlar ve hatırlatırız.")
            verify(!control(sheet, "approve").enabled)
        }

        function test_takeBackSwitchesToApprove() {
            const sheet = detail("approved")
            verify(!control(sheet, "approve").visible)
            verify(!control(sheet, "waitingTag").visible)
            const takeBack = control(sheet, "takeBackControl")
            compare(takeBack.warning,
                    "Bu içerik yarın 12:00’de paylaşılmaz; onay bekleyen taslak olur. Emin misiniz?")
            press(control(takeBack, "takeBack"))
            press(control(takeBack, "confirm"))
            tryVerify(() => control(sheet, "approve").visible && control(sheet, "approve").enabled)
            verify(control(sheet, "waitingTag").visible)
            verify(!control(sheet, "takeBackHolder").active)
            compare(Fixture.requestsTo("/items/approved/unapprove"), 1)
        }

        // The picture of an approved post failed after the sheet was built: the row tells it and
        // "Yeniden dene" asks again, which clears the row at once.
        function test_pictureFailure() {
            const sheet = detail("approved")
            const row = control(sheet, "pictureFailure")
            verify(!row.visible)
            Fixture.failPictures("Depolama alanı dolu.")
            Fixture.drawPicture("approved")
            tryVerify(() => row.visible)
            compare(control(sheet, "pictureFailureText").text,
                    "Görsel hazırlanamadı. Depolama alanı dolu. Onayınız duruyor.")
            tryVerify(() => Fixture.picturesIdle())
            const drawn = Fixture.requestsTo("/auth/handoff")

            Fixture.failPictures("")
            press(control(sheet, "retryPicture"))
            verify(!row.visible)
            tryVerify(() => Fixture.picturesIdle() && Fixture.requestsTo("/auth/handoff") === drawn + 1)
            verify(!row.visible)
        }

        function test_noPictureFailureBeforeApproval() {
            const sheet = detail("waiting")
            Fixture.failPictures("Depolama alanı dolu.")
            Fixture.drawPicture("waiting")
            tryVerify(() => Fixture.picturesIdle() && Fixture.requestsTo("/auth/handoff") === 1)
            verify(!control(sheet, "pictureFailure").visible)
            verify(control(sheet, "approve").visible)
        }

        function test_unplanClosesAtOnce() {
            const sheet = detail("waiting")
            const closeSpy = createTemporaryObject(spyComponent, root, { target: sheet, signalName: "closeRequested" })
            press(control(sheet, "unplan"))
            compare(closeSpy.count, 1)
            tryVerify(() => Fixture.requestsTo("/items/waiting/unplan") === 1)
        }

        function test_editOpensTheStudio() {
            const sheet = detail("waiting")
            press(control(sheet, "edit"))
            tryVerify(() => Fixture.studioPages.length === 1)
            compare(Fixture.studioPages[0], "/studyo/waiting")
        }

        function test_pastDayCard() {
            const card = createTemporaryObject(dayCard, root, { day: "2026-02-26" })
            verify(!control(card, "dayMenuButton").visible)
            verify(!control(card, "addToDay").visible)
            verify(!control(card, "unlock").visible)
            compare(control(card, "dayEmpty").text, "Bu gün geçti.")
        }

        function test_lockedDayMenu() {
            const card = createTemporaryObject(dayCard, root, { day: "2026-03-06" })
            verify(control(card, "lockedPart").visible)
            verify(control(card, "unlock").visible)
            verify(!control(card, "addToDay").visible)
            const entry = control(card, "dayMenuEntry")
            compare(entry.text, "Kilidi aç")
            verify(entry.enabled)
            const closeSpy = createTemporaryObject(spyComponent, root, { target: card, signalName: "closeRequested" })
            press(control(card, "dayMenuButton"))
            tryVerify(() => control(card, "dayMenu").opened)
            mouseClick(entry)
            tryVerify(() => !control(card, "lockedPart").visible)
            compare(closeSpy.count, 0) // unlocking keeps the card open
        }

        function test_dayWithItems() {
            const card = createTemporaryObject(dayCard, root, { day: "2026-03-03" })
            const entry = control(card, "dayMenuEntry")
            compare(entry.text, "İçeriği olan gün kilitlenemez.")
            verify(!entry.enabled)
            compare(control(card, "addToDay").text, "3 Mart’a içerik ekle")
            press(control(card, "details_morning"))
            compare(requested.count, 1)
            compare(requested.signalArguments[0][1], "detail")
            compare(requested.signalArguments[0][2].itemId, "morning")
            press(control(card, "addToDay"))
            compare(requested.signalArguments[1][1], "add")
            compare(requested.signalArguments[1][2].date, "2026-03-03")
            compare(requested.signalArguments[1][2].story, false)
        }

        function test_addSheetKinds_data() {
            return [
                { tag: "without story", story: false, kinds: ["post", "reel", "idea"] },
                { tag: "with story", story: true, kinds: ["post", "reel", "story", "idea"] }
            ]
        }
        function test_addSheetKinds(data) {
            const sheet = createTemporaryObject(addSheet, root, { story: data.story })
            for (const kind of ["post", "reel", "story", "idea"])
                compare(control(sheet, "kind_" + kind) !== null, data.kinds.indexOf(kind) >= 0, kind)
        }

        function test_addOpensTheCreatedItem() {
            const sheet = createTemporaryObject(addSheet, root, { story: false })
            const closeSpy = createTemporaryObject(spyComponent, root, { target: sheet, signalName: "closeRequested" })
            control(sheet, "kind_idea").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(closeSpy, "count", 1)
            tryCompare(requested, "count", 1)
            compare(requested.signalArguments[0][1], "detail")
        }
    }

    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "Calendar"
        when: windowShown

        function init() {
            Fixture.restart()
            requested.target = Fixture.planning.details
            requested.clear()
        }

        function test_cellsAndQueue() {
            const screen = createTemporaryObject(calendar, root)
            tryVerify(() => findChild(screen, "cell_2026-03-03") !== null)
            compare(findChild(screen, "monthTitle").text, "Mart 2026")
            compare(findChild(screen, "summary").text, "Bu ay 2 paylaşım planlandı: 1 post, 0 Reels, 1 story.")
            const busy = findChild(screen, "cell_2026-03-03")
            compare(findChild(busy, "more").text, "+2")
            verify(busy.Accessible.name.startsWith("3 Mart Salı. Reels: Sabah kahvesi. Yarın, saat 09:00."))
            verify(findChild(screen, "cell_2026-03-02").today)
            verify(findChild(screen, "queue_approved") !== null)
        }

        // A screen reader takes the queue in the order it is drawn: each day's heading above its rows.
        function test_queueReadsAsDrawn() {
            const screen = createTemporaryObject(calendar, root)
            const list = findChild(screen, "takvimList")
            tryVerify(() => findChild(screen, "queue_approved") !== null)
            waitForRendering(screen)
            const shown = []
            for (let i = 0; i < list.contentItem.children.length; ++i) {
                const child = list.contentItem.children[i]
                if (child.visible && child.objectName.startsWith("queue"))
                    shown.push(child)
            }
            verify(shown.some(child => child.objectName === "queueDay"))
            verify(shown.some(child => child.objectName !== "queueDay"))
            for (let i = 1; i < shown.length; ++i)
                verify(shown[i - 1].y < shown[i].y, shown[i - 1].objectName + " above " + shown[i].objectName)
        }

        function test_keyboard() {
            const screen = createTemporaryObject(calendar, root)
            tryVerify(() => findChild(screen, "cell_2026-03-02") !== null)
            findChild(screen, "cell_2026-03-02").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(Fixture.planning.takvim.selectedDay, "2026-03-03")
            keyClick(Qt.Key_Down)
            compare(Fixture.planning.takvim.selectedDay, "2026-03-10")
            verify(findChild(screen, "cell_2026-03-10").activeFocus)
            keyClick(Qt.Key_Return)
            compare(requested.count, 1)
            compare(requested.signalArguments[0][1], "day")
            compare(requested.signalArguments[0][2].day, "2026-03-10")

            findChild(screen, "nextMonth").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(findChild(screen, "monthTitle").text, "Nisan 2026")
            mouseClick(findChild(screen, "goToday"))
            compare(findChild(screen, "monthTitle").text, "Mart 2026")
            compare(Fixture.planning.takvim.selectedDay, "2026-03-02")
        }
    }

    // Titles and captions are the service's users' words: tags in them are shown as written, and an
    // image in them is never fetched.
    TestCase {
        name: "ServiceText"
        when: windowShown

        function init() { Fixture.restart() }

        // Every text item under `item` that shows the tagged text.
        function taggedTexts(item, found) {
            if (typeof item.text === "string" && item.text.indexOf("<img") >= 0 && item.textFormat !== undefined)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                taggedTexts(item.children[i], found)
            return found
        }

        function test_tagsAreShownAsWritten() {
            const tagged = Fixture.addTaggedItem()
            const screens = [createTemporaryObject(detailSheet, root, { itemId: "tagged" }),
                             createTemporaryObject(dayCard, root, { day: "2026-03-02" }),
                             createTemporaryObject(calendar, root),
                             createTemporaryObject(home, root)]
            let shown = 0
            for (const screen of screens) {
                waitForRendering(screen)
                const texts = taggedTexts(screen, [])
                verify(texts.length > 0, screen)
                for (const text of texts) {
                    compare(text.textFormat, Text.PlainText, text + " " + text.text)
                    verify(text.text.indexOf(tagged) >= 0)
                }
                shown += texts.length
            }
            verify(shown >= 8, shown)
            wait(1000) // a guessed format fetches the image well within this
            compare(Fixture.requestsTo("/p.png"), 0)
        }
    }
}
