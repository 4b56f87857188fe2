/*
 * Lists the content kinds on offer and turns a choice into a new plan item. A choice starts a
 * detached coroutine that waits for the store's add, signals finished, then opens the new item's
 * detail. The store's changed signal is forwarded as this object's own, so adding is read again
 * when the store reports a change.
 */
#include "add_sheet_model.h"

#include "ui/core/icons.h"
#include "util/detached.h"

namespace {

// Arguments are taken by value because the coroutine outlives the caller's references; the
// QPointers turn null if their objects are destroyed during the wait.
QCoro::Task<> addAndOpen(QPointer<AddSheetModel> sheet, QPointer<PlanStore> plan,
                         QPointer<DetailActions> actions, QString kind, std::optional<QString> day) {
    const std::optional<QString> id = co_await plan->add(std::move(kind), std::move(day));
    if (!sheet)
        co_return;
    Q_EMIT sheet->finished();
    // Checked after finished, whose handlers may run first; the item must still be in the plan to
    // be opened.
    if (id && plan && plan->byId(*id) && actions)
        co_await actions->openDetail(*id);
}

} // namespace

AddSheetModel::AddSheetModel(QObject* parent)
    : QObject(parent) {}

void AddSheetModel::setPlan(PlanStore* plan) {
    // Setting the same store again must not connect twice, or each store change would emit changed
    // twice.
    if (_plan == plan)
        return;
    if (_plan)
        disconnect(_plan, nullptr, this, nullptr);
    _plan = plan;
    if (_plan)
        connect(_plan, &PlanStore::changed, this, &AddSheetModel::changed);
    Q_EMIT changed();
}

void AddSheetModel::setActions(DetailActions* actions) {
    _actions = actions;
    Q_EMIT changed();
}

void AddSheetModel::setDate(const QString& date) {
    _date = date;
    Q_EMIT changed();
}

void AddSheetModel::setStory(bool story) {
    _story = story;
    Q_EMIT changed();
}

QVariantList AddSheetModel::kinds() const {
    const auto kind = [](const char* wire, const char* label, const QString& hint, const MaterialIcon& icon) {
        return QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(wire)},
                           {QStringLiteral("label"), QString::fromLatin1(label)},
                           {QStringLiteral("hint"), hint},
                           {QStringLiteral("glyph"), icon.glyph()}};
    };
    QVariantList kinds{kind("post", "Post", QStringLiteral("Markanızın renkleriyle bir kare"), icons::image),
                       kind("reel", "Reels", QStringLiteral("Kısa bir video"), icons::movie)};
    if (_story)
        kinds.push_back(
            kind("story", "Story", QStringLiteral("Dikey, bir gün görünen paylaşım"), icons::cropPortrait));
    kinds.push_back(kind("idea", "Fikir", QStringLiteral("Sonra hazırlamak için bir not"), icons::lightbulb));
    return kinds;
}

bool AddSheetModel::adding() const {
    return _plan && _plan->busy().contains(QStringLiteral("add"));
}

void AddSheetModel::choose(const QString& kind) {
    if (!_plan)
        return;
    // An empty date becomes nullopt, so the store receives no day rather than an empty string.
    std::optional<QString> day = _date.isEmpty() ? std::nullopt : std::optional(_date);
    detach(addAndOpen(this, _plan, _actions, kind, std::move(day)));
}
