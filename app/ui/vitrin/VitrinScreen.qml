import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// The showcase tab: the shelf's heading and switch, the type chips and the filters, then the ideas in
// a grid of 2 columns, or 3 from 640 wide. Pulled down (or F5) it reloads the plan.
FocusScope {
    id: screen
    required property PlanningScreens planning
    readonly property VitrinViewModel vm: planning.vitrin
    readonly property int columns: vm.columnsFor(width)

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

    GridView {
        id: grid
        objectName: "ideas"
        anchors.fill: parent
        anchors.margins: 24
        model: screen.vm.ideasModel
        reuseItems: true
        cacheBuffer: 600
        cellWidth: width / screen.columns
        cellHeight: cellWidth * 1.25 + (screen.vm.targetDay.length > 0 ? 164 : 112)
        // The arrows move on from the tile that has the keyboard; Tab goes down the page as drawn,
        // the header's controls first, then the tiles row by row.
        keyNavigationEnabled: true
        boundsBehavior: Flickable.DragOverBounds
        B.ScrollBar.vertical: B.ScrollBar {}
        onDragEnded: if (contentY < originY - 72) screen.vm.refresh()
        PageOrder { view: grid }

        header: Column {
            id: top
            width: grid.width
            spacing: 12
            bottomPadding: 12

            Row {
                width: top.width
                spacing: 12
                Heading {
                    objectName: "heading"
                    anchors.verticalCenter: parent.verticalCenter
                    width: top.width - shelfButton.width - 12
                    size: 24
                    text: screen.vm.heading
                }
                OutlinedButton {
                    id: shelfButton
                    objectName: "shelfButton"
                    anchors.verticalCenter: parent.verticalCenter
                    iconGlyph: screen.vm.shelfGlyph
                    text: screen.vm.shelfButton
                    action: function() { screen.vm.switchShelf() }
                }
            }

            Text {
                textFormat: Text.PlainText
                width: top.width
                objectName: "subtitle"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: screen.vm.subtitle
                color: Theme.at.inkSoft
                font: Theme.bodyFont(14)
                wrapMode: Text.Wrap
            }

            Flow {
                width: top.width
                spacing: 8
                Repeater {
                    model: screen.vm.tabs
                    delegate: OutlinedButton {
                        required property var modelData
                        objectName: "tab_" + modelData.value
                        text: modelData.label
                        selected: screen.vm.tab === modelData.value
                        fill: selected ? Theme.focusOverlay : "transparent"
                        action: function() { screen.vm.tab = modelData.value }
                    }
                }
                Row {
                    height: 44
                    spacing: 6
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Canva tasarımları, yakında"
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Canva tasarımları"
                        color: Theme.at.inkSoft
                        font: Theme.bodyFont(14)
                        Accessible.ignored: true
                    }
                    SoonLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Yakında"
                        Accessible.ignored: true
                    }
                }
                OutlinedButton {
                    objectName: "filterButton"
                    iconGlyph: screen.vm.glyphs.filter
                    text: screen.vm.filterButton
                    accessibleName: screen.vm.filterButtonLabel
                    action: function() { filterSheet.open() }
                }
            }

            OutlinedButton {
                objectName: "dayChip"
                visible: screen.vm.targetDay.length > 0
                iconGlyph: screen.vm.glyphs.close
                text: screen.vm.forWords
                accessibleName: screen.vm.forWords + ", filtreyi kaldır"
                action: function() { screen.vm.clearDay() }
            }

            Text {
                textFormat: Text.PlainText
                objectName: "countLine"
                width: top.width
                text: screen.vm.countLine
                color: Theme.at.inkSoft
                font: Theme.bodyFont(13)
                // Announced whenever it changes.
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            AppCard {
                objectName: "emptyCard"
                width: top.width
                visible: screen.vm.ideaCount === 0
                Column {
                    width: parent.width
                    spacing: 12
                    Text {
                        textFormat: Text.PlainText
                        objectName: "emptyText"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        width: parent.width
                        text: screen.vm.emptyText
                        color: Theme.at.ink
                        font: Theme.bodyFont(15)
                        wrapMode: Text.Wrap
                    }
                    PrimaryButton {
                        objectName: "emptyAdd"
                        visible: screen.vm.active === 0
                        iconGlyph: screen.vm.glyphs.add
                        text: "İçerik ekle"
                        heldBack: screen.planning.plan.heldBack
                        action: function() { screen.planning.details.showAdd("", screen.vm.tab === "story") }
                    }
                    OutlinedButton {
                        objectName: "emptyClear"
                        visible: screen.vm.active > 0
                        text: "Filtreleri temizle"
                        action: function() { screen.vm.clearFilters() }
                    }
                }
            }
        }

        delegate: VitrinTile {
            width: grid.cellWidth
            height: grid.cellHeight
            planning: screen.planning
            showBring: screen.vm.targetDay.length > 0
        }
    }

    VitrinFilterSheet {
        id: filterSheet
        objectName: "filterSheet"
        vm: screen.vm
    }
}
