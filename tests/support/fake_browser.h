#pragma once

#include "services/external_browser.h"

#include <vector>

// Records the addresses it was asked to open; refuses them when told to.
class FakeBrowser final : public ExternalBrowser {
public:
    bool refuse = false;
    std::vector<QUrl> opened;

protected:
    QCoro::Task<bool> _launch(QUrl url) override {
        opened.push_back(url);
        co_return !refuse;
    }
};
