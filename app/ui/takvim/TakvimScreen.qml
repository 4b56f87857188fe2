import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Dialogs
import Quorvanel

// The calendar tab: the month grid with its marks, the legend and the share queue of the next two
// weeks, in one list that refreshes the plan when pulled down (or on F5).
FocusScope {
    id: screen
    required property PlanningScreens planning
    readonly property TakvimViewModel vm: planning.takvim

    function openDay(day) {
        vm.pick(day)
        planning.details.showDay(day)
    }
    // Moves the picked day and the keyboard focus with it.
    function moveSelection(days) {
        vm.moveSelection(days)
        focusPicked(Qt.TabFocusReason)
    }
    // The save dialog starts in the documents folder with a proposed name; the view model writes
    // the file to the place chosen.
    function openExport() {
        exportDialog.currentFolder = vm.exportFolder()
        exportDialog.selectedFile = vm.exportSuggestion()
        exportDialog.open()
    }
    function focusPicked(reason) {
        const grid = list.headerItem ? list.headerItem.grid : null
        if (!grid || vm.selectedIndex < 0) return
        grid.currentIndex = vm.selectedIndex
        if (grid.currentItem) grid.currentItem.cell.forceActiveFocus(reason)
    }

    // The view model rebuilds only while the tab is on view; a plan change meanwhile waits for it.
    // Shown (its tab picked), the calendar first catches up with the plan, then hands the keyboard
    // focus to the picked day, so the arrow keys move it at once; the ring appears with the first key.
    onVisibleChanged: {
        vm.setShown(visible)
        if (visible)
            focusPicked(Qt.OtherFocusReason)
    }
    // Made as its tab is first picked: the same, once the month's grid is there.
    Component.onCompleted: {
        vm.setShown(visible)
        if (visible)
            Qt.callLater(focusPicked, Qt.OtherFocusReason)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.at.surface
    }

    FileDialog {
        id: exportDialog
        title: screen.vm.texts.exportTitle
        fileMode: FileDialog.SaveFile
        acceptLabel: screen.vm.texts.exportAccept
        nameFilters: [screen.vm.texts.exportFilter]
        defaultSuffix: "ics"
        onAccepted: screen.vm.exportCalendar(selectedFile)
    }

    Shortcut {
        sequence: "F5"
        enabled: screen.visible
        onActivated: screen.vm.refresh()
    }

    ListView {
        id: list
        objectName: "takvimList"
        anchors.fill: parent
        anchors.margins: 24
        model: screen.vm.queue
        reuseItems: true
        cacheBuffer: 400
        // The queue's rows take the keyboard by Tab or a click only: a current row would take it from
        // the picked day whenever the queue gains or loses a row above it.
        currentIndex: -1
        keyNavigationEnabled: false
        boundsBehavior: Flickable.DragOverBounds
        B.ScrollBar.vertical: B.ScrollBar {}
        onDragEnded: if (contentY < originY - 72) screen.vm.refresh()
        // Screen readers and Tab take the queue as drawn: each day's heading, then its rows (the view
        // stacks its sections after the rows they head).
        PageOrder { view: list }

        header: Column {
            id: top
            property alias grid: grid
            width: list.width
            spacing: 12

            Row {
                width: top.width
                spacing: 8
                Heading {
                    objectName: "monthTitle"
                    width: top.width - previous.width - next.width - today.width - exportButton.width - 32
                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                    text: screen.vm.monthTitle
                }
                IconButton {
                    id: previous
                    objectName: "previousMonth"
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: screen.vm.glyphs.previous
                    label: screen.vm.texts.previous
                    onClicked: screen.vm.shift(-1)
                }
                IconButton {
                    id: next
                    objectName: "nextMonth"
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: screen.vm.glyphs.next
                    label: screen.vm.texts.next
                    onClicked: screen.vm.shift(1)
                }
                OutlinedButton {
                    id: today
                    objectName: "goToday"
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.vm.texts.today
                    action: function() { screen.vm.goToday() }
                }
                OutlinedButton {
                    id: exportButton
                    objectName: "exportCalendar"
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.vm.texts.exportCalendar
                    iconGlyph: screen.vm.glyphs.exportCalendar
                    action: function() { screen.openExport() }
                    B.ToolTip.visible: hovered || keyboardFocused
                    B.ToolTip.delay: 600
                    B.ToolTip.text: screen.vm.texts.exportTip
                }
            }

            Text {
                textFormat: Text.PlainText
                objectName: "summary"
                width: top.width
                text: screen.vm.summary
                color: Theme.at.inkSoft
                font: Theme.bodyFont(14)
                wrapMode: Text.Wrap
                // Announced whenever it changes.
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            Row {
                Accessible.ignored: true
                Repeater {
                    model: screen.vm.weekdayNames
                    delegate: Text {
                        textFormat: Text.PlainText
                        required property string modelData
                        width: grid.cellWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        color: Theme.at.inkSoft
                        font: Theme.bodyFont(12, Font.DemiBold)
                        Accessible.ignored: true
                    }
                }
            }

            GridView {
                id: grid
                objectName: "grid"
                width: top.width
                height: screen.vm.rowCount * cellHeight
                cellWidth: width / 7
                cellHeight: 58
                interactive: false
                reuseItems: true
                keyNavigationEnabled: false
                model: screen.vm.cells
                delegate: Item {
                    id: slot
                    required property int index
                    required property string day
                    required property string number
                    required property bool inMonth
                    required property bool today
                    required property bool selected
                    required property string mark
                    required property string glyph
                    required property string more
                    required property string label
                    property alias cell: cell
                    width: grid.cellWidth
                    height: grid.cellHeight
                    DayCell {
                        id: cell
                        x: 2
                        y: 3
                        width: slot.width - 4
                        height: slot.height - 6
                        index: slot.index
                        day: slot.day
                        number: slot.number
                        inMonth: slot.inMonth
                        today: slot.today
                        selected: slot.selected
                        mark: slot.mark
                        glyph: slot.glyph
                        more: slot.more
                        label: slot.label
                        move: screen.moveSelection
                        onClicked: screen.openDay(slot.day)
                    }
                }
            }

            Row {
                spacing: 16
                Legend {
                    glyph: screen.vm.glyphs.waiting
                    tint: Theme.at.warning
                    label: screen.vm.texts.legendWaiting
                }
                Legend {
                    glyph: screen.vm.glyphs.approved
                    tint: Theme.at.success
                    label: screen.vm.texts.legendApproved
                }
            }

            Heading {
                objectName: "queueHeading"
                topPadding: 8
                size: 20
                text: screen.vm.texts.queueHeading
            }
        }

        section.property: "section"
        section.delegate: Text {
            objectName: "queueDay"
            textFormat: Text.PlainText
            required property string section
            width: list.width
            topPadding: 12
            bottomPadding: 4
            text: section
            color: Theme.at.ink
            font: Theme.bodyFont(15, Font.Bold)
            Accessible.role: Accessible.Heading
            Accessible.name: section
        }

        delegate: ShareQueueRow {
            width: list.width
            plan: screen.planning.plan
            onClicked: screen.planning.details.showDetail(itemId)
        }
    }
}
