// Renders the home screen on the calendar's fixed day in light and dark and saves PNGs to look at:
// the fixture's plan as it is, the card counting down after an approval, and a quiet day.
// Usage: home_sheet <output folder>

#include "sheet_shot.h"
#include "takvim_fixture.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

namespace {

const char* const page = R"(
import QtQuick
import Quorvanel
import QuorvanelTest
Rectangle {
    width: 900; height: 1300
    color: Theme.at.background
    HomeScreen { id: home; objectName: "home"; anchors.fill: parent; planning: Fixture.planning }
    Component.onCompleted: home.vm.pickDay("2026-03-03")
}
)";

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TakvimFixture fixture;
    SheetShots sheets("home_sheet", argc, argv, fixture);
    if (!sheets.ready())
        return sheets.exitCode();
    for (const bool dark : {false, true}) {
        fixture.setDark(dark);
        const QString theme = SheetShots::themeName(dark);
        fixture.restart();
        sheets.save(page, QSize(900, 1300), QStringLiteral("home-") + theme);

        // Approved on the card: the seconds left in a circle on the picture, "Geri al" under it.
        fixture.restart();
        fixture.addProposals();
        const auto approve = [](QQuickItem& root) {
            auto* home = root.findChild<QQuickItem*>(QStringLiteral("home"));
            QMetaObject::invokeMethod(home->property("vm").value<QObject*>(), "approveOnCard");
        };
        sheets.save(page, QSize(900, 1300), QStringLiteral("home-countdown-") + theme, {}, approve);

        // A remembrance day that asks for no sales and no memorial post to offer.
        fixture.makeQuiet();
        sheets.save(page, QSize(900, 1300), QStringLiteral("home-quiet-") + theme);
    }
    return sheets.exitCode();
}
