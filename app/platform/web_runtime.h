#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

// The installed web view runtime: its version, none when it is not installed, or "unknown" when the
// question itself failed. The runtime is Qt WebEngine's helper process with its resources; the
// library alone cannot show a page.
QCoro::Task<std::optional<QString>> detectWebRuntime();
