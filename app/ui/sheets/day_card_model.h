#pragma once

#include "state/plan_store.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Everything the day card shows for one day, worded once at every plan notification.
class DayCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlanStore* plan READ plan WRITE setPlan NOTIFY changed)
    Q_PROPERTY(QString day READ day WRITE setDay NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(bool open READ open NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(QString menuLabel READ menuLabel NOTIFY changed)
    Q_PROPERTY(bool menuEnabled READ menuEnabled NOTIFY changed)
    Q_PROPERTY(bool menuLocks READ menuLocks NOTIFY changed)
    Q_PROPERTY(QVariantList specials READ specials NOTIFY changed)
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString addLabel READ addLabel NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QVariantMap glyphs READ glyphs CONSTANT)
public:
    explicit DayCardModel(QObject* parent = nullptr);

    PlanStore* plan() const { return _plan; }
    void setPlan(PlanStore* plan);
    QString day() const { return _day; }
    void setDay(const QString& day);

    QString heading() const { return _shown.heading; }
    // Today or later: the day can still be changed.
    bool open() const { return _shown.open; }
    bool locked() const { return _shown.locked; }
    // The one entry of the day's menu, whether it can be chosen, and whether choosing it locks.
    QString menuLabel() const { return _shown.menuLabel; }
    bool menuEnabled() const { return _shown.menuEnabled; }
    bool menuLocks() const { return _shown.menuLocks; }
    // One entry per special day: {name, text, packLabel, packLocation}.
    QVariantList specials() const { return _shown.specials; }
    // One entry per item: {id, item, line, title, caption}.
    QVariantList items() const { return _shown.items; }
    // What a free day without items says; empty when it has items.
    QString emptyText() const { return _shown.emptyText; }
    QString addLabel() const { return _shown.addLabel; }
    static QVariantMap texts();
    static QVariantMap glyphs();

    // The advice for a special day's tone ("celebrate" → "Kutlama paylaşımı uygun").
    static QString toneAdvice(SpecialDayTone tone);

    Q_INVOKABLE void toggleDay();

Q_SIGNALS:
    void changed();

private:
    // What the card shows, composed once per change of the plan or the day.
    struct Shown {
        QString heading;
        bool open = false;
        bool locked = false;
        QString menuLabel;
        bool menuEnabled = false;
        bool menuLocks = false;
        QVariantList specials;
        QVariantList items;
        QString emptyText;
        QString addLabel;
    };

    void _rebuild();
    QString _heading() const;
    bool _open() const;
    bool _locked() const;
    QString _menuLabel() const;
    bool _menuEnabled() const;
    bool _menuLocks() const;
    QVariantList _specials() const;
    QVariantList _items() const;
    QString _emptyText() const;
    QString _addLabel() const;

    QPointer<PlanStore> _plan;
    QString _day;
    Shown _shown;
};
