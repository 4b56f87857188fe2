/*
 * Checks an address first and launches it second, so every launcher derived from ExternalBrowser
 * gets the same check.
 */
#include "external_browser.h"

#include "safe_address.h"

#include <QDesktopServices>

QCoro::Task<bool> ExternalBrowser::open(QUrl url) {
    if (!isSecureOrLoopback(url))
        co_return false;
    co_return co_await _launch(std::move(url));
}

QCoro::Task<bool> SystemBrowser::_launch(QUrl url) {
    co_return QDesktopServices::openUrl(url);
}
