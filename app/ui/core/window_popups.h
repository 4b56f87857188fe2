#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The QML singleton `WindowPopups`: what a page that covers the whole window does with the sheets,
// dialogs and menus left open over it.
class WindowPopups final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Closes every popup open in the window of `item` (sheets, dialogs, menus, tool tips).
    Q_INVOKABLE void closeAll(QQuickItem* item) const;
    // How many popups are open in the window of `item`.
    Q_INVOKABLE int openCount(QQuickItem* item) const;
};
