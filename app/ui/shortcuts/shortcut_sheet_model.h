#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The "Klavye kısayolları" sheet (F1): every key of the application, grouped by the screen it
// works on. Each group is {title, rows}; each row {keys, text, name}, `name` being what a screen
// reader says for the row.
class ShortcutSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    Q_PROPERTY(QString closeGlyph READ closeGlyph CONSTANT)
    Q_PROPERTY(QVariantList groups READ groups CONSTANT)
public:
    using QObject::QObject;

    static QString title() { return QStringLiteral("Klavye kısayolları"); }
    static QString closeLabel() { return QStringLiteral("Kapat"); }
    static QString closeGlyph();
    static QVariantList groups();
};
