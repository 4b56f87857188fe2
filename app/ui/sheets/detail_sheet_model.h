#pragma once

#include "state/plan_store.h"
#include "ui/core/plan_item.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Everything the item detail sheet shows for one item id, worded once at every plan notification,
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

    bool found() const { return _item.valid(); }
    PlanItem item() const { return _item; }
    QString title() const { return _item.title(); }
    bool reel() const { return _item.valid() && _item.item().type == ItemType::reel; }
    // Width over height of the item's preview (the preview's own rule: 0.5625 but for posts).
    double aspect() const { return _shown.aspect; }
    // One entry per version when there are two or more: {id, label, name, current}.
    QVariantList versions() const { return _shown.versions; }
    bool waiting() const { return _shown.waiting; }
    QString statusLine() const { return _shown.statusLine; }
    QString caption() const { return _shown.caption; }
    QString tags() const { return _shown.tags; }
    // "Görsel hazırlanamadı. … Onayınız duruyor." for an approved item whose picture failed.
    QString pictureFailure() const { return _shown.pictureFailure; }
    bool canUnplan() const { return _shown.canUnplan; }
    // The first control of the action row: "sample", "toDraft", "approve" or "takeBack".
    QString action() const { return _shown.action; }
    bool approveEnabled() const { return _shown.approveEnabled; }
    QString takeBackQuestion() const { return _shown.takeBackQuestion; }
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
    // What the sheet shows of the item, composed once per change.
    struct Shown {
        double aspect = 1.0;
        QVariantList versions;
        bool waiting = false;
        QString statusLine;
        QString caption;
        QString tags;
        QString pictureFailure;
        bool canUnplan = false;
        QString action;
        bool approveEnabled = false;
        QString takeBackQuestion;
    };

    void _rebuild();
    Shown _compose(const Item& item) const;

    QPointer<PlanStore> _plan;
    QString _itemId;
    // The item as the last change found it, shared with every QML read of `item`.
    PlanItem _item;
    Shown _shown;
};
