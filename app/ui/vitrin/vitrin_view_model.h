#pragma once

#include "state/plan_store.h"
#include "ui/core/rows_model.h"
#include "ui/core/shown_rebuild.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The filters of one shelf. Every field is a word; "any" lets everything through.
struct VitrinFilters {
    QString sort = QStringLiteral("soon");    // "soon", "late" or "title"
    QString status = QStringLiteral("any");   // "any", "done", "draft", "ready" or "idea"
    QString source = QStringLiteral("any");   // "any", "kit" or "canva"
    QString time = QStringLiteral("any");     // "any", "week", "month" or "past"
    QString platform = QStringLiteral("any"); // "any" or a platform id
    QString format = QStringLiteral("any");   // "any" or a format key

    // The field named by `key`; an unknown key reads the format.
    QString of(QStringView key) const;
    // A copy with one field replaced. A new platform also drops the format choice.
    VitrinFilters withKey(QStringView key, const QString& value) const;
    // How many of the narrowing fields are set; the sort order never counts.
    int active() const;

    bool operator==(const VitrinFilters&) const = default;
};

// One group of the filter sheet: a heading and its choices as (value, label).
struct FilterGroup {
    QString key;
    QString title;
    std::vector<std::pair<QString, QString>> choices;

    bool operator==(const FilterGroup&) const = default;
};

// One piece of content on a shelf, with the other formats of the same content. Both are the plan
// store's own items, read in place: an idea holds until the plan changes.
struct Idea {
    const Item& item;
    std::span<const Item* const> versions;
};

