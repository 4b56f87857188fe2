#pragma once

// Types the frame receives but never creates.

#include "platform/desktop_window.h"

#include <QtQml/qqml.h>

struct DesktopWindowForeign {
    Q_GADGET
    QML_FOREIGN(DesktopWindow)
    QML_NAMED_ELEMENT(DesktopWindow)
    QML_UNCREATABLE("The window belongs to the running application.")
};
