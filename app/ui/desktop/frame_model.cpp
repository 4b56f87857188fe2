/*
 * Turns the router's path into the card and width that frame a page, and the window's state into
 * caption labels and icons. A router change only queues _followPath, which reads the path later
 * and emits pathChanged if it differs. Window changes are passed straight on as captionsChanged.
 */
#include "frame_model.h"

#include "ui/core/icons.h"

#include <QTimer>

RouteFraming routeFramingFor(const QString& path) {
    switch (Router::pageOf(path)) {
    case RoutePage::signIn:
    case RoutePage::loading:
        return {.card = true, .maxWidth = 544};
    case RoutePage::accounts:
        return {.card = true, .maxWidth = 768};
    case RoutePage::web:
        // No maxWidth is given, so the card keeps the infinite default.
        return {.card = true};
    case RoutePage::shell:
    case RoutePage::notFound:
        break;
    }
    return {};
}

DesktopFrameModel::DesktopFrameModel(DesktopWindow& window, Router& router)
    : _window(window)
    , _router(router)
    , _path(router.path())
    , _framing(routeFramingFor(_path)) {
    connect(&_window, &DesktopWindow::maximizedChanged, this, &DesktopFrameModel::captionsChanged);
    connect(&_router, &Router::changed, this, &DesktopFrameModel::_routerChanged);
}

QString DesktopFrameModel::maximizeLabel() const {
    return _window.maximized() ? QStringLiteral("Önceki boyuta getir") : QStringLiteral("Ekranı kapla");
}

QString DesktopFrameModel::maximizeIcon() const {
    return (_window.maximized() ? icons::restore : icons::maximize).glyph();
}

QString DesktopFrameModel::minimizeIcon() {
    return icons::minimize.glyph();
}

QString DesktopFrameModel::closeIcon() {
    return icons::close.glyph();
}

void DesktopFrameModel::_routerChanged() {
    // Changes within one turn share one follow-up: going from A to B and back to A emits nothing.
    if (_followPending)
        return;
    _followPending = true;
    QTimer::singleShot(0, this, &DesktopFrameModel::_followPath);
}

void DesktopFrameModel::_followPath() {
    // Cleared first, so a router change made by a pathChanged handler queues another pass.
    _followPending = false;
    const QString current = _router.path();
    if (current == _path)
        return;
    _path = current;
    _framing = routeFramingFor(_path);
    Q_EMIT pathChanged();
}
