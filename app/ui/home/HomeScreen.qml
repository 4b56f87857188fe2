import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// The home tab: the Instagram banner, the today card, the week strip and the picked day's items, in
// one list that refreshes the plan when pulled down (or on F5). Enter anywhere outside a button
// approves the card's proposal; the change shortcut shows the next one.
FocusScope {
    id: screen
    required property PlanningScreens planning
    readonly property HomeViewModel vm: planning.home
    // The user's text size against the base; the week tiles grow with it (1× to 2×).
    property real textScale: Theme.textScale
    property alias list: list

    // The view model rebuilds only while the tab is on view; a plan change meanwhile waits for it.
    onVisibleChanged: vm.setShown(visible)
    Component.onCompleted: vm.setShown(visible)

    Rectangle {
        anchors.fill: parent
        color: Theme.at.surface
    }

    Shortcut {
        sequence: "F5"
        enabled: screen.visible
        onActivated: screen.vm.refresh()
    }
    Shortcut {
        sequence: screen.vm.texts.changeShortcut
        enabled: screen.visible && screen.vm.hasItem && screen.vm.offered
        onActivated: screen.vm.otherOption()
    }
    // The card's approve is the screen's default button.
    Keys.onReturnPressed: event => screen.approveByDefault(event)
    Keys.onEnterPressed: event => screen.approveByDefault(event)
    function approveByDefault(event) {
        if (event.isAutoRepeat || !vm.hasItem || !vm.offered || vm.approveBusy) return
        if (list.headerItem) list.headerItem.card.approveHere()
        else vm.approveOnCard()
    }

    // What screen readers hear by themselves: the headline when it changes, the countdown's start and
    // the take-back. Never the seconds.
    Text {
        id: announcer
        textFormat: Text.PlainText
        objectName: "announcer"
        visible: false
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        readonly property string headline: screen.vm.title
        onHeadlineChanged: text = headline
        Connections {
            target: screen.vm
            function onAnnounce() { announcer.text = screen.vm.announcement }
        }
    }

    // The day list's header read out whenever it changes (a day picked, its counts moved).
    Text {
        objectName: "dayAnnouncer"
        textFormat: Text.PlainText
        visible: false
        text: screen.vm.dayLabel
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    ListView {
        id: list
        objectName: "homeList"
        anchors.fill: parent
        anchors.margins: 24
        focus: true
        model: screen.vm.dayRows
        reuseItems: true
        // Every row of the day exists, also below the fold, so Tab reaches each one (a day holds a
        // handful). A fixed reach, not contentHeight: the rows it makes would change it again (a loop).
        cacheBuffer: 10000
        // The rows take the keyboard by Tab or a click only: a current row would take it whenever the
        // screen does, out of sight below the card.
        currentIndex: -1
        keyNavigationEnabled: false
        spacing: 8
        boundsBehavior: Flickable.DragOverBounds
        B.ScrollBar.vertical: B.ScrollBar {}
        onDragEnded: if (contentY < originY - 72) screen.vm.refresh()
        // Until the user scrolls, the list starts at its top even while the cards above the day list
        // take their final heights.
        property bool moved: false
        onMovementStarted: moved = true
        // Tab and screen readers take the list as drawn: the header, the rows, the footer.
        PageOrder { view: list }

        // The control the keyboard reaches in the list is scrolled into view.
        function reveal(item) {
            let inList = false
            for (let it = item; it && !inList; it = it.parent) inList = it === contentItem
            if (!inList) return
            const top = item.mapToItem(contentItem, 0, 0).y
            let y = Math.max(contentY, top + item.height - height)
            y = Math.min(y, top)
            y = Math.max(originY, Math.min(y, originY + contentHeight - height))
            if (y === contentY) return
            if (y > originY) moved = true
            contentY = y
        }
        Connections {
            target: screen.Window.window
            function onActiveFocusItemChanged() { list.reveal(screen.Window.window.activeFocusItem) }
        }

        header: Column {
            id: top
            property alias card: card
            width: list.width
            onHeightChanged: if (!list.moved) list.contentY = list.originY
            spacing: 20
            bottomPadding: 8

            IgBanner {
                width: top.width
                vm: screen.vm
                onClicked: screen.planning.details.go("/sosyal")
            }
            TodayCard {
                id: card
                width: top.width
                vm: screen.vm
                details: screen.planning.details
            }
            WeekStrip {
                width: top.width
                vm: screen.vm
                textScale: screen.textScale
            }
            Text {
                textFormat: Text.PlainText
                objectName: "dayTitle"
                width: top.width
                text: screen.vm.dayTitle
                color: Theme.at.ink
                font: Theme.bodyFont(16, Font.Bold)
                Accessible.role: Accessible.Heading
                Accessible.name: screen.vm.dayLabel
            }
        }

        delegate: SwipeRow {
            width: list.width
            vm: screen.vm
            details: screen.planning.details
        }

        footer: Item {
            width: list.width
            height: footerBox.implicitHeight + 16
            Column {
                id: footerBox
                y: 8
                width: parent.width
                spacing: 12
                AppCard {
                    objectName: "lockedDay"
                    visible: screen.vm.dayFooter === "locked"
                    color: Theme.at.backgroundMuted
                    Row {
                        spacing: 10
                        Icon {
                            glyph: screen.vm.glyphs.lock
                            size: 20
                            color: Theme.at.inkSoft
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            textFormat: Text.PlainText
                            objectName: "lockedText"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            text: screen.vm.texts.lockedDay
                            color: Theme.at.ink
                            font: Theme.bodyFont(14)
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
                AppCard {
                    objectName: "freeDay"
                    visible: screen.vm.dayFooter === "free"
                    color: Theme.at.backgroundMuted
                    Column {
                        width: parent.width
                        spacing: 10
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            objectName: "nothingReadyText"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            text: screen.vm.texts.nothingReady
                            color: Theme.at.ink
                            font: Theme.bodyFont(14)
                            wrapMode: Text.Wrap
                        }
                        OutlinedButton {
                            objectName: "dayVitrin"
                            text: screen.vm.texts.toVitrin
                            iconGlyph: screen.vm.glyphs.grid
                            accessibleName: screen.vm.dayVitrinLabel
                            action: function() { screen.planning.details.go(screen.vm.dayVitrinLocation) }
                        }
                    }
                }
                OutlinedButton {
                    objectName: "dayAdd"
                    visible: screen.vm.dayFooter === "add"
                    text: screen.vm.texts.add
                    iconGlyph: screen.vm.glyphs.plus
                    accessibleName: screen.vm.dayAddLabel
                    heldBack: screen.planning.plan.heldBack
                    action: function() { screen.planning.details.showAdd(screen.vm.weekDay, false) }
                }
            }
        }
    }
}
