#include "ui/core/theme/render_thread_fonts.h"

#include <QFontMetricsF>
#include <QQuickWindow>

void loadFontsOnRenderThread(QQuickWindow& window, QList<QFont> fonts) {
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [fonts = std::move(fonts)] {
            for (QFont font : fonts) {
                // A font of this thread's own: one shared with the interface thread would have its
                // cached engine changed from two threads.
                font.setPixelSize(font.pixelSize());
                QFontMetricsF(font).height();
            }
        },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
}
