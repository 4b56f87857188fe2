/*
 * Forwards a single-shot QTimer's timeout as the interface's `fired` signal.
 */
#include "ui/core/widgets/display_timer.h"

QtDisplayTimer::QtDisplayTimer(QObject* parent)
    : DisplayTimer(parent) {
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &DisplayTimer::fired);
}
