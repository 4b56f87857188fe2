#pragma once

// Types the frame receives but never creates.

#include "desktop/desktop_window.h"
#include "router.h"

#include <QtQml/qqml.h>

struct DesktopWindowForeign {
    Q_GADGET
    QML_FOREIGN(DesktopWindow)
    QML_NAMED_ELEMENT(DesktopWindow)
    QML_UNCREATABLE("The window belongs to the running application.")
};

struct RouterForeign {
    Q_GADGET
    QML_FOREIGN(Router)
    QML_NAMED_ELEMENT(Router)
    QML_UNCREATABLE("The router belongs to the application's dependencies.")
};
