#pragma once

#include "services/external_browser.h"

#include <QString>

// The service's legal pages, opened in the system browser.
class LegalLinks {
public:
    LegalLinks(ExternalBrowser& browser, QString serviceOrigin);

    void openTerms() const;
    void openPrivacy() const;

private:
    void _open(const QString& path) const;

    ExternalBrowser& _browser;
    QString _origin;
};
