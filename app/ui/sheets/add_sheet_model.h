#pragma once

#include "state/plan_store.h"
#include "ui/sheets/detail_actions.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The add sheet: the kinds of content that can be created (Story only where the caller allows it),
// and what choosing one does.
class AddSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlanStore* plan READ plan WRITE setPlan NOTIFY changed)
    Q_PROPERTY(DetailActions* actions READ actions WRITE setActions NOTIFY changed)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY changed)
    Q_PROPERTY(bool story READ story WRITE setStory NOTIFY changed)
    Q_PROPERTY(QVariantList kinds READ kinds NOTIFY changed)
    Q_PROPERTY(bool adding READ adding NOTIFY changed)
    Q_PROPERTY(QString heading READ heading CONSTANT)
public:
    explicit AddSheetModel(QObject* parent = nullptr);

    PlanStore* plan() const { return _plan; }
    void setPlan(PlanStore* plan);
    DetailActions* actions() const { return _actions; }
    void setActions(DetailActions* actions);
    QString date() const { return _date; }
    void setDate(const QString& date);
    bool story() const { return _story; }
    void setStory(bool story);

    // {kind, label, hint, glyph}, in the order shown.
    QVariantList kinds() const;
    bool adding() const;
    static QString heading() { return QStringLiteral("Ne eklemek istersiniz?"); }

    // Creates content of that kind on the sheet's day; the sheet is asked to close once the plan has
    // it, and the new item's detail opens.
    Q_INVOKABLE void choose(const QString& kind);

Q_SIGNALS:
    void changed();
    // The sheet's work is done: close it.
    void finished();

private:
    QPointer<PlanStore> _plan;
    QPointer<DetailActions> _actions;
    QString _date;
    bool _story = false;
};
