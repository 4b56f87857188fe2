#include "ui/core/widgets/page_order.h"

#include <algorithm>

namespace {

// Stacks the children of `parent` as the page shows them, `first` and `last` (either may be null) at
// the two ends.
void stackInPageOrder(QQuickItem* parent, QQuickItem* first, QQuickItem* last) {
    if (!parent)
        return;
    const QList<QQuickItem*> children = parent->childItems();
    QList<QQuickItem*> middle = children;
    middle.removeAll(first);
    middle.removeAll(last);
    std::stable_sort(middle.begin(), middle.end(), [](const QQuickItem* a, const QQuickItem* b) {
        return a->y() < b->y() || (a->y() == b->y() && a->x() < b->x());
    });
    QList<QQuickItem*> order;
    if (first && first->parentItem() == parent)
        order << first;
    order << middle;
    if (last && last->parentItem() == parent)
        order << last;
    if (order == children)
        return;
    for (qsizetype i = 1; i < order.size(); ++i)
        order[i]->stackAfter(order[i - 1]);
}

} // namespace

void PageOrder::setView(QQuickItem* view) {
    if (view == _view)
        return;
    if (_view)
        disconnect(_view, nullptr, this, nullptr);
    if (_content) {
        disconnect(_content, nullptr, this, nullptr);
        for (QQuickItem* child : _content->childItems())
            disconnect(child, nullptr, this, nullptr);
    }
    _view = view;
    _content = _viewItem("contentItem");
    if (_view) {
        // Header and footer are read by name: the views' classes are not public.
        const QMetaObject* meta = _view->metaObject();
        const QMetaMethod arrangeSoon = metaObject()->method(metaObject()->indexOfSlot("_arrangeSoon()"));
        for (const char* signal : {"headerItemChanged()", "footerItemChanged()"}) {
            const int index = meta->indexOfSignal(signal);
            if (index >= 0)
                connect(_view, meta->method(index), this, arrangeSoon);
        }
    }
    if (_content) {
        connect(_content, &QQuickItem::childrenChanged, this, [this] {
            _followChildren();
            _arrangeSoon();
        });
        _followChildren();
    }
    _arrangeSoon();
    Q_EMIT viewChanged();
}

// A child moves when the view lays it out, or puts it in a new place when it reuses it.
void PageOrder::_followChildren() {
    for (QQuickItem* child : _content->childItems()) {
        connect(child, &QQuickItem::xChanged, this, &PageOrder::_arrangeSoon, Qt::UniqueConnection);
        connect(child, &QQuickItem::yChanged, this, &PageOrder::_arrangeSoon, Qt::UniqueConnection);
    }
}

// Once the view is done with what it is doing: a layout pass moves every child, and a view being
// taken down lets go of its children one by one.
void PageOrder::_arrangeSoon() {
    if (_arrangePending)
        return;
    _arrangePending = true;
    QMetaObject::invokeMethod(this, &PageOrder::_arrange, Qt::QueuedConnection);
}

void PageOrder::_arrange() {
    _arrangePending = false;
    stackInPageOrder(_content, _viewItem("headerItem"), _viewItem("footerItem"));
}

QQuickItem* PageOrder::_viewItem(const char* property) const {
    return _view ? _view->property(property).value<QQuickItem*>() : nullptr;
}
