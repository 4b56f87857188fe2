#pragma once

#include "ui/core/plan_item.h"
#include "state/plan_store.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Everything the item detail sheet shows for one item id, worded anew at every plan notification,
// and the actions of its buttons. An id the plan no longer holds shows the loading state.
class DetailSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlanStore* plan READ plan WRITE setPlan NOTIFY changed)
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY changed)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(PlanItem item READ item NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool reel READ reel NOTIFY changed)
    Q_PROPERTY(double aspect READ aspect NOTIFY changed)
    Q_PROPERTY(QVariantList versions READ versions NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString tags READ tags NOTIFY changed)
    Q_PROPERTY(QString pictureFailure READ pictureFailure NOTIFY changed)
    Q_PROPERTY(bool canUnplan READ canUnplan NOTIFY changed)
    Q_PROPERTY(QString action READ action NOTIFY changed)
    Q_PROPERTY(bool approveEnabled READ approveEnabled NOTIFY changed)
    Q_PROPERTY(QString takeBackQuestion READ takeBackQuestion NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QVariantMap glyphs READ glyphs CONSTANT)
public:
    explicit DetailSheetModel(QObject* parent = nullptr);

    PlanStore* plan() const { return _plan; }
    void setPlan(PlanStore* plan);
    QString itemId() const { return _itemId; }
    void setItemId(const QString& id);

    bool found() const { return _item.has_value(); }
    PlanItem item() const { return _item ? PlanItem(*_item) : PlanItem(); }
    QString title() const;
    bool reel() const { return _item && _item->type == ItemType::reel; }
    // Width over height of the item's preview (the preview's own rule: 0.5625 but for posts).
    double aspect() const;
    // One entry per version when there are two or more: {id, label, name, current}.
    QVariantList versions() const;
    bool waiting() const;
    QString statusLine() const;
    QString caption() const;
    QString tags() const;
    // "Görsel hazırlanamadı. … Onayınız duruyor." for an approved item whose picture failed.
    QString pictureFailure() const;
    bool canUnplan() const;
    // The first control of the action row: "sample", "toDraft", "approve" or "takeBack".
    QString action() const;
    bool approveEnabled() const;
    QString takeBackQuestion() const;
    static QVariantMap texts();
    static QVariantMap glyphs();

    // Each starts the plan's action and returns at once.
    Q_INVOKABLE void approve();
    Q_INVOKABLE void toDraft();
    Q_INVOKABLE void unplan();
    Q_INVOKABLE void unapprove();
    Q_INVOKABLE void retryPicture();

Q_SIGNALS:
    void changed();

private:
    void _rebuild();

    QPointer<PlanStore> _plan;
    QString _itemId;
    std::optional<Item> _item;
};
