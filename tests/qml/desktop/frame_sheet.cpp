// Renders the window frame with the shell in each boot phase, the account menu and the list of keys
// (F1) open, in light and dark, and saves PNGs to look at. Usage: frame_sheet <output folder>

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
    // What is open over the shell: "" for nothing, "menu" for the account menu, "keys" for the list
    // of keys.
    const char* open;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    FrameFixture fixture;
    SheetShots sheets("frame_sheet", argc, argv, fixture);
    if (!sheets.ready())
        return sheets.exitCode();
    const Shot shots[] = {{"ready", 1280, ""},     {"ready", 1280, "menu"}, {"ready", 1280, "keys"},
                          {"ready", 1100, "keys"}, {"consent", 1100, ""},   {"onboarding", 1280, ""},
                          {"bootFailed", 1100, ""}};
    for (const bool dark : {false, true}) {
        fixture.setDark(dark);
        for (const Shot& shot : shots) {
            fixture.reach(QString::fromLatin1(shot.state));
            const QString open = QString::fromLatin1(shot.open);
            const QString name = QStringLiteral("frame-%1%2-%3-%4")
                                     .arg(QString::fromLatin1(shot.state),
                                          open.isEmpty() ? QString() : QStringLiteral("-") + open)
                                     .arg(shot.width)
                                     .arg(SheetShots::themeName(dark));
            const auto openOver = [&open](QQuickItem& root) {
                // A shot without what it names is no shot: the program stops.
                if (open == u"menu") {
                    auto* button = root.findChild<QQuickItem*>(QStringLiteral("accountButton"));
                    if (!button || !QMetaObject::invokeMethod(button, "clicked"))
                        qFatal("no account button");
                } else if (open == u"keys") {
                    auto* sheet = root.findChild<QObject*>(QStringLiteral("shortcutSheet"));
                    if (!sheet || !QMetaObject::invokeMethod(sheet, "open"))
                        qFatal("no list of keys");
                }
            };
            sheets.save(page, QSize(shot.width, 800), name, {}, openOver);
        }
    }
    return sheets.exitCode();
}
