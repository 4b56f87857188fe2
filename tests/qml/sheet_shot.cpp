#include "sheet_shot.h"

#include <QQuickView>
#include <QTest>

bool saveSheetShot(QQmlEngine& engine, const char* page, QSize size, const QString& path,
                   const std::function<void(QQuickItem&)>& prepare,
                   const std::function<void(QQuickItem&)>& arrange) {
    QQuickView view(&engine, nullptr);
    QQmlComponent component(&engine);
    component.setData(page, QUrl(QStringLiteral("qrc:/sheet.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        qCritical() << component.errors();
        return false;
    }
    root->setSize(size);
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
    QTest::qWait(900);
    const QImage image = view.grabWindow();
    if (image.isNull() || !image.save(path))
        return false;
    qInfo("%s", qPrintable(path));
    return true;
}
