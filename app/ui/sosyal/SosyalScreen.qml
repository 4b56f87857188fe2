import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// The social tab: the film card, the Instagram account (its connection and a preview filled with the
// plan, three tiles a row; only the rows in view are made), and the other channels with their
// connect panels. Pulled down (or F5) it reloads the plan.
FocusScope {
    id: screen
    required property PlanningScreens planning
    readonly property SosyalViewModel vm: planning.sosyal
    readonly property ConnectionsModel connections: vm.connections

    // The view model rebuilds only while the tab is on view; a plan change meanwhile waits for it.
    onVisibleChanged: if (vm) vm.setShown(visible)
    Component.onCompleted: if (vm) vm.setShown(visible)

    Rectangle {
        anchors.fill: parent
        color: Theme.at.surface
    }

    Shortcut {
        sequence: "F5"
        enabled: screen.visible
        onActivated: screen.vm.refresh()
    }

    // One scrolling column. The preview's tiles are a grid inside the account card (so the card groups
    // them for screen readers) that keeps to the part of the card in view: only the rows seen are made.
    Flickable {
        id: page
        objectName: "sosyalList"
        anchors.fill: parent
        anchors.margins: 24
        clip: true
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.DragOverBounds
        B.ScrollBar.vertical: B.ScrollBar {}
        onDragEnded: if (contentY < originY - 72) screen.vm.refresh()

        Column {
            id: body
            width: page.width
            spacing: 16
            bottomPadding: 24

            AppCard {
                objectName: "filmCard"
                Column {
                    width: parent.width
                    spacing: 8
                    Heading { width: parent.width; size: 20; text: "Sosyal medya planlaman" }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        objectName: "filmLine"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: "Önümüzdeki 7 günde hesaplarının nasıl dolacağını kısa bir filmle izle."
                        color: Theme.at.inkSoft
                        font: Theme.bodyFont(14)
                        wrapMode: Text.Wrap
                    }
                    PrimaryButton {
                        objectName: "filmButton"
                        iconGlyph: screen.vm.glyphs.play
                        text: "Simüle et"
                        action: () => screen.vm.film()
                    }
                }
            }

            Heading { width: body.width; size: 20; text: "Instagram hesabınız" }

            // Connected: the account and the way to manage it.
            AppCard {
                objectName: "instagramConnected"
                visible: screen.vm.instagramState === "connected"
                Column {
                    width: parent.width
                    spacing: 8
                    Row {
                        width: parent.width
                        spacing: 8
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: screen.vm.glyphs.checkCircle
                            size: 20
                            color: Theme.at.success
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 28 - manage.width - 8
                            objectName: "connectedLine"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            text: screen.vm.connectedLine
                            color: Theme.at.ink
                            font: Theme.bodyFont(15, Font.Bold)
                            elide: Text.ElideRight
                        }
                        TextButton {
                            id: manage
                            objectName: "manageInstagram"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Bağlantıyı yönet"
                            action: () => screen.vm.toggleManage()
                        }
                    }
                    Loader {
                        width: parent.width
                        active: screen.vm.manageOpen && screen.vm.instagramState === "connected"
                        visible: active
                        sourceComponent: ConnectPanel {
                            model: screen.connections
                            entry: screen.connections.providers[0]
                            close: () => screen.vm.closeConnect()
                        }
                    }
                }
            }

            // The account preview.
            AppCard {
                objectName: "accountPreview"
                Accessible.role: Accessible.Grouping
                Accessible.name: "Hesabınızın gelecekteki hali"
                Column {
                    width: parent.width
                    spacing: 8
                    Row {
                        width: parent.width
                        spacing: 8
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: screen.vm.glyphs.account
                            size: 36
                            color: Theme.at.inkSoft
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 44 - addTop.width - 8
                            objectName: "accountName"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            text: screen.vm.accountName
                            color: Theme.at.ink
                            font: Theme.bodyFont(17, Font.Bold)
                            elide: Text.ElideRight
                        }
                        PrimaryButton {
                            id: addTop
                            objectName: "addTop"
                            anchors.verticalCenter: parent.verticalCenter
                            iconGlyph: screen.vm.glyphs.add
                            text: "Post ekle"
                            heldBack: screen.planning.plan.heldBack
                            action: () => screen.planning.details.showAdd("", true)
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        objectName: "workspaceName"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: screen.vm.workspaceName
                        color: Theme.at.ink
                        font: Theme.bodyFont(14, Font.DemiBold)
                        elide: Text.ElideRight
                    }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        visible: text.length > 0
                        objectName: "website"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: screen.vm.website
                        color: Theme.at.inkSoft
                        font: Theme.bodyFont(13)
                        elide: Text.ElideRight
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "plannedLine"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        width: parent.width
                        text: screen.vm.plannedLine
                        color: Theme.at.inkSoft
                        font: Theme.bodyFont(14)
                        wrapMode: Text.Wrap
                    }
                    Row {
                        width: parent.width
                        spacing: 4
                        Repeater {
                            model: screen.vm.types
                            delegate: TextButton {
                                required property var modelData
                                objectName: "type_" + modelData.value
                                width: (parent.width - 8) / 3
                                iconGlyph: modelData.icon
                                text: modelData.label
                                accessibleName: modelData.accessibleName
                                selected: modelData.selected
                                ink: selected ? Theme.at.accent : Theme.at.inkSoft
                                fill: selected ? Theme.focusOverlay : "transparent"
                                action: () => screen.vm.type = modelData.value
                            }
                        }
                    }
                    Item {
                        id: tilesArea
                        objectName: "tilesArea"
                        width: parent.width
                        visible: grid.count > 0
                        readonly property int rowCount: Math.ceil(grid.count / 3)
                        height: rowCount * grid.cellHeight
                        // Where the area's top lies in the page, and so which part of it is in view.
                        readonly property real topInPage: {
                            page.contentHeight; body.height
                            return mapToItem(body, 0, 0).y
                        }

                        GridView {
                            id: grid
                            objectName: "tiles"
                            width: parent.width
                            // As tall as the page's view at most, moved along the area with the page.
                            height: Math.min(page.height, tilesArea.height)
                            y: Math.max(0, Math.min(tilesArea.height - height, page.contentY - tilesArea.topInPage))
                            interactive: false
                            // Its content shows the rows under the part of the area in view (also after
                            // the view resets its position on a new model).
                            function keepAligned() { if (contentY !== originY + y) contentY = originY + y }
                            onYChanged: keepAligned()
                            onOriginYChanged: keepAligned()
                            onContentYChanged: keepAligned()
                            onCountChanged: keepAligned()
                            model: screen.vm.tiles
                            reuseItems: true
                            cacheBuffer: 400
                            cellWidth: Math.floor(width / 3)
                            cellHeight: cellWidth * 1.25
                            keyNavigationEnabled: true
                            highlightFollowsCurrentItem: false
                            // The page scrolls to the tile the keyboard reaches.
                            onCurrentIndexChanged: {
                                if (currentIndex < 0) return
                                const rowTop = tilesArea.topInPage + Math.floor(currentIndex / 3) * cellHeight
                                if (rowTop < page.contentY)
                                    page.contentY = rowTop
                                else if (rowTop + cellHeight > page.contentY + page.height)
                                    page.contentY = rowTop + cellHeight - page.height
                            }
                            delegate: SosyalTile {
                                width: grid.cellWidth
                                height: grid.cellHeight
                                planning: screen.planning
                            }
                        }
                    }

                    // Nothing planned of the type on show.
                    Column {
                        objectName: "emptyState"
                        visible: screen.vm.tileCount === 0
                        width: parent.width
                        spacing: 8
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            objectName: "emptyHeading"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            text: screen.vm.empty.heading
                            color: Theme.at.ink
                            font: Theme.bodyFont(15, Font.Bold)
                            wrapMode: Text.Wrap
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            objectName: "emptyLine"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            text: screen.vm.empty.line
                            color: Theme.at.inkSoft
                            font: Theme.bodyFont(14)
                            wrapMode: Text.Wrap
                        }
                        PrimaryButton {
                            objectName: "emptyAdd"
                            iconGlyph: screen.vm.glyphs.add
                            text: screen.vm.empty.button
                            heldBack: screen.planning.plan.heldBack
                            action: () => screen.planning.details.showAdd("", screen.vm.empty.story)
                        }
                    }
                }
            }

            // Not connected: why to connect, and the way to.
            AppCard {
                objectName: "instagramNotConnected"
                visible: screen.vm.instagramState !== "connected"
                Column {
                    width: parent.width
                    spacing: 8
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        objectName: "notConnectedTitle"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: "Instagram henüz bağlı değil"
                        color: Theme.at.ink
                        font: Theme.bodyFont(15, Font.Bold)
                    }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        objectName: "notConnectedLine"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: "Bağlayınca onayladıklarınız saatinde paylaşılır."
                        color: Theme.at.inkSoft
                        font: Theme.bodyFont(14)
                        wrapMode: Text.Wrap
                    }
                    SoonLabel {
                        visible: screen.vm.instagramState === "review"
                        text: "İnceleme aşamasında"
                    }
                    SoonLabel {
                        visible: screen.vm.instagramState === "soon"
                        text: "Yakında"
                    }
                    PrimaryButton {
                        objectName: "connectInstagram"
                        visible: screen.vm.instagramState === "button"
                        text: "Instagram'ı bağla"
                        action: visible ? () => screen.vm.openConnect() : null
                    }
                    Loader {
                        width: parent.width
                        active: screen.vm.instagramState === "panel"
                        visible: active
                        sourceComponent: ConnectPanel {
                            model: screen.connections
                            entry: screen.connections.providers[0]
                            close: () => screen.vm.closeConnect()
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 4
                Heading { width: parent.width; size: 20; text: "Diğer kanallarınız" }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    objectName: "channelsLine"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: "Aynı plan bu kanallara da uyarlanır."
                    color: Theme.at.inkSoft
                    font: Theme.bodyFont(14)
                    wrapMode: Text.Wrap
                }
            }

            Repeater {
                model: screen.vm.channels.length
                delegate: AppCard {
                    id: channelCard
                    required property int index
                    readonly property var channel: screen.vm.channels[index]
                    objectName: "channel_" + channel.id
                    Accessible.role: Accessible.Grouping
                    Accessible.name: channel.name
                    Column {
                        width: parent.width
                        spacing: 10
                        Row {
                            width: parent.width
                            spacing: 12
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: channelCard.channel.icon
                                size: 24
                                Accessible.ignored: true
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 36 - channelAction.width - 12
                                spacing: 2
                                Text {
                                    textFormat: Text.PlainText
                                    width: parent.width
                                    objectName: "channelName"
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    text: channelCard.channel.name
                                    color: Theme.at.ink
                                    font: Theme.bodyFont(15, Font.Bold)
                                    elide: Text.ElideRight
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    objectName: "channelLine"
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    width: parent.width
                                    text: channelCard.channel.line
                                    color: Theme.at.inkSoft
                                    font: Theme.bodyFont(13)
                                    wrapMode: Text.Wrap
                                }
                            }
                            Row {
                                id: channelAction
                                anchors.verticalCenter: parent.verticalCenter
                                SoonLabel {
                                    visible: channelCard.channel.action === "soon"
                                    text: "Yakında"
                                }
                                SoonLabel {
                                    visible: channelCard.channel.action === "review"
                                    text: "İnceleme aşamasında"
                                }
                                OutlinedButton {
                                    objectName: "connectChannel_" + channelCard.channel.id
                                    visible: channelCard.channel.action === "connect"
                                    text: "Bağla"
                                    accessibleName: channelCard.channel.actionLabel
                                    action: visible ? () => screen.vm.toggleChannel(channelCard.channel.id) : null
                                }
                                TextButton {
                                    objectName: "manageChannel_" + channelCard.channel.id
                                    visible: channelCard.channel.action === "connected"
                                    iconGlyph: screen.vm.glyphs.check
                                    text: "Bağlı"
                                    accessibleName: channelCard.channel.actionLabel
                                    action: visible ? () => screen.vm.toggleChannel(channelCard.channel.id) : null
                                }
                            }
                        }
                        Loader {
                            width: parent.width
                            active: channelCard.channel.panelOpen
                            visible: active
                            sourceComponent: ConnectPanel {
                                model: screen.connections
                                entry: screen.connections.provider(channelCard.channel.id)
                                close: () => screen.vm.closeChannel()
                            }
                        }
                    }
                }
            }
        }
    }
}
