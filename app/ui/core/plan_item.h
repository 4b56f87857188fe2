#pragma once

// An `Item` as a QML value: screens hand items to the shared elements as `planItem` values, and the
// elements' C++ helpers read the whole record back. Only what QML itself binds to is a property.
// Copies share one record: a QML read copies a pointer, not the item.

#include "contract/plan_models.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class PlanItem {
    Q_GADGET
    QML_VALUE_TYPE(planItem)
    Q_PROPERTY(bool valid READ valid CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool done READ done CONSTANT)
public:
    PlanItem() = default;
    explicit PlanItem(Item item)
        : _item(std::make_shared<const Item>(std::move(item))) {}
    // Shares a record, such as the plan store's own (see `PlanStore::shared`).
    explicit PlanItem(std::shared_ptr<const Item> item)
        : _item(std::move(item)) {}

    bool valid() const { return _item != nullptr; }
    QString id() const { return _item ? QString::fromStdString(_item->id) : QString(); }
    QString title() const { return _item ? QString::fromStdString(_item->title) : QString(); }
    bool done() const { return _item && _item->done; }
    const Item& item() const { return _item ? *_item : none(); }

    bool operator==(const PlanItem& other) const {
        return _item == other._item || (_item && other._item && *_item == *other._item);
    }

private:
    static const Item& none() {
        static const Item empty{};
        return empty;
    }

    std::shared_ptr<const Item> _item;
};
