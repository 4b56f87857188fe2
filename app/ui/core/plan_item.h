#pragma once

// An `Item` as a QML value: screens hand items to the shared elements as `planItem` values, and the
// elements' C++ helpers read the whole record back. Only what QML itself binds to is a property.

#include "contract/plan_models.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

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
        : _item(std::move(item))
        , _valid(true) {}

    bool valid() const { return _valid; }
    QString id() const { return QString::fromStdString(_item.id); }
    QString title() const { return QString::fromStdString(_item.title); }
    bool done() const { return _item.done; }
    const Item& item() const { return _item; }

    bool operator==(const PlanItem& other) const { return _valid == other._valid && _item == other._item; }

private:
    Item _item{};
    bool _valid = false;
};
