#pragma once

#include "embedded_web_engine.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// Ends an embedded page's web session: the page signs itself out (given at most `signOutLimit`),
// then every cookie of the engine is deleted. Never fails.
QCoro::Task<> endEmbeddedSession(EmbeddedWebEngine& engine, QPointer<EmbeddedWebControls> controls,
                                 std::chrono::milliseconds signOutLimit = std::chrono::seconds(3));

// The pages whose web session is still ending after their screen went: each is kept alive, unseen
// and without input, until its own sign-out has ended (within the limit) and its engine's cookies
// are gone, then let go. Quitting asks every page still open to end its session and waits for them.
class SigningOutPages final : public QObject {
    Q_OBJECT
public:
    explicit SigningOutPages(std::chrono::milliseconds limit = std::chrono::seconds(3),
                             QObject* parent = nullptr);
    ~SigningOutPages() override;

    // Ends the web session of `page` (an element `buildView` gave, or none) and keeps the page until
    // that is done.
    void end(EmbeddedWebEngine& engine, std::unique_ptr<QObject> page,
             QPointer<EmbeddedWebControls> controls);
    // Run at quit, while `owner` exists: ends the session of a page still open (through `end`).
    void atQuit(QObject* owner, std::function<void()> endNow);

    // Ends not yet done.
    int pending() const { return _pending; }
    // Completes once no end is pending.
    QCoro::Task<> settled();
    // The pages still open end their sessions; completes when every end is done, or after the limit.
    QCoro::Task<> quit();
    // Lets every kept page go now; a page handed over later goes at once (the interface is ending).
    void release();

Q_SIGNALS:
    void allEnded();

private:
    static QCoro::Task<> _run(QPointer<SigningOutPages> self, QCoro::Task<> ending, QObject* page);
    void _drop(QObject* page);

    std::chrono::milliseconds _limit;
    int _pending = 0;
    bool _released = false;
    std::vector<std::unique_ptr<QObject>> _pages;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> _quitting;
};
