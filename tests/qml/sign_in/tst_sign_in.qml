import QtQuick
import QtTest
import Quorvanel
import QuorvanelTest

Item {
    id: root
    width: 900
    height: 900

    Component { id: signInPage; SignInScreen { anchors.fill: parent; model: Fixture.signIn } }
    Component { id: consentPage; ConsentNotice { anchors.fill: parent; model: Fixture.consent } }

    TestCase {
        name: "SignInScreen"
        when: windowShown

        function find(page, name) { return findChild(page, name) }

        function test_signedOut() {
            Fixture.reach("signedOut")
            const page = createTemporaryObject(signInPage, root)
            const button = find(page, "signInButton")
            compare(button.text, "Google ile devam et")
            verify(button.enabled)
            verify(!find(page, "abandonButton").visible)
            verify(!find(page, "signInError").visible)
        }

        function test_signingInThenGivingUp() {
            Fixture.reach("signingIn")
            const page = createTemporaryObject(signInPage, root)
            const button = find(page, "signInButton")
            compare(button.text, "Bağlanıyor…")
            verify(!button.enabled)
            const abandon = find(page, "abandonButton")
            verify(abandon.visible)
            mouseClick(abandon)
            compare(button.text, "Google ile devam et")
            verify(button.enabled)
        }

        function test_missingCodeShowsItsMessage() {
            Fixture.reach("codeMissing")
            const page = createTemporaryObject(signInPage, root)
            const error = find(page, "signInError")
            verify(error.visible)
            compare(error.text, "Giriş tamamlanamadı. Lütfen tekrar deneyin.")
        }

        // The page's one action has the focus when it opens; Return presses it, as Space does.
        function test_returnSignsIn() {
            Fixture.reach("signedOut")
            const page = createTemporaryObject(signInPage, root)
            const button = find(page, "signInButton")
            tryVerify(() => button.activeFocus)
            keyClick(Qt.Key_Return)
            tryCompare(button, "text", "Bağlanıyor…")
        }

        // What a sighted user reads on the page, a screen reader reads too: each line is text with
        // its own words as its name.
        function test_linesAreReadable() {
            Fixture.reach("signedOut")
            const page = createTemporaryObject(signInPage, root)
            const lines = []
            for (const name of ["productName", "welcome", "legalNotice"])
                lines.push(find(page, name))
            const features = []
            const collect = item => {
                if (item.objectName === "feature") features.push(item)
                for (let i = 0; i < item.children.length; ++i) collect(item.children[i])
            }
            collect(page.contentItem)
            compare(features.length, 3)
            for (const line of lines.concat(features)) {
                compare(line.Accessible.role, Accessible.StaticText, line.objectName)
                verify(line.Accessible.name.length > 0, line.objectName)
            }
            compare(find(page, "productName").Accessible.name, "Quorvanel Radari Devid")
            compare(find(page, "legalNotice").Accessible.name, find(page, "legalNotice").text)
            compare(features[0].Accessible.name, "Instagram, Facebook ve Google tek panelde.")
        }

        function test_inviteOnly() {
            Fixture.reach("inviteOnly")
            const page = createTemporaryObject(signInPage, root)
            verify(!find(page, "signInButton").visible)
        }
    }

    TestCase {
        name: "ConsentNotice"
        when: windowShown

        function test_returnAccepts() {
            Fixture.reach("consent")
            const page = createTemporaryObject(consentPage, root)
            const accept = findChild(page, "acceptButton")
            tryVerify(() => accept.activeFocus)
            keyClick(Qt.Key_Return)
            // Busy with the acceptance until the service answers.
            verify(!accept.enabled)
            tryVerify(() => accept.enabled, 3000)
        }

        function test_textIsReadable() {
            Fixture.reach("consent")
            const text = findChild(createTemporaryObject(consentPage, root), "consentText")
            compare(text.Accessible.role, Accessible.StaticText)
            compare(text.Accessible.name, text.text)
        }

        function test_typographicApostrophes() {
            Fixture.reach("consent")
            const text = findChild(createTemporaryObject(consentPage, root), "consentText").text
            verify(text.indexOf("'") < 0, text)
            verify(text.indexOf("Devid’i") >= 0, text)
        }

        function test_failedAcceptanceKeepsTheNotice() {
            Fixture.reach("consent")
            const page = createTemporaryObject(consentPage, root)
            const accept = findChild(page, "acceptButton")
            const decline = findChild(page, "declineButton")
            verify(accept.enabled && decline.enabled)
            Fixture.failNextAcceptance()
            mouseClick(accept)
            verify(!accept.enabled && !decline.enabled)
            const error = findChild(page, "consentError")
            tryVerify(() => error.visible, 3000)
            compare(error.text, "Bağlı hizmet yanıt vermedi. Biraz sonra yeniden deneyin.")
            verify(accept.enabled && decline.enabled)
            verify(Fixture.consentPending())
        }
    }
}
