#pragma once

#include <QFont>
#include <QList>

class QQuickWindow;

// The scene graph's render thread keeps fonts of its own: the first frame that draws a text there
// loads its face and metrics again, while the interface thread waits for that frame's sync. Loads
// `fonts` there once, during the window's first frame, while the interface thread makes the pages.
void loadFontsOnRenderThread(QQuickWindow& window, QList<QFont> fonts);
