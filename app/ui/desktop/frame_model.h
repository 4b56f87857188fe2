#pragma once

#include "platform/desktop_window.h"
#include "router.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <limits>

// How the route area frames a page: pages of their own sit in a centred card, the shell's tabs fill it.
struct RouteFraming {
    bool card = false;
    double maxWidth = std::numeric_limits<double>::infinity();

    bool operator==(const RouteFraming&) const = default;
};
RouteFraming routeFramingFor(const QString& path);

// What the window frame draws besides the page: the caption buttons in the window's state and the
// framing of the router's current path, which follows the router one turn of the event loop late so
// the frame never changes in the middle of the router's own change.
class DesktopFrameModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The frame model belongs to the running application.")
    Q_PROPERTY(DesktopWindow* window READ window CONSTANT)
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
    Q_PROPERTY(bool card READ card NOTIFY pathChanged)
    Q_PROPERTY(double maxWidth READ maxWidth NOTIFY pathChanged)
    Q_PROPERTY(bool maximized READ maximized NOTIFY captionsChanged)
    Q_PROPERTY(QString maximizeLabel READ maximizeLabel NOTIFY captionsChanged)
    Q_PROPERTY(QString maximizeIcon READ maximizeIcon NOTIFY captionsChanged)
    Q_PROPERTY(QString minimizeLabel READ minimizeLabel CONSTANT)
    Q_PROPERTY(QString minimizeIcon READ minimizeIcon CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    Q_PROPERTY(QString closeIcon READ closeIcon CONSTANT)
public:
    DesktopFrameModel(DesktopWindow& window, Router& router);

    DesktopWindow* window() const { return &_window; }
    const QString& path() const { return _path; }
    bool card() const { return _framing.card; }
    double maxWidth() const { return _framing.maxWidth; }
    bool maximized() const { return _window.maximized(); }
    QString maximizeLabel() const;
    QString maximizeIcon() const;
    static QString minimizeLabel() { return QStringLiteral("Simge durumuna küçült"); }
    static QString minimizeIcon();
    static QString closeLabel() { return QStringLiteral("Kapat"); }
    static QString closeIcon();

Q_SIGNALS:
    void pathChanged();
    void captionsChanged();

private:
    void _routerChanged();
    void _followPath();

    DesktopWindow& _window;
    Router& _router;
    QString _path;
    RouteFraming _framing;
    bool _followPending = false;
};
