#pragma once

// The application's core as the runner builds it, over a loopback service, a keyring in memory, a
// recording browser and links the test raises, with the test set of timings.

#include "app.h"
#include "service_stack.h"

struct StackLinks {
    DeepLinks incoming;
};

struct AppStack : StackPlatform, StackLinks, AppCore {
    explicit AppStack(Timings timing = StackTiming())
        : AppCore(platform(), incoming, loopbackSettings(), timing) {}
    using StackPlatform::browser;
    using StackPlatform::store;

    // A render job still running would resume into a stack that is gone, so it ends first.
    ~AppStack() {
        const QDeadlineTimer deadline(std::chrono::seconds(10));
        while (render.isPumping() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    AppStack(const AppStack&) = delete;
    AppStack& operator=(const AppStack&) = delete;

    // Stores a session and restores it, as a start with a signed-in user does.
    void signIn() {
        store.values[QStringLiteral("auth.access")] = QStringLiteral("a");
        store.values[QStringLiteral("auth.refresh")] = QStringLiteral("r");
        wait(auth.restore());
    }
};
