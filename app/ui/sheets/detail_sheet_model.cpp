/*
 * Looks up one item in the plan and derives everything a detail sheet displays about it, including
 * which main button it offers. A new plan, a new id and two signals of the plan all run _rebuild,
 * which replaces _item and _shown together before emitting changed. _compose gathers the facts and
 * sentences from detail_status and adds the versions, tags and button states. The button methods
 * hand the held item back to the plan, whose notifications then refresh the sheet.
 */
#include "detail_sheet_model.h"

#include "state/picture_failure_text.h"
#include "ui/core/icons.h"
#include "ui/core/widgets/post_preview_look.h"
#include "ui/sheets/detail_status.h"
#include "util/start_task.h"

DetailSheetModel::DetailSheetModel(QObject* parent)
    : QObject(parent) {}

void DetailSheetModel::setPlan(PlanStore* plan) {
    if (_plan == plan)
        return;
    // The old plan is dropped with all its connections first, or its signals would go on
    // rebuilding this sheet.
    if (_plan)
        disconnect(_plan, nullptr, this, nullptr);
    _plan = plan;
    if (_plan) {
        connect(_plan, &PlanStore::changed, this, &DetailSheetModel::_rebuild);
        // A picture failure comes after the approval's reload.
        connect(_plan, &PlanStore::picturesChanged, this, &DetailSheetModel::_rebuild);
    }
    _rebuild();
}

void DetailSheetModel::setItemId(const QString& id) {
    if (_itemId == id)
        return;
    _itemId = id;
    _rebuild();
}

void DetailSheetModel::_rebuild() {
    // The pointer is used within this call only. What stays is the PlanItem made from
    // _plan->shared, so later reads do not depend on the pointer.
    const Item* found = _plan && !_itemId.isEmpty() ? _plan->byId(_itemId) : nullptr;
    _item = found ? PlanItem(_plan->shared(*found)) : PlanItem();
    // An item that is not found resets every field to its default, so nothing of the previous item
    // stays visible.
    _shown = found ? _compose(*found) : Shown();
    Q_EMIT changed();
}

DetailSheetModel::Shown DetailSheetModel::_compose(const Item& item) const {
    Shown shown;
    const DetailFacts facts = detailFacts(*_plan, item);
    shown.aspect = previewAspect(item, _plan->formatOf(item));
    const std::span<const Item* const> versions = _plan->versionsOf(item);
    // A single version leaves the list empty, as there is nothing to switch between.
    if (versions.size() >= 2) {
        for (const Item* version : versions) {
            const std::optional<FormatInfo> format = _plan->formatOf(*version);
            const QString label = format ? format->longLabel : QString();
            const QString platform = format ? format->platformName : QString();
            shown.versions.push_back(
                QVariantMap{{QStringLiteral("id"), QString::fromStdString(version->id)},
                            {QStringLiteral("label"), label},
                            {QStringLiteral("name"), platform + QStringLiteral(": ") + label},
                            {QStringLiteral("current"), version->id == item.id}});
        }
    }
    shown.waiting = facts.waiting;
    shown.statusLine = detailStatusLine(*_plan, item, facts);
    shown.caption = QString::fromStdString(item.caption);
    QStringList tags;
    for (const std::string& tag : item.tags)
        tags << QString::fromStdString(tag);
    shown.tags = tags.join(QLatin1Char(' '));
    // The plan is asked about a picture failure only for approved items; for others the text stays
    // empty.
    if (item.done) {
        if (const std::optional<QString> failure = _plan->pictureFailure(item))
            shown.pictureFailure = pictureFailureText(*failure);
    }
    // Something can be taken off the plan only while it awaits approval and its platform is live.
    shown.canUnplan = facts.waiting && !facts.notLive;
    // The order of the tests matters. An approved item on a live platform can be taken back, while
    // a platform that is not live gives "sample" whether or not the item is approved. What remains
    // is unapproved: an idea must become a draft first, and anything else can be approved. An
    // unknown format does not count as not live.
    if (item.done && !facts.notLive)
        shown.action = QStringLiteral("takeBack");
    else if (facts.notLive)
        shown.action = QStringLiteral("sample");
    else
        shown.action =
            item.status == ItemStatus::idea ? QStringLiteral("toDraft") : QStringLiteral("approve");
    // An item with an action still under way, listed by id in busy(), keeps the button disabled
    // even if it could be published.
    shown.approveEnabled = _plan->canPublish(item) && !_plan->busy().contains(_itemId);
    // The leading :: is needed because the member function of the same name hides the free one.
    shown.takeBackQuestion = ::takeBackQuestion(*_plan, item, facts);
    return shown;
}

QVariantMap DetailSheetModel::texts() {
    return {{QStringLiteral("loading"), QStringLiteral("Yükleniyor")},
            {QStringLiteral("close"), QStringLiteral("Kapat")},
            {QStringLiteral("soon"), QStringLiteral("Video paylaşımı yakında")},
            {QStringLiteral("versions"), QStringLiteral("Bu içeriğin sürümleri")},
            {QStringLiteral("waiting"), QStringLiteral("Onay bekliyor")},
            {QStringLiteral("retry"), QStringLiteral("Yeniden dene")},
            {QStringLiteral("unplan"), QStringLiteral("Plandan kaldır")},
            {QStringLiteral("sample"), QStringLiteral("Örnek")},
            {QStringLiteral("toDraft"), QStringLiteral("Taslağa çevir")},
            {QStringLiteral("approve"), QStringLiteral("Onayla")},
            {QStringLiteral("edit"), QStringLiteral("Düzenle")}};
}

QVariantMap DetailSheetModel::glyphs() {
    return {{QStringLiteral("close"), icons::close.glyph()}, {QStringLiteral("edit"), icons::edit.glyph()}};
}

void DetailSheetModel::approve() {
    // While the sheet is loading there is no valid item and the button does nothing; the other
    // actions below check the same way.
    if (_item.valid())
        startTask(_plan->approveNext(_item.item()));
}

void DetailSheetModel::toDraft() {
    if (_item.valid())
        startTask(_plan->toDraft(_item.item()));
}

void DetailSheetModel::unplan() {
    if (_item.valid())
        startTask(_plan->unplan(_item.item()));
}

void DetailSheetModel::unapprove() {
    if (_item.valid())
        startTask(_plan->unapprove(_item.item()));
}

void DetailSheetModel::retryPicture() {
    // This is a plain call on the plan, unlike the actions above, which are tasks and go through
    // startTask.
    if (_item.valid())
        _plan->retryPicture(_item.item());
}
