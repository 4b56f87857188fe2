import QtQuick
import QtQuick.Layouts
import Quorvanel
import QuorvanelTest

// A sheet of every shared element, for the screenshots.
Rectangle {
    id: sheet
    width: 1280
    height: 820
    color: Theme.at.background

    ToastHost {
        anchors.fill: parent
        toast: Fixture.toast
        timer: Fixture.timer

        Item {
            anchors.fill: parent

            SeaBand { id: band; anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top }

            Row {
                anchors.top: band.bottom
                anchors.left: parent.left
                anchors.margins: 32
                anchors.topMargin: 96
                spacing: 40

                ColumnLayout {
                    width: 420
                    spacing: 18

                    Heading { text: "Bugünün önerisi"; size: 28 }
                    Text {
                        text: "Paylaşılacak içerikler, saatler ve onaylar tek yerde."
                        color: Theme.at.inkSoft
                        font: Theme.bodyFont(14)
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 10
                        PrimaryButton { text: "İçerik ekle"; action: function() {} }
                        ApproveButton { text: "Onayla"; action: function() {} }
                        PrimaryButton { text: "Kaydet" }
                    }
                    Row {
                        spacing: 10
                        OutlinedButton { text: "Yeniden dene"; action: function() {} }
                        TextButton { text: "Vazgeç"; action: function() {} }
                        SoonLabel { text: "Yakında"; anchors.verticalCenter: parent.verticalCenter }
                        SoonLabel { text: "İnceleme aşamasında"; anchors.verticalCenter: parent.verticalCenter }
                    }
                    Row {
                        spacing: 10
                        StateTag { done: true; text: "Onaylandı" }
                        StateTag { done: false; text: "Onay bekliyor" }
                    }
                    AppCard {
                        Layout.fillWidth: true
                        Column {
                            width: parent.width
                            spacing: 10
                            Heading { text: "Cuma, 14:30’da"; size: 18 }
                            ItemBadges { item: Fixture.item("Kahve molası", "post", "ig-post", true); plan: Fixture.plan }
                            FormatBadge { item: Fixture.item("Kahve molası", "post", "ig-post"); plan: Fixture.plan }
                            TakeBack { id: takeBack; warning: "Gönderi takvimden çıkar ve yeniden onay bekler."; confirm: function() {} }
                        }
                    }
                    AppCard {
                        Layout.fillWidth: true
                        accentColor: Theme.at.accent
                        Row {
                            spacing: 12
                            ItemThumb { size: 64; item: Fixture.item("Yeni sezon kahveleri", "post", "ig-post", true); plan: Fixture.plan }
                            ItemThumb { size: 64; item: Fixture.item("Sabah ritüeli", "reel", "ig-reel"); plan: Fixture.plan }
                            ItemThumb { size: 64; item: Fixture.item("Haftanın tatlısı", "story", "ig-story"); plan: Fixture.plan }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                StateTagSmall {}
                                Text { text: "3 içerik"; color: Theme.at.inkFaint; font: Theme.bodyFont(12) }
                            }
                        }
                    }
                }

                ColumnLayout {
                    width: 400
                    spacing: 18
                    Row {
                        spacing: 16
                        PostPreview {
                            width: 220
                            item: Fixture.item("Soğuk demlemeyle serinleyin", "post", "ig-post")
                            plan: Fixture.plan
                        }
                        PostPreview {
                            width: 160
                            item: Fixture.item("Şehrin en taze kruvasanı", "reel", "ig-reel")
                            plan: Fixture.plan
                        }
                    }
                    Rectangle {
                        id: glassStage
                        Layout.preferredWidth: 400
                        Layout.preferredHeight: 150
                        radius: 14
                        clip: true
                        color: "transparent"
                        Item {
                            id: stageArt
                            anchors.fill: parent
                            Rectangle {
                                anchors.fill: parent
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0; color: Theme.at.sea3 }
                                    GradientStop { position: 1; color: Theme.at.accent }
                                }
                            }
                            Repeater {
                                model: 6
                                Rectangle {
                                    required property int index
                                    x: 20 + index * 62; y: 18 + (index % 2) * 50
                                    width: 54; height: 54; radius: 27
                                    color: ["#ffb74d", "#4cc27e", "#ff8a65", "#ffffff", "#f59a3c", "#0f1630"][index]
                                }
                            }
                            Text {
                                x: 24; y: 100
                                text: "Arkadaki içerik"
                                font: Theme.displayFont(24)
                                color: "white"
                            }
                        }
                        GlassPanel {
                            backdrop: stageArt
                            x: 150; y: 22
                            width: 230; height: 106
                            Column {
                                spacing: 4
                                Text { text: "Cam panel"; font: Theme.bodyFont(15, Font.DemiBold); color: Theme.at.ink }
                                Text { text: "Arkası bulanık ve canlı."; font: Theme.bodyFont(13); color: Theme.at.inkSoft }
                            }
                        }
                    }
                }

                ColumnLayout {
                    width: 320
                    spacing: 18
                    AppCard {
                        Layout.fillWidth: true
                        implicitHeight: 150
                        LoadingState { anchors.fill: parent; text: "Plan yükleniyor" }
                    }
                    AppCard {
                        Layout.fillWidth: true
                        implicitHeight: 230
                        padding: 0
                        ErrorState { anchors.fill: parent; failureCode: "network"; retry: function() {} }
                    }
                    // Content up to the edge: its corners are cut to the panel's shape.
                    GlassPanel {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 110
                        blur: false
                        padding: 0
                        Rectangle {
                            width: parent.width
                            height: 40
                            color: Theme.at.accent
                            Text {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Kenara kadar içerik"
                                color: Theme.at.onAccent
                                font: Theme.bodyFont(14, Font.DemiBold)
                            }
                        }
                        Text {
                            x: 16; y: 56
                            text: "Köşeler panelin şekline kesilir."
                            color: Theme.at.inkSoft
                            font: Theme.bodyFont(13)
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: Fixture.showToast("Gönderi onaylandı. Cuma 14:30’da paylaşılacak.", true, "Geri al")
    function ask() { takeBack.setAsking(true) }
}
