// Renders the sheet of shared elements in light and dark and saves PNGs for a human to look at.
// Usage: widget_sheet <sheet.qml> <output folder>

#include "qml_fixture.h"
#include "ui/core/theme/app_fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        qCritical("usage: widget_sheet <sheet.qml> <output folder>");
        return 2;
    }
    loadAppFonts();
    QmlFixture fixture;
    qmlRegisterSingletonInstance("QuorvanelTest", 1, 0, "Fixture", &fixture);
    QDir().mkpath(QString::fromLocal8Bit(argv[2]));

    // One engine for both brightnesses: the sheet follows the theme live, as the app does.
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    if (view.status() != QQuickView::Ready) {
        qCritical() << view.errors();
        return 1;
    }
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    QMetaObject::invokeMethod(view.rootObject(), "ask");

    int failures = 0;
    for (const bool dark : {false, true}) {
        fixture.setDark(dark);
        QTest::qWait(700); // colour animations, fonts and the take-back focus settle
        const QImage image = view.grabWindow();
        const QString path =
            QDir(QString::fromLocal8Bit(argv[2]))
                .filePath(dark ? QStringLiteral("widgets-dark.png") : QStringLiteral("widgets-light.png"));
        if (image.isNull() || !image.save(path))
            ++failures;
        else
            qInfo("%s", qPrintable(path));
    }
    return failures;
}
