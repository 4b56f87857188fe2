// Renders the sign-in page and the consent notice in light and dark and saves PNGs to look at.
// Usage: sign_in_sheet <output folder>

#include "sheet_shot.h"
#include "sign_in_fixture.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

// Takes each listed page and state through the fixture, then has the page rendered and saved, once
// in light and once in dark. The state is reached before the page is built, so the first frame
// already shows it.
Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

namespace {

// Both screens are built in each shot; `which` starts empty, so neither is visible until it is
// set.
const char* const page = R"(
import QtQuick
import Quorvanel
import QuorvanelTest
Rectangle {
    width: 1000; height: 820
    color: Theme.at.background
    property string which
    SignInScreen { anchors.fill: parent; visible: which === "sign-in"; model: Fixture.signIn }
    ConsentNotice { anchors.fill: parent; visible: which === "consent"; model: Fixture.consent }
}
)";

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Declared before `sheets`, so it is destroyed after the engine whose QML reads it.
    SignInFixture fixture;
    SheetShots sheets("sign_in_sheet", argc, argv, fixture);
    if (!sheets.ready())
        return sheets.exitCode();
    const std::pair<const char*, const char*> shots[] = {
        {"sign-in", "signedOut"}, {"sign-in", "codeMissing"}, {"consent", "consent"}};
    for (const bool dark : {false, true}) {
        fixture.setDark(dark);
        for (const auto& [which, state] : shots) {
            fixture.reach(QString::fromLatin1(state));
            const QString name =
                QStringLiteral("%1-%2-%3")
                    .arg(QString::fromLatin1(which), QString::fromLatin1(state), SheetShots::themeName(dark));
            // Runs as `prepare`, before the window is shown.
            const auto choose = [which](QQuickItem& root) {
                root.setProperty("which", QString::fromLatin1(which));
            };
            sheets.save(page, QSize(1000, 820), name, choose);
        }
    }
    return sheets.exitCode();
}
