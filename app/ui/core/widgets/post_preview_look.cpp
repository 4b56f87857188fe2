/*
 * Works out how a post's preview card looks: colours, photo address, texts and sizes.
 * `previewLook` computes all of it from one set of inputs and keeps no state. PostPreviewLook
 * holds those inputs for QML; a setter that sees a real change emits `inputsChanged`, which runs
 * `_update` to rebuild the look and emit `lookChanged`. A reload of the plan goes to `_update`
 * directly.
 */
#include "ui/core/widgets/post_preview_look.h"

#include "ui/core/widgets/colors_from_text.h"

#include <algorithm>

namespace {

// The first usable colour wins: near-black for a memorial, the brand kit's settled seed, the brand
// identity's primary, then the theme's. A text that does not parse falls through, so a seed of
// "#12" leaves the choice to the identity.
QColor backgroundOf(const PreviewInputs& in) {
    if (in.item.variant == ItemVariant::memorial)
        return QColor::fromRgba(nearBlack);
    if (in.brand) {
        if (in.brand->kit && in.brand->kit->settledSeed)
            if (auto seed = hexColor(QString::fromStdString(*in.brand->kit->settledSeed)))
                return *seed;
        if (in.brand->identity)
            if (auto primary = hexColor(QString::fromStdString(in.brand->identity->primary)))
                return *primary;
    }
    return in.themePrimary;
}

QString optionalText(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace

double previewAspect(const Item& item, const std::optional<FormatInfo>& format) {
    // Anything but a post is 9/16 whatever its format says; a post without a known format is 4/5.
    if (item.type != ItemType::post)
        return 0.5625;
    return format ? format->aspect : 0.8;
}

QUrl photoUrl(const QString& path, const QString& serviceOrigin) {
    const QUrl address(path);
    // The host is required too: "https:p.png" has a scheme but names no host, so it is treated as
    // a path further down.
    if ((address.scheme() == u"https" || address.scheme() == u"http") && !address.host().isEmpty())
        return address;
    // Anything else is a place on the service, resolved against its origin and never glued to it:
    // glued, "@other.example/p.png" would make the origin a user name on another host.
    if (address.isValid() && address.scheme().isEmpty() && !path.startsWith(u"//"))
        return QUrl(serviceOrigin).resolved(address);
    // A text that names a scheme or a host of its own is taken whole as a path on the service.
    QUrl onService(serviceOrigin);
    // Only the path is replaced, so scheme and host remain the origin's. "//host/p.png" becomes a
    // path there instead of leading to `host`.
    onService.setPath(path.startsWith(u'/') ? path : u'/' + path);
    return onService;
}

PreviewLook previewLook(const PreviewInputs& in) {
    PreviewLook look;
    const double w = in.width;
    look.background = backgroundOf(in);
    look.ink = _inkOn(look.background);
    // Other variants ignore a stored photo path, and a photo variant without a path falls back to
    // the plain card.
    look.hasPhoto = (in.item.variant == ItemVariant::photo || in.item.variant == ItemVariant::reel) &&
                    in.item.photoPath.has_value();
    if (look.hasPhoto)
        look.photoUrl = photoUrl(QString::fromStdString(*in.item.photoPath), in.serviceOrigin);
    // `ink` was chosen for the background colour, which says nothing about a photo, so text over a
    // photo is white.
    look.textColor = look.hasPhoto ? QColor(Qt::white) : look.ink;
    look.aspect = in.compact ? 1.0 : previewAspect(in.item, in.format);
    look.radius = in.compact ? 8 : 14;
    // A full card 300 wide gets 25.5. A thumbnail 50 wide would get 6.5 and is raised to 8; a full
    // card 600 wide would get 51 and is held at 40.
    look.titleSize = std::clamp((in.compact ? 0.13 : 0.085) * w, 8.0, 40.0);
    look.titleMaxLines = in.compact ? 6 : 12;
    look.margin = 0.07 * w;
    look.gap = 0.02 * w;
    // A thumbnail too small for a readable title shows the card's colour or photo alone.
    if (!in.compact || w >= minTitledThumb)
        look.title = QString::fromStdString(in.item.title);
    if (!in.compact) {
        look.kicker = optionalText(in.item.kicker);
        look.sub = optionalText(in.item.sub);
    }
    look.playMark = in.item.type == ItemType::reel;
    // Grows with the card between widths 100 and about 229, and stays at 14 or 32 beyond them.
    look.playSize = std::clamp(0.14 * w, 14.0, 32.0);
    look.playInset = 0.05 * w;
    look.approvedMark = in.compact && in.item.done;
    return look;
}

PostPreviewLook::PostPreviewLook(QObject* parent)
    : QObject(parent) {
    // One connection serves all the setters, so a new input only has to emit `inputsChanged`.
    connect(this, &PostPreviewLook::inputsChanged, this, &PostPreviewLook::_update);
}

void PostPreviewLook::setItem(const PlanItem& item) {
    // Equal values stop here, as in the other setters, which spares a rebuild and a needless
    // `lookChanged`.
    if (item == _item)
        return;
    _item = item;
    Q_EMIT inputsChanged();
}

void PostPreviewLook::setPlan(PlanStore* plan) {
    if (plan == _plan)
        return;
    // Must come before the new connection is stored, or the old plan would go on triggering
    // updates with no handle left to cut it.
    disconnect(_planConnection);
    _plan = plan;
    // The format table and the brand arrive with every reload of the plan.
    if (_plan)
        _planConnection = connect(_plan, &PlanStore::changed, this, &PostPreviewLook::_update);
    Q_EMIT inputsChanged();
}

void PostPreviewLook::setCompact(bool compact) {
    if (compact == _compact)
        return;
    _compact = compact;
    Q_EMIT inputsChanged();
}

void PostPreviewLook::setWidth(double width) {
    // qFuzzyCompare is relative and of no use around zero; adding 1 to both sides lets widths near
    // 0 compare sensibly.
    if (qFuzzyCompare(width + 1, _width + 1))
        return;
    _width = width;
    Q_EMIT inputsChanged();
}

void PostPreviewLook::setThemePrimary(const QColor& color) {
    if (color == _themePrimary)
        return;
    _themePrimary = color;
    Q_EMIT inputsChanged();
}

void PostPreviewLook::setServiceOrigin(const QString& origin) {
    if (origin == _serviceOrigin)
        return;
    _serviceOrigin = origin;
    Q_EMIT inputsChanged();
}

void PostPreviewLook::_update() {
    // Static, so the case without a plan has an empty brand that outlives the call, whether the
    // inputs hold it by reference or by value.
    static const std::optional<BrandBundle> noBrand;
    const Item& item = _item.item();
    _look = previewLook({.item = item,
                         .format = _plan ? _plan->formatOf(item) : std::nullopt,
                         .brand = _plan ? _plan->brand() : noBrand,
                         .themePrimary = _themePrimary,
                         .serviceOrigin = _serviceOrigin,
                         .compact = _compact,
                         .width = _width});
    // Emitted after each rebuild, even when the new look equals the old one.
    Q_EMIT lookChanged();
}
