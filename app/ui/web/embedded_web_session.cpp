#include "embedded_web_session.h"

#include "util/detached.h"
#include "util/single_flight.h"

#include <QCoroSignal>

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
