#include "embedded_navigation.h"

#include <algorithm>
#include <array>

namespace {

int defaultPort(const QString& scheme) {
    if (scheme == u"https")
        return 443;
    if (scheme == u"http")
        return 80;
    return -1;
}

// Both sides go through QUrl's own path normalisation, so an escaped letter in a link compares
// equal to the letter.
QString normalisedPath(const QUrl& url) {
    const QString path = url.path();
    return path.isEmpty() ? QStringLiteral("/") : path;
}

} // namespace

EmbeddedNavigationPolicy::EmbeddedNavigationPolicy(const QUrl& serviceOrigin, const QString& next)
    : _scheme(serviceOrigin.scheme().toLower())
    , _host(serviceOrigin.host().toLower())
    , _port(serviceOrigin.port(defaultPort(_scheme))) {
    // Cut by hand: read as an address, a "next" starting with "//" would turn into a host.
    qsizetype end = next.size();
    for (const QChar mark : {u'?', u'#'}) {
        if (const qsizetype at = next.indexOf(mark); at >= 0)
            end = std::min(end, at);
    }
    QUrl path;
    path.setPath(next.left(end), QUrl::TolerantMode);
    _allowedPath = normalisedPath(path);
}

EmbeddedNavigationPolicy::EmbeddedNavigationPolicy(const QString& serviceOrigin, const QString& next)
    : EmbeddedNavigationPolicy(QUrl(serviceOrigin), next) {}

bool EmbeddedNavigationPolicy::_isService(const QUrl& address) const {
    const QString scheme = address.scheme().toLower();
    return scheme == _scheme && address.host().toLower() == _host &&
           address.port(defaultPort(scheme)) == _port;
}

WebNavigation EmbeddedNavigationPolicy::decide(const QUrl& target) const {
    // An address that does not parse keeps what it could read of its scheme, but not its host.
    if (!target.isValid())
        return WebNavigation::external;
    const QString scheme = target.scheme().toLower();
    // The page's own content: a blank page and data have no host, a blob names the origin that made it.
    if (scheme == u"about" || scheme == u"data")
        return target.host().isEmpty() ? WebNavigation::allow : WebNavigation::external;
    if (scheme == u"blob")
        return _isService(QUrl(target.path())) ? WebNavigation::allow : WebNavigation::external;
    if (!_isService(target))
        return WebNavigation::external;
    const QString path = normalisedPath(target);
    if (path == _allowedPath)
        return WebNavigation::allow;
    static const std::array<QString, 6> native = {
        QStringLiteral("/"),       QStringLiteral("/takvim"),   QStringLiteral("/vitrin"),
        QStringLiteral("/sosyal"), QStringLiteral("/hesaplar"), QStringLiteral("/login"),
    };
    return std::find(native.begin(), native.end(), path) != native.end() ? WebNavigation::closeToNative
                                                                         : WebNavigation::allow;
}
