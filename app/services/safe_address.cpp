/*
 * Decides by form alone whether an address or a value may be used, refusing whatever it does not
 * recognise.
 */
#include "safe_address.h"

#include <QHostAddress>

bool isLoopbackHost(const QString& host) {
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    // QHostAddress parses literals without a name lookup, so any other host name gives a null
    // address and is refused.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isSecureOrLoopback(const QUrl& url) {
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    return url.scheme() == u"http" && isLoopbackHost(url.host());
}

// An empty value passes, as no character fails; isPlainToken therefore tests for emptiness itself.
bool isAsciiWord(QStringView value, QStringView extra) {
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        const bool plain =
            (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || extra.contains(c);
        if (!plain)
            return false;
    }
    return true;
}

bool isPlainToken(QStringView value) {
    return !value.isEmpty() && value.size() <= 512 && isAsciiWord(value, u"-._~+/=");
}
