#include "embedded_web_session.h"

#include "util/detached.h"
#include "util/single_flight.h"
#include "web_view2_page.h"

#include <QCoroSignal>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

namespace {

// The page's view stays with the page, out of sight and out of reach of the keyboard and the mouse,
// whatever happens to the screen it was shown in.
void hideView(QObject* page) {
    const auto* webPage = qobject_cast<WebView2Page*>(page);
    auto* view = webPage ? qobject_cast<QQuickItem*>(webPage->view()) : nullptr;
    if (!view)
        return;
    view->setVisible(false);
    view->setEnabled(false);
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParent(page);
    view->setParentItem(view->window() ? view->window()->contentItem() : nullptr);
}

} // namespace

QCoro::Task<> endEmbeddedSession(EmbeddedWebEngine& engine, QPointer<EmbeddedWebControls> controls,
                                 std::chrono::milliseconds signOutLimit) {
    if (controls) {
        // The sign-out runs on its own, so a page that never answers only costs the limit.
        auto signedOut = std::make_shared<bool>(false);
        auto landed = std::make_shared<FlightSignal>();
        detach([](QPointer<EmbeddedWebControls> page, std::shared_ptr<bool> done,
                  std::shared_ptr<FlightSignal> signal) -> QCoro::Task<> {
            try {
                if (page)
                    co_await page->signOut();
            } catch (...) {
                // The page's answer does not matter; the cookies go below anyway.
            }
            *done = true;
            Q_EMIT signal->landed();
        }(controls, signedOut, landed));
        if (!*signedOut)
            co_await qCoro(landed.get(), &FlightSignal::landed, signOutLimit);
    }
    try {
        co_await engine.clearSession();
    } catch (...) {
    }
}

SigningOutPages::SigningOutPages(std::chrono::milliseconds limit, QObject* parent)
    : QObject(parent)
    , _limit(limit) {}

SigningOutPages::~SigningOutPages() = default;

void SigningOutPages::end(EmbeddedWebEngine& engine, std::unique_ptr<QObject> page,
                          QPointer<EmbeddedWebControls> controls) {
    if (_released)
        return; // the page goes with `page`
    QObject* kept = page.get();
    if (page) {
        hideView(kept);
        _pages.push_back(std::move(page));
    }
    detach(_run(this, endEmbeddedSession(engine, controls, _limit), kept));
}

void SigningOutPages::atQuit(QObject* owner, std::function<void()> endNow) {
    std::erase_if(_quitting, [](const auto& entry) { return !entry.first; });
    _quitting.emplace_back(owner, std::move(endNow));
}

QCoro::Task<> SigningOutPages::_run(QPointer<SigningOutPages> self, QCoro::Task<> ending, QObject* page) {
    ++self->_pending; // counted before the first wait: the ending may be done at once
    co_await std::move(ending);
    if (!self)
        co_return;
    --self->_pending;
    // Not from inside the page's own callbacks, where the ending may have resumed.
    if (page)
        QTimer::singleShot(0, self, [self, page] { self->_drop(page); });
    if (self->_pending == 0)
        Q_EMIT self->allEnded();
}

void SigningOutPages::_drop(QObject* page) {
    std::erase_if(_pages, [page](const std::unique_ptr<QObject>& kept) { return kept.get() == page; });
}

QCoro::Task<> SigningOutPages::settled() {
    if (_pending > 0)
        co_await qCoro(this, &SigningOutPages::allEnded);
}

QCoro::Task<> SigningOutPages::quit() {
    const auto quitting = std::exchange(_quitting, {});
    for (const auto& [owner, endNow] : quitting) {
        if (owner)
            endNow();
    }
    if (_pending > 0)
        co_await qCoro(this, &SigningOutPages::allEnded, _limit);
}

void SigningOutPages::release() {
    _released = true;
    _quitting.clear();
    _pages.clear();
}
