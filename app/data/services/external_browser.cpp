/*
 * Hands valid, absolute addresses to the desktop's default handler and refuses others.
 */
#include "external_browser.h"

#include <QDesktopServices>

QCoro::Task<bool> SystemBrowser::open(QUrl url) {
    if (!url.isValid() || url.isRelative())
        co_return false;
    co_return QDesktopServices::openUrl(url);
}
