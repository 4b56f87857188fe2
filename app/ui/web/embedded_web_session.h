#pragma once

#include "embedded_web_engine.h"

#include <QPointer>
#include <chrono>

// Ends an embedded page's web session: the page signs itself out (given at most `signOutLimit`),
// then every cookie of the engine is deleted. Never fails.
QCoro::Task<> endEmbeddedSession(EmbeddedWebEngine& engine, QPointer<EmbeddedWebControls> controls,
                                 std::chrono::milliseconds signOutLimit = std::chrono::seconds(3));
