#pragma once

#include "ui/web/embedded_web_engine.h"

#include <QCoroSignal>
#include <QPointer>
#include <vector>

// A page that does what the test says: steps back when it has history, and signs out at once or
// only when released.
class FakeWebPage final : public EmbeddedWebControls {
    Q_OBJECT
public:
    explicit FakeWebPage(WebPageHooks pageHooks)
        : hooks(std::move(pageHooks)) {}

    WebPageHooks hooks;
    int history = 0;
    int signOuts = 0;
    bool holdSignOut = false;

    // What the view would do once it exists.
    void create() { hooks.created(*this); }

    QCoro::Task<bool> goBack() override {
        if (history == 0)
            co_return false;
        --history;
        co_return true;
    }

    QCoro::Task<> signOut() override {
        ++signOuts;
        if (holdSignOut)
            co_await qCoro(this, &FakeWebPage::released);
    }

Q_SIGNALS:
    void released();
};

// Builds fake pages, keeps a watch on each, and counts the session clearings.
class FakeWebEngine final : public EmbeddedWebEngine {
public:
    std::vector<QPointer<FakeWebPage>> built;
    int clearings = 0;

    std::unique_ptr<QObject> buildView(WebPageHooks hooks) override {
        auto page = std::make_unique<FakeWebPage>(std::move(hooks));
        built.emplace_back(page.get());
        return page;
    }

    QCoro::Task<> clearSession() override {
        ++clearings;
        co_return;
    }

    FakeWebPage* last() const { return built.empty() ? nullptr : built.back().data(); }
};
