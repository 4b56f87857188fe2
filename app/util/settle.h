#pragma once

#include <QCoroTask>
#include <exception>
#include <optional>

// Runs `task` and keeps its result, or remembers the first failure among the siblings that share
// `firstFailure`. Tasks started together this way all run to their end, so none is left in flight
// when the caller decides on the first failure.
template <class T>
QCoro::Task<std::optional<T>> settle(QCoro::Task<T> task, std::exception_ptr& firstFailure) {
    try {
        T value = co_await std::move(task);
        co_return value;
    } catch (...) {
        if (!firstFailure)
            firstFailure = std::current_exception();
        co_return std::nullopt;
    }
}
