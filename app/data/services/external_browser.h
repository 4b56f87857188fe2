#pragma once

#include <QCoroTask>
#include <QUrl>

// Opens absolute addresses in the user's default browser, outside the application window.
class ExternalBrowser {
public:
    virtual ~ExternalBrowser() = default;
    // True when the system accepted to open the address.
    virtual QCoro::Task<bool> open(QUrl url) = 0;
};

class SystemBrowser final : public ExternalBrowser {
public:
    QCoro::Task<bool> open(QUrl url) override;
};
