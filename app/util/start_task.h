#pragma once

#include "util/detached.h"

// Starts an action whose value the control does not need, without waiting for it.
template <class T> void startTask(QCoro::Task<T> task) {
    detach([](QCoro::Task<T> running) -> QCoro::Task<> { co_await std::move(running); }(std::move(task)));
}
