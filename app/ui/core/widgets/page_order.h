#pragma once

// Keeps a list or grid view's children in the order the page shows them: the header first, then the
// rows, section headings and tiles from top to bottom (left to right within a row), the footer last.
// Tab and screen readers go through an item's children in their stacking order, and a view stacks
// its children in the order it made or reused them, not in the order it lays them out.
//
//     ListView { id: list; … }
//     PageOrder { view: list }

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class PageOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A ListView or GridView (any flickable with a content item; header and footer when it has them).
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
public:
    using QObject::QObject;

    QQuickItem* view() const { return _view; }
    void setView(QQuickItem* view);

Q_SIGNALS:
    void viewChanged();

private Q_SLOTS:
    void _arrangeSoon();

private:
    void _arrange();
    void _followChildren();
    QQuickItem* _viewItem(const char* property) const;

    QPointer<QQuickItem> _view;
    QPointer<QQuickItem> _content;
    bool _arrangePending = false;
};
