/*
 * Turns a piece of QML text into a PNG through a real window, and shares one engine and output
 * folder between the shots of a program. A failed shot is only counted, so the later ones still
 * run and the exit code tells at the end.
 */
#include "sheet_shot.h"

#include "ui/core/theme/app_fonts.h"

#include <QQuickView>
#include <QTest>

bool saveSheetShot(QQmlEngine& engine, const char* page, QSize size, const QString& path,
                   const std::function<void(QQuickItem&)>& prepare,
                   const std::function<void(QQuickItem&)>& arrange) {
    QQuickView view(&engine, nullptr);
    QQmlComponent component(&engine);
    // The URL loads nothing; it gives the inline text a base for relative addresses and a name in
    // error messages.
    component.setData(page, QUrl(QStringLiteral("qrc:/sheet.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        qCritical() << component.errors();
        return false;
    }
    root->setSize(size);
    // The root has its size here but no window yet.
    if (prepare)
        prepare(*root);
    view.setContent(QUrl(), &component, root);
    view.resize(size);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    QTest::qWait(300);
    if (arrange)
        arrange(*root);
    // Whatever `arrange` opened gets this time to finish moving before the grab.
    QTest::qWait(900);
    const QImage image = view.grabWindow();
    if (image.isNull() || !image.save(path))
        return false;
    qInfo("%s", qPrintable(path));
    return true;
}

SheetShots::SheetShots(const char* program, int argc, char** argv, QObject& fixture) {
    if (argc < 2) {
        qCritical("usage: %s <output folder>", program);
        return;
    }
    _ready = true;
    loadAppFonts();
    qmlRegisterSingletonInstance("QuorvanelTest", 1, 0, "Fixture", &fixture);
    _out.setPath(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(_out.path());
    _engine.addImportPath(QStringLiteral("qrc:/"));
}

void SheetShots::save(const char* page, QSize size, const QString& name,
                      const std::function<void(QQuickItem&)>& prepare,
                      const std::function<void(QQuickItem&)>& arrange) {
    if (!saveSheetShot(_engine, page, size, _out.filePath(name + QStringLiteral(".png")), prepare, arrange))
        ++_failures;
}
