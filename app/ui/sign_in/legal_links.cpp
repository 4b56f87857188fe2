/*
 * Joins a fixed path to the service origin and hands the address to the external browser without
 * waiting for the result.
 */
#include "legal_links.h"

#include "util/detached.h"

LegalLinks::LegalLinks(ExternalBrowser& browser, QString serviceOrigin)
    : _browser(browser)
    , _origin(std::move(serviceOrigin)) {}

void LegalLinks::openTerms() const {
    _open(QStringLiteral("/kosullar"));
}

void LegalLinks::openPrivacy() const {
    _open(QStringLiteral("/gizlilik"));
}

void LegalLinks::_open(const QString& path) const {
    // Browser and address are parameters, not captures: the coroutine keeps its parameters while
    // suspended, but captures would die with the temporary lambda.
    detach([](ExternalBrowser& browser, QUrl url) -> QCoro::Task<> {
        // Whether it opened changes nothing on the screen.
        co_await browser.open(url);
    }(_browser, QUrl(_origin + path)));
}
