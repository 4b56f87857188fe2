#include "detail_sheet_model.h"

#include "ui/core/widgets/post_preview_look.h"
#include "ui/sheets/detail_status.h"
#include "ui/core/icons.h"
#include "util/start_task.h"

DetailSheetModel::DetailSheetModel(QObject* parent)
    : QObject(parent) {}

void DetailSheetModel::setPlan(PlanStore* plan) {
    if (_plan == plan)
        return;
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
    _item = _plan && !_itemId.isEmpty() ? _plan->byId(_itemId) : std::nullopt;
    Q_EMIT changed();
}

QString DetailSheetModel::title() const {
    return _item ? QString::fromStdString(_item->title) : QString();
}

double DetailSheetModel::aspect() const {
    return _item ? previewAspect(*_item, _plan->formatOf(*_item)) : 1.0;
}

QVariantList DetailSheetModel::versions() const {
    if (!_item)
        return {};
    const std::vector<Item> versions = _plan->versionsOf(*_item);
    if (versions.size() < 2)
        return {};
    QVariantList entries;
    for (const Item& version : versions) {
        const std::optional<FormatInfo> format = _plan->formatOf(version);
        const QString label = format ? format->longLabel : QString();
        const QString platform = format ? format->platformName : QString();
        entries.push_back(QVariantMap{{QStringLiteral("id"), QString::fromStdString(version.id)},
                                      {QStringLiteral("label"), label},
                                      {QStringLiteral("name"), platform + QStringLiteral(": ") + label},
                                      {QStringLiteral("current"), version.id == _item->id}});
    }
    return entries;
}

bool DetailSheetModel::waiting() const {
    return _item && detailFacts(*_plan, *_item).waiting;
}

QString DetailSheetModel::statusLine() const {
    return _item ? detailStatusLine(*_plan, *_item, detailFacts(*_plan, *_item)) : QString();
}

QString DetailSheetModel::caption() const {
    return _item ? QString::fromStdString(_item->caption) : QString();
}

QString DetailSheetModel::tags() const {
    if (!_item)
        return {};
    QStringList tags;
    for (const std::string& tag : _item->tags)
        tags << QString::fromStdString(tag);
    return tags.join(QLatin1Char(' '));
}

QString DetailSheetModel::pictureFailure() const {
    if (!_item || !_item->done)
        return {};
    const std::optional<QString> failure = _plan->pictureFailure(*_item);
    return failure
               ? QStringLiteral("Görsel hazırlanamadı. ") + *failure + QStringLiteral(" Onayınız duruyor.")
               : QString();
}

bool DetailSheetModel::canUnplan() const {
    if (!_item)
        return false;
    const DetailFacts facts = detailFacts(*_plan, *_item);
    return facts.waiting && !facts.notLive;
}

QString DetailSheetModel::action() const {
    if (!_item)
        return {};
    const DetailFacts facts = detailFacts(*_plan, *_item);
    if (_item->done && !facts.notLive)
        return QStringLiteral("takeBack");
    if (facts.notLive)
        return QStringLiteral("sample");
    return _item->status == ItemStatus::idea ? QStringLiteral("toDraft") : QStringLiteral("approve");
}

bool DetailSheetModel::approveEnabled() const {
    return _item && _plan->canPublish(*_item) && !_plan->busy().contains(_itemId);
}

QString DetailSheetModel::takeBackQuestion() const {
    return _item ? ::takeBackQuestion(*_plan, *_item, detailFacts(*_plan, *_item)) : QString();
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
    if (_item)
        startTask(_plan->approveNext(*_item));
}

void DetailSheetModel::toDraft() {
    if (_item)
        startTask(_plan->toDraft(*_item));
}

void DetailSheetModel::unplan() {
    if (_item)
        startTask(_plan->unplan(*_item));
}

void DetailSheetModel::unapprove() {
    if (_item)
        startTask(_plan->unapprove(*_item));
}

void DetailSheetModel::retryPicture() {
    if (_item)
        _plan->retryPicture(*_item);
}
