// Renders the home screen on the calendar's fixed day in light and dark and saves PNGs to look at.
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
    HomeScreen { id: home; anchors.fill: parent; planning: Fixture.planning }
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
        const QString name =
            QStringLiteral("home-%1.png").arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        if (!saveSheetShot(engine, page, QSize(900, 1300), out.filePath(name)))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