// The showcase: two shelves (ready content and the user's library), a type tab, each shelf's
// filters, and an optional target day, time and type to bring content to. The ideas are derived
// from the plan at every call.
class VitrinViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The showcase view model belongs to the running application.")
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY changed)
    Q_PROPERTY(QString shelf READ shelf NOTIFY changed)
    Q_PROPERTY(QString targetDay READ targetDayText NOTIFY changed)
    Q_PROPERTY(int active READ active NOTIFY changed)
    Q_PROPERTY(QString forWords READ forWords NOTIFY changed)
    Q_PROPERTY(QString bringWords READ bringWords NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString shelfButton READ shelfButton NOTIFY changed)
    Q_PROPERTY(QString filterButton READ filterButton NOTIFY changed)
    Q_PROPERTY(QString filterButtonLabel READ filterButtonLabel NOTIFY changed)
    Q_PROPERTY(QString countLine READ currentCountLine NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(int ideaCount READ ideaCount NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* ideasModel READ ideasModel CONSTANT)
    Q_PROPERTY(QString shelfGlyph READ shelfGlyph NOTIFY changed)
    Q_PROPERTY(QVariantMap glyphs READ glyphs CONSTANT)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
public:
    explicit VitrinViewModel(PlanStore& plan);

    PlanStore& plan() const { return _plan; }
    const QString& tab() const { return _tab; }
    const QString& shelf() const { return _shelf; }
    const std::optional<QString>& targetDay() const { return _targetDay; }
    const std::optional<QString>& targetTime() const { return _targetTime; }
    const std::optional<QString>& targetType() const { return _targetType; }
    QString targetDayText() const { return _targetDay.value_or(QString()); }

    // Takes the day, time and type of a "/vitrin" address. A day that is malformed, past or locked
    // drops all three; a malformed time or an unknown type is dropped alone. Notifies only when the
    // targets change, so that a screen already on view follows a new address.
    void openFor(std::optional<QString> day, std::optional<QString> time, std::optional<QString> type);
    Q_INVOKABLE void clearDay();
    // Back to the showcase's first look: no target, the first tab, the showcase shelf and default
    // filters. Run whenever the workspace is closed or replaced.
    void reset();
    void setTab(const QString& tab);
    Q_INVOKABLE void switchShelf();

    // The filters of the shelf on view.
    VitrinFilters filters() const;
    void apply(const VitrinFilters& filters);
    // Back to the default filters of the shelf on view; the target day goes too.
    Q_INVOKABLE void clearFilters();
    // The filters in use, the target day counting as one.
    int active() const;

    std::vector<FilterGroup> groupsFor(const VitrinFilters& filters) const;
    std::vector<Idea> ideasFor(const VitrinFilters& filters) const;
    std::vector<Idea> ideas() const { return ideasFor(filters()); }

    QString forWords() const;
    QString bringWords() const;
    // Approves the item for the target day: the target time, else the day's first posting slot,
    // else noon. Does nothing without a target day.
    QCoro::Task<> bringTo(Item item);

    // ---- Texts of the screen ----
    QString heading() const;
    QString subtitle() const;
    QString shelfButton() const;
    QString filterButton() const;
    QString filterButtonLabel() const;
    QString countLine(int ideas) const;
    QString emptyText() const;
    // The status line of a tile: where an approved item sits, else its state.
    QString statusText(const Item& item) const;
    // "Bu saatte" or "Bu günde" for an item already at the target; empty otherwise.
    QString marker(const Item& item) const;
    QString tileLabel(const Idea& idea) const;
    // The formats of an idea in a few words: "Çoklu format (2)", "Sadece Reels", "Sadece gönderi".
    QString formatWords(const Idea& idea) const;

    // ---- What the screen binds to ----
    RowsModel* ideasModel() { return &_rows; }
    int ideaCount() const { return _rows.rowCount(); }
    QString currentCountLine() const { return countLine(ideaCount()); }
    QString shelfGlyph() const;
    static QVariantMap glyphs();
    // The type chips as (value, label).
    static QVariantList tabs();
    // Brings the idea on view with this id to the target day; not awaited.
    Q_INVOKABLE void bring(const QString& itemId);
    // Reloads the plan (pull-to-refresh); not awaited.
    Q_INVOKABLE void refresh();
    // Whether the screen is on view; while it is not, plan changes wait for it to come back.
    Q_INVOKABLE void setShown(bool shown) { _view.setShown(shown); }
    bool shown() const { return _view.shown(); }
    // The filter sheet edits a draft, a map of the filter fields, and applies it at the end.
    Q_INVOKABLE QVariantMap draft() const { return toMap(filters()); }
    Q_INVOKABLE static QVariantMap defaultDraft() { return toMap(VitrinFilters()); }
    Q_INVOKABLE static QVariantMap withChoice(const QVariantMap& draft, const QString& key,
                                              const QString& value);
    Q_INVOKABLE QVariantList groupsOf(const QVariantMap& draft) const;
    Q_INVOKABLE QString showLabel(const QVariantMap& draft) const;
    Q_INVOKABLE static bool clearable(const QVariantMap& draft);
    Q_INVOKABLE void applyDraft(const QVariantMap& draft) { apply(fromMap(draft)); }
    static QVariantMap toMap(const VitrinFilters& filters);
    static VitrinFilters fromMap(const QVariantMap& map);

    // The grid's columns for a window width in logical pixels, and the ideas of each column.
    Q_INVOKABLE static int columnsFor(double width);
    static std::vector<std::vector<int>> columnsOf(int count, int columns);

Q_SIGNALS:
    void changed();

private:
    void _notify();
    void _rebuild();
    // The texts of a tile, as its composed roles read them.
    QString _titleOf(const Idea& idea) const { return QString::fromStdString(idea.item.title); }
    QString _statusOf(const Idea& idea) const { return statusText(idea.item); }
    QString _markerOf(const Idea& idea) const { return marker(idea.item); }
    QString _bringLabel(const Idea& idea) const;
    // What every item of one `ideasFor` is measured against, worked out once, in the items' own
    // text so that no item's fields are converted.
    enum class Sort { soon, late, title };
    struct Context {
        std::string today;
        std::string weekEnd;
        std::string monthEnd;
        std::optional<std::string> targetDay;
        bool quiet = false;
        // The type word an item must have: the tab's, else the target type's.
        std::string tab;
        // "done", a status word, or empty for any.
        std::string status;
        Sort sort = Sort::soon;
        // With a platform or a format chosen: both as the items write them, and the platform of
        // each format key (the first platform that lists it, as `formatOf` finds it).
        std::string platform;
        std::string format;
        std::unordered_map<std::string, std::string> platformOf;
    };
    // An item with what the order compares, worked out once.
    struct Ranked {
        const Item* item = nullptr;
        QString title;   // lower-cased by Turkish rules
        std::string key; // date and time, "null" for either one missing
        int distance = 0;
        bool past = false;
    };
    Context _context(const VitrinFilters& filters) const;
    Ranked _ranked(const Item& item, const Context& context) const;
    // The shelf's items, read in place; they hold until the plan changes.
    std::vector<const Item*> _pool() const;
    bool _quietDay() const;
    bool _pass(const Item& item, const VitrinFilters& filters, const Context& context) const;
    int _order(const Ranked& a, const Ranked& b, const Context& context) const;

    PlanStore& _plan;
    QString _tab = QStringLiteral("all");
    QString _shelf = QStringLiteral("vitrin");
    VitrinFilters _vitrinFilters;
    VitrinFilters _libraryFilters;
    std::optional<QString> _targetDay;
    std::optional<QString> _targetTime;
    std::optional<QString> _targetType;
    RowsModel _rows;
    ShownRebuild _view{[this] { _notify(); }};
};
