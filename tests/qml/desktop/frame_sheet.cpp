// Renders the window frame with the shell in each boot phase, in light and dark, and saves PNGs to
// look at. Usage: frame_sheet <output folder>

#include "frame_fixture.h"
#include "ui/core/theme/app_fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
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
    if (argc < 2) {
        qCritical("usage: frame_sheet <output folder>");
        return 2;
    }
    loadAppFonts();
    FrameFixture fixture;
    qmlRegisterSingletonInstance("QuorvanelTest", 1, 0, "Fixture", &fixture);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    // The test singleton may live in one engine only, so every view shares this one.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    int failures = 0;
    const Shot shots[] = {{"ready", 1280, false},
                          {"ready", 1280, true},
                          {"consent", 1100, false},
                          {"onboarding", 1280, false},
                          {"bootFailed", 1100, false}};
    for (const bool dark : {false, true}) {
        fixture.setDark(dark);
        for (const Shot& shot : shots) {
            fixture.reach(QString::fromLatin1(shot.state));
            QQuickView view(&engine, nullptr);
            QQmlComponent component(&engine);
            component.setData(page, QUrl(QStringLiteral("qrc:/frame_sheet.qml")));
            auto* root = qobject_cast<QQuickItem*>(component.create());
            if (!root) {
                qCritical() << component.errors();
                return 1;
            }
            root->setSize(QSizeF(shot.width, 800));
            view.setContent(QUrl(), &component, root);
            view.resize(shot.width, 800);
            view.show();
            if (!QTest::qWaitForWindowExposed(&view))
                return 1;
            QTest::qWait(300); // the frame follows the router's path a turn late
            if (shot.menu) {
                auto* button = root->findChild<QQuickItem*>(QStringLiteral("accountButton"));
                if (button)
                    QMetaObject::invokeMethod(button, "clicked");
            }
            QTest::qWait(900); // fonts, layout and the popup settle
            const QString name =
                QStringLiteral("frame-%1%2-%3-%4.png")
                    .arg(QString::fromLatin1(shot.state), shot.menu ? QStringLiteral("-menu") : QString())
                    .arg(shot.width)
                    .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
            const QImage image = view.grabWindow();
            if (image.isNull() || !image.save(out.filePath(name)))
                ++failures;
            else
                qInfo("%s", qPrintable(out.filePath(name)));
        }
    }
    return failures;
}
