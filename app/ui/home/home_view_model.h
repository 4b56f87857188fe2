#pragma once

#include "state/plan_store.h"
#include "ui/core/plan_item.h"
#include "ui/core/rows_model.h"
#include "ui/core/shown_rebuild.h"
#include "ui/core/widgets/display_timer.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

// The home tab: the today card with its proposals for the next open posting slot and the take-back
// countdown after an approval on it, the week strip and the picked day's list. Beyond the shared plan
// it keeps only the picked day, the option on show and the countdown; everything else is derived,
// once per change: the properties read what the last change composed, and a countdown tick moves
// only the seconds.
class HomeViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home view model belongs to the running application.")
    // The Instagram banner.
    Q_PROPERTY(QString igLine READ igLine NOTIFY changed)
    // The today card.
    Q_PROPERTY(QString cardDay READ cardDay NOTIFY changed)
    Q_PROPERTY(QString title READ cardTitle NOTIFY changed)
    Q_PROPERTY(bool hasSlot READ hasSlot NOTIFY changed)
    Q_PROPERTY(bool hasItem READ hasItem NOTIFY changed)
    Q_PROPERTY(QString emptyText READ cardEmptyText NOTIFY changed)
    Q_PROPERTY(QString vitrinLocation READ vitrinLocation NOTIFY changed)
    Q_PROPERTY(QVariantList badges READ badges NOTIFY changed)
    Q_PROPERTY(PlanItem cardItem READ cardItem NOTIFY changed)
    Q_PROPERTY(QString cardItemId READ cardItemId NOTIFY changed)
    Q_PROPERTY(bool offered READ cardOffered NOTIFY changed)
    Q_PROPERTY(int countdown READ countdown NOTIFY countdownChanged)
    Q_PROPERTY(QString previewLabel READ previewLabel NOTIFY changed)
    Q_PROPERTY(QString takeBackWarning READ takeBackWarning NOTIFY changed)
    Q_PROPERTY(QString approveLabel READ approveLabel NOTIFY changed)
    Q_PROPERTY(bool approveBusy READ approveBusy NOTIFY changed)
    Q_PROPERTY(QString optionsLine READ optionsLine NOTIFY changed)
    Q_PROPERTY(QString pillText READ pillText NOTIFY changed)
    Q_PROPERTY(QString announcement READ announcement NOTIFY announce)
    // The week strip and the day list.
    Q_PROPERTY(QString weekSummary READ weekSummary NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* days READ days CONSTANT)
    Q_PROPERTY(QString weekDay READ weekDay NOTIFY changed)
    Q_PROPERTY(QString dayTitle READ dayTitle NOTIFY changed)
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* dayRows READ dayRows CONSTANT)
    Q_PROPERTY(QString dayFooter READ dayFooter NOTIFY changed)
    Q_PROPERTY(QString dayVitrinLocation READ dayVitrinLocation NOTIFY changed)
    Q_PROPERTY(QString dayVitrinLabel READ dayVitrinLabel NOTIFY changed)
    Q_PROPERTY(QString dayAddLabel READ dayAddLabel NOTIFY changed)
    Q_PROPERTY(PlanStore* plan READ planPointer CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QVariantMap glyphs READ glyphs CONSTANT)
