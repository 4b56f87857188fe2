/*
 * Supplies QML with icons, colours, item texts and keyboard focus moves. The icon, colour and
 * wording methods mostly forward to free functions or `PlanStore`, while the format texts go
 * through `hasFormat` first. The two focus methods put their work off until a frame has been
 * shown. An instance must be installed before the QML engine asks `create` for one.
 */
#include "ui/core/widgets/elements.h"

#include "services/api_failure.h"
#include "ui/core/icons.h"
#include "ui/core/widgets/colors_from_text.h"
#include "ui/core/widgets/platform_icon.h"

#include <QJSEngine>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <utility>

namespace {
// Does not own the instance, and turns null by itself when that is destroyed.
QPointer<Elements> installed;
}

Elements::Elements(QString serviceOrigin, QObject* parent)
    : QObject(parent)
    , _serviceOrigin(std::move(serviceOrigin)) {}

void Elements::install(Elements* instance) {
    installed = instance;
}

Elements* Elements::create(QQmlEngine*, QJSEngine*) {
    Q_ASSERT_X(installed, "Elements::create", "install the elements before loading QML");
    // Without this the engine would take ownership of the singleton and delete it, though C++ code
    // made it.
    QJSEngine::setObjectOwnership(installed, QJSEngine::CppOwnership);
    return installed;
}

QString Elements::checkIcon() {
    return icons::check.glyph();
}
QString Elements::checkCircleIcon() {
    return icons::checkCircle.glyph();
}
QString Elements::clockIcon() {
    return icons::schedule.glyph();
}
QString Elements::warningIcon() {
    return icons::warning.glyph();
}
QString Elements::playIcon() {
    return icons::playArrow.glyph();
}

QVariant Elements::hexColor(const QString& text) const {
    // The leading `::` picks the free function; the bare name would find this method. An empty
    // result becomes an invalid QVariant, which QML sees as undefined.
    const auto color = ::hexColor(text);
    return color ? QVariant::fromValue(*color) : QVariant();
}

QColor Elements::inkOn(const QColor& background) const {
    return _inkOn(background);
}

QString Elements::platformIcon(const QString& id) const {
    return ::platformIcon(id).glyph();
}

QString Elements::loadingText(const QString& text) const {
    return text + QStringLiteral("…");
}

QString Elements::errorText(const QString& failureCode) const {
    return errorMessageTr(failureCode);
}

bool Elements::hasFormat(PlanStore* plan, const PlanItem& item) const {
    // The order matters: the plan is tested for null before it is asked for the format.
    return plan && item.valid() && plan->formatOf(item.item()).has_value();
}

QString Elements::formatPlatformId(PlanStore* plan, const PlanItem& item) const {
    // This check is what allows the optional to be dereferenced below.
    if (!hasFormat(plan, item))
        return {};
    return plan->formatOf(item.item())->platformId;
}

QString Elements::formatBadgeText(PlanStore* plan, const PlanItem& item) const {
    if (!hasFormat(plan, item))
        return {};
    const FormatInfo format = *plan->formatOf(item.item());
    return format.platformName + QStringLiteral(" · ") + format.longLabel;
}

QString Elements::typeWord(const PlanItem& item) const {
    return PlanStore::typeWord(item.item().type);
}

QString Elements::statusWord(const PlanItem& item) const {
    return PlanStore::statusWord(item.item());
}

namespace {
// True when `item` is `ancestor` or lies inside it.
bool within(const QQuickItem* item, const QQuickItem* ancestor) {
    // Climbs the visual parents, starting with the item itself; a null item gives false.
    for (; item; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}

// A control Tab can reach, shown and enabled: the focus is somewhere a key can act on.
bool onControl(const QQuickItem* item) {
    return item && item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

// Runs `act` once, after the window's next frame, while `context` lives: an item that only now
// becomes visible would lose a focus given before it is drawn.
void afterNextFrame(QQuickWindow* window, QObject* context, std::function<void()> act) {
    // The connection goes with `context`, so `act` is dropped if that dies before the frame.
    QObject::connect(window, &QQuickWindow::frameSwapped, context, std::move(act), Qt::SingleShotConnection);
    // Asks for a frame, since an idle window might not draw one and the signal would not come.
    window->update();
}
} // namespace

void Elements::landFocusAfterNextFrame(QQuickItem* screen) const {
    if (!screen || !screen->window())
        return;
    const QPointer<QQuickItem> target = screen;
    QQuickWindow* window = screen->window();
    afterNextFrame(window, screen, [target, window] {
        // Judged when the frame has been shown, not when the call was made: by then the screen may
        // be hidden, or a control may have taken the focus.
        if (!target || !target->isVisible() || onControl(window->activeFocusItem()))
            return;
        // If the screen is a focus scope, this passes the focus on to the item it had marked
        // inside, which the next check then finds.
        target->forceActiveFocus(Qt::OtherFocusReason);
        if (onControl(window->activeFocusItem()))
            return;
        QQuickItem* first = target->nextItemInFocusChain(true);
        // The focus chain wraps around and can lead out of the screen, so an item outside it is
        // refused.
        if (first && first != target && within(first, target))
            first->forceActiveFocus(Qt::TabFocusReason);
    });
}

void Elements::focusAfterNextFrame(QQuickItem* item) const {
    if (!item)
        return;
    QQuickWindow* window = item->window();
    // With no window there is no frame to wait for, so the focus is requested at once.
    if (!window) {
        item->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    const QPointer<QQuickItem> target = item;
    // The Tab reason lets Qt Quick Controls show their keyboard focus mark on the item.
    afterNextFrame(window, item, [target] {
        if (target)
            target->forceActiveFocus(Qt::TabFocusReason);
    });
}
