#pragma once

#include <QString>
#include <QUrl>

// The answer of a navigation rule for a page of ours.
enum class WebNavigation {
    allow,         // the page may go there
    external,      // open it in the system browser instead
    closeToNative, // leave the page for the application's own screens
};

// Where an embedded service page may go: it stays on the service origin and away from the places the
// application shows natively, except the path it was opened for.
class EmbeddedNavigationPolicy {
public:
    // `next` is the service path the screen opened, query included ("/sosyal?film=1").
    EmbeddedNavigationPolicy(const QUrl& serviceOrigin, const QString& next);
    EmbeddedNavigationPolicy(const QString& serviceOrigin, const QString& next);

    WebNavigation decide(const QUrl& target) const;

private:
    bool _isService(const QUrl& address) const;

    QString _scheme;
    QString _host;
    int _port;
    QString _allowedPath;
};