public:
    // Seconds a countdown starts from.
    static constexpr int countFrom = 15;

    // The countdown ticks on `ticker` (restarted for each second) when given, else on a timer of its own.
    explicit HomeViewModel(PlanStore& plan, DisplayTimer* ticker = nullptr);
    // How long one second of the countdown lasts (1000 ms unless a test shortens it).
    void setTickInterval(int ms) { _tickMs = ms; }

    PlanStore& plan() const { return _plan; }
    PlanStore* planPointer() const { return &_plan; }

    // ---- Derived from the plan at each call; the items are the store's (see PlanStore) ----
    std::optional<Slot> slot() const;
    const Item* approved() const;
    PlanStore::ItemRefs options() const;
    int shownAt() const;
    const Item* item() const;
    bool offered() const;
    QString dayWord() const;
    QString title() const;
    QString emptyText() const;
    std::optional<int> counting() const;
    std::vector<QString> week() const;
    QString weekDay() const;

    // Whether the slot's day has a special day that asks for no sales.
    bool quietDay(const Slot& slot) const;
    // "Post", "Reels", "Story", "Her tür"; empty for a kind without a word.
    static QString kindWord(const QString& kind);

    // ---- Operations ----
    QCoro::Task<> approveHere();
    Q_INVOKABLE void otherOption();
    QCoro::Task<> takeBack();
    Q_INVOKABLE void setAsking(bool asking) { _asking = asking; }
    Q_INVOKABLE void pickDay(const QString& day);
    // Drops what the card and the week keep for the user: the picked day, the option on show, the
    // countdown and its question. Run whenever the workspace is closed or replaced.
    void reset();
    bool asking() const { return _asking; }
    // Whether the countdown's ticker runs.
    bool ticking() const { return _ticker->isActive(); }

    // The same operations started from QML and not awaited.
    Q_INVOKABLE void approveOnCard();
    Q_INVOKABLE void confirmTakeBack();
    // The day list's row actions, by item id.
    Q_INVOKABLE void approveRow(const QString& itemId);
    Q_INVOKABLE void unplanRow(const QString& itemId);
    // Reloads the plan (pull-to-refresh, F5); not awaited.
    Q_INVOKABLE void refresh();
    // Whether the screen is on view; while it is not, plan changes wait for it to come back.
    Q_INVOKABLE void setShown(bool shown) { _view.setShown(shown); }
    bool shown() const { return _view.shown(); }

    // ---- What the screen draws, composed once per change ----
    QString igLine() const { return _day.igLine; }
    QString cardTitle() const { return _card.title; }
    QString cardEmptyText() const { return _card.emptyText; }
    QString cardDay() const { return _card.day; }
    bool hasSlot() const { return _card.hasSlot; }
    bool hasItem() const { return _card.item.valid(); }
    QString vitrinLocation() const { return _card.vitrinLocation; }
    QVariantList badges() const { return _card.badges; }
    PlanItem cardItem() const { return _card.item; }
    QString cardItemId() const { return _card.item.id(); }
    bool cardOffered() const { return _card.offered; }
    int countdown() const { return _countingId && *_countingId == _card.approvedId ? _count : -1; }
    QString previewLabel() const { return _card.previewLabel; }
    QString takeBackWarning() const { return _card.takeBackWarning; }
    QString approveLabel() const { return _card.approveLabel; }
    bool approveBusy() const { return _card.busy; }
    QString optionsLine() const { return _card.optionsLine; }
    QString pillText() const { return _card.pillText; }
    QString announcement() const { return _announcement; }
    QString weekSummary() const { return _day.weekSummary; }
    RowsModel* days() { return &_days; }
    QString dayTitle() const { return _day.title; }
    QString dayLabel() const { return _day.label; }
    RowsModel* dayRows() { return &_dayRows; }
    QString dayFooter() const { return _day.footer; }
    QString dayVitrinLocation() const { return _day.vitrinLocation; }
    QString dayVitrinLabel() const { return _day.vitrinLabel; }
    QString dayAddLabel() const { return _day.addLabel; }
    static QVariantMap texts();
    static QVariantMap glyphs();

Q_SIGNALS:
    void changed();
    // The seconds left changed; a tick that changes nothing else touches nothing else on screen.
    void countdownChanged();
    // The countdown's start and its take-back, for screen readers; never once a second.
    void announce();

private:
    // The card's answer for one state of the plan: its slot, the approved item in it, the options
    // for it and the item on show.
    struct Derived {
        std::optional<Slot> slot;
        const Item* approved = nullptr;
        PlanStore::ItemRefs options;
        int shownAt = 0;
        const Item* item = nullptr;
    };
    struct Card {
        QString title;
        QString emptyText;
        // "2026-03-03T12:00", or "none" without a slot.
        QString slotAt;
        // The id of the item shown approved; empty when none is.
        QString approvedId;
        bool busy = false;
        QString day;
        bool hasSlot = false;
        QString vitrinLocation;
        QVariantList badges;
        PlanItem item;
        // The item is a proposal for the slot (`offered`).
        bool offered = false;
        QString previewLabel;
        QString takeBackWarning;
        QString approveLabel;
        QString optionsLine;
        QString pillText;
    };
    // The week strip's and the picked day's texts.
    struct Day {
        QString igLine;
        QString weekSummary;
        QString title;
        QString label;
        QString footer;
        QString vitrinLocation;
        QString vitrinLabel;
        QString addLabel;
    };

    const Item* _approvedIn(const Slot& slot) const;
    Derived _derive() const;
    QString _titleOf(const Derived& derived) const;
    QString _emptyTextOf(const Slot& slot) const;
    PlanStore::ItemRefs _optionsFor(const Slot& slot) const;
    int _shownAt(const PlanStore::ItemRefs& options) const;
    void _startCount(const QString& itemId, const QString& slotKey);
    void _stopCount();
    void _tick();
    void _say(QString text);
    void _notify();
    void _logCard();
    Card _composeCard(const Derived& derived) const;
    void _composeDay();

    PlanStore& _plan;
    DisplayTimer* _ticker;
    std::optional<QString> _pickedDay;
    std::optional<QString> _shownId;
    std::optional<QString> _heldSlot;
    std::optional<QString> _countingId;
    int _count = 0;
    int _tickMs = 1000;
    bool _asking = false;
    // The approved item the card showed at its last composition; the take-back question belongs to
    // it, so it is closed (not paused on) once another item, or none, is shown approved.
    QString _cardApproved;
    Card _card;
    Day _day;
    QString _announcement;
    QString _loggedCard;
    RowsModel _days;
    RowsModel _dayRows;
    ShownRebuild _view{[this] { _notify(); }};
};
