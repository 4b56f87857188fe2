// Renders the home screen on the calendar's fixed day in light and dark and saves PNGs to look at:
// the fixture's plan as it is, the card counting down after an approval, and a quiet day.
// Usage: home_sheet <output folder>

#include "sheet_shot.h"
#include "takvim_fixture.h"
#include "ui/core/theme/app_fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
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
    if (argc < 2) {
        qCritical("usage: home_sheet <output folder>");
        return 2;
    }
    loadAppFonts();
    TakvimFixture fixture;
    qmlRegisterSingletonInstance("QuorvanelTest", 1, 0, "Fixture", &fixture);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    int failures = 0;
    for (const bool dark : {false, true}) {
        fixture.setDark(dark);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        fixture.restart();
        if (!saveSheetShot(engine, page, QSize(900, 1300),
                           out.filePath(QStringLiteral("home-%1.png").arg(theme))))
            ++failures;

        // Approved on the card: the seconds left in a circle on the picture, "Geri al" under it.
        fixture.restart();
        fixture.addProposals();
        const auto approve = [](QQuickItem& root) {
            auto* home = root.findChild<QQuickItem*>(QStringLiteral("home"));
            QMetaObject::invokeMethod(home->property("vm").value<QObject*>(), "approveOnCard");
        };
        if (!saveSheetShot(engine, page, QSize(900, 1300),
                           out.filePath(QStringLiteral("home-countdown-%1.png").arg(theme)), {}, approve))
            ++failures;

        // A remembrance day that asks for no sales and no memorial post to offer.
        fixture.makeQuiet();
        if (!saveSheetShot(engine, page, QSize(900, 1300),
                           out.filePath(QStringLiteral("home-quiet-%1.png").arg(theme))))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
