#pragma once

#include <QCoroTask>
#include <QUrl>

// Opens absolute addresses in the user's default browser, outside the application window. Only
// https addresses, and http ones on this computer, are ever handed on; anything else answers false.
class ExternalBrowser {
public:
    virtual ~ExternalBrowser() = default;
    // True when the system accepted to open the address.
    QCoro::Task<bool> open(QUrl url);

protected:
    virtual QCoro::Task<bool> _launch(QUrl url) = 0;
};

class SystemBrowser final : public ExternalBrowser {
protected:
    QCoro::Task<bool> _launch(QUrl url) override;
};
