#include "window_popups.h"

#include <QPointer>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

namespace {

// The popups shown in the window's overlay, where every popup draws its item; a popup is the owner
// of its item.
std::vector<QPointer<QObject>> shownPopups(const QQuickItem* item) {
    std::vector<QPointer<QObject>> popups;
    if (!item || !item->window())
        return popups;
    for (const QQuickItem* layer : item->window()->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem* popupItem : layer->childItems()) {
            QObject* owner = popupItem->parent();
            // A modal popup's dimmer may name the popup too.
            if (owner && owner->inherits("QQuickPopup") && owner->property("visible").toBool() &&
                std::find(popups.begin(), popups.end(), owner) == popups.end())
                popups.emplace_back(owner);
        }
    }
    return popups;
}

} // namespace

void WindowPopups::closeAll(QQuickItem* item) const {
    // Gathered first: closing one may close or destroy others.
    for (const QPointer<QObject>& popup : shownPopups(item)) {
        if (popup)
            QMetaObject::invokeMethod(popup, "close");
    }
}

int WindowPopups::openCount(QQuickItem* item) const {
    return static_cast<int>(shownPopups(item).size());
}
