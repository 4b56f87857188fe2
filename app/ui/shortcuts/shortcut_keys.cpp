/*
 * Supplies the shell's key sequences and tab tips, and decides when keys belong to the focused
 * item instead of the window. setFocusItem moves an event filter along with the focus, and
 * eventFilter then claims keys before the window's shortcuts see them. takeBack undoes the latest
 * approval while the screen still offers that.
 */
#include "shortcut_keys.h"

#include "ui/desktop/shell_model.h"

#include <QKeyEvent>

ShortcutKeys::ShortcutKeys(QObject* parent)
    : QObject(parent) {}

ShortcutKeys::~ShortcutKeys() {
    if (_focusItem)
        _focusItem->removeEventFilter(this);
}

void ShortcutKeys::setPlanning(PlanningScreens* planning) {
    if (_planning == planning)
        return;
    _planning = planning;
    Q_EMIT planningChanged();
}

void ShortcutKeys::setFocusItem(QQuickItem* item) {
    if (_focusItem == item)
        return;
    // Removing a filter that was never installed has no effect in Qt, so the old item need not be
    // tested with takesKeys.
    if (_focusItem)
        _focusItem->removeEventFilter(this);
    _focusItem = item;
    // A text field hears of a key before the window's shortcuts do; it claims every one but Escape.
    if (takesKeys(item))
        item->installEventFilter(this);
    Q_EMIT focusItemChanged();
}

QStringList ShortcutKeys::tabSequences() {
    QStringList sequences;
    for (int i = 0; i < ShellModel::destinations().size(); ++i)
        sequences << tabSequence(i);
    return sequences;
}

QStringList ShortcutKeys::tabTips() {
    QStringList tips;
    const QVariantList tabs = ShellModel::destinations();
    for (int i = 0; i < tabs.size(); ++i)
        tips << tabs[i].toMap().value(QStringLiteral("label")).toString() + QStringLiteral(" (") +
                    tabSequence(i) + u')';
    return tips;
}

bool ShortcutKeys::takesKeys(const QQuickItem* item) {
    if (!item)
        return false;
    // The types are matched by class name, which needs neither Qt's private headers nor the web
    // engine module here.
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return true;
    // Focus inside a web page may sit on a child of the view, so the parents are searched too.
    for (const QQuickItem* it = item; it; it = it->parentItem())
        if (it->inherits("QQuickWebEngineView"))
            return true;
    return false;
}

bool ShortcutKeys::takeBack() {
    if (!_planning)
        return false;
    PlanStore& plan = *_planning->plan();
    const std::optional<PlanStore::LatestApproval>& latest = plan.latestApproval();
    if (!latest)
        return false;
    const std::optional<Toast>& toast = plan.toast().value();
    const bool toastOn = toast && toast->takesBack;
    // A negative countdown means that none is running; zero still counts.
    const Item* counted = _planning->home()->countdown() >= 0 ? _planning->home()->approved() : nullptr;
    const bool countdownOn = counted && QString::fromStdString(counted->id) == latest->itemId;
    // An approval alone is not enough. If the latest one is "b7", the home card counts for "a1"
    // and no toast offers a take-back, the result is false and nothing is claimed.
    if (!toastOn && !countdownOn)
        return false;
    // As the toast's button does: the toast goes first, then the request.
    const std::optional<PlanStore::LatestApproval> claimed = plan.claimLatestApproval();
    if (toastOn)
        plan.toast().set(std::nullopt);
    claimed->takeBack();
    return true;
}

bool ShortcutKeys::eventFilter(QObject* watched, QEvent* event) {
    // Accepting ShortcutOverride tells Qt to deliver the key as an ordinary press to the focused
    // item and not to match it against shortcuts. With Ctrl+Z in a text field, the field gets the
    // key and takeBack is not triggered. Escape falls through to the default handling.
    if (watched == _focusItem && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
