// Renders the window frame with the shell in each boot phase, in light and dark, and saves PNGs to
// look at. Usage: frame_sheet <output folder>

#include "frame_fixture.h"
#include "sheet_shot.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

namespace {

const char* const page = R"(
import QtQuick
import Quorvanel
import QuorvanelTest
DesktopFrame {
    model: Fixture.frame
    DesktopShell { anchors.fill: parent; model: Fixture.shell }
}
)";

struct Shot {
    const char* state;
    int width;
    bool menu;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    FrameFixture fixture;
    SheetShots sheets("frame_sheet", argc, argv, fixture);
    if (!sheets.ready())
        return sheets.exitCode();
    const Shot shots[] = {{"ready", 1280, false},
                          {"ready", 1280, true},
                          {"consent", 1100, false},
                          {"onboarding", 1280, false},
                          {"bootFailed", 1100, false}};
    for (const bool dark : {false, true}) {
        fixture.setDark(dark);
        for (const Shot& shot : shots) {
            fixture.reach(QString::fromLatin1(shot.state));
            const QString name =
                QStringLiteral("frame-%1%2-%3-%4")
                    .arg(QString::fromLatin1(shot.state), shot.menu ? QStringLiteral("-menu") : QString())
                    .arg(shot.width)
                    .arg(SheetShots::themeName(dark));
            const auto openMenu = [&shot](QQuickItem& root) {
                if (auto* button = root.findChild<QQuickItem*>(QStringLiteral("accountButton"));
                    button && shot.menu)
                    QMetaObject::invokeMethod(button, "clicked");
            };
            sheets.save(page, QSize(shot.width, 800), name, {}, openMenu);
        }
    }
    return sheets.exitCode();
}
