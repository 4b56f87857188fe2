// Renders the sign-in page and the consent notice in light and dark and saves PNGs to look at.
// Usage: sign_in_sheet <output folder>

#include "sheet_shot.h"
#include "sign_in_fixture.h"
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
    if (argc < 2) {
        qCritical("usage: sign_in_sheet <output folder>");
        return 2;
    }
    loadAppFonts();
    SignInFixture fixture;
    qmlRegisterSingletonInstance("QuorvanelTest", 1, 0, "Fixture", &fixture);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    // The test singleton may live in one engine only, so every view shares this one.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    int failures = 0;
    const std::pair<const char*, const char*> shots[] = {
        {"sign-in", "signedOut"}, {"sign-in", "codeMissing"}, {"consent", "consent"}};
    for (const bool dark : {false, true}) {
        fixture.setDark(dark);
        for (const auto& [which, state] : shots) {
            fixture.reach(QString::fromLatin1(state));
            const QString name = QStringLiteral("%1-%2-%3.png")
                                     .arg(QString::fromLatin1(which), QString::fromLatin1(state),
                                          dark ? QStringLiteral("dark") : QStringLiteral("light"));
            const auto choose = [which](QQuickItem& root) {
                root.setProperty("which", QString::fromLatin1(which));
            };
            if (!saveSheetShot(engine, page, QSize(1000, 820), out.filePath(name), choose))
                ++failures;
        }
    }
    return failures;
}
