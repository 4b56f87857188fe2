#pragma once

#include <QCoroTask>
#include <QtGlobal>
#include <exception>

// Starts `task` without waiting for it. An exception it ends with is a programming fault that
// nobody awaits: it is printed instead of vanishing with the task.
inline void detach(QCoro::Task<> task) {
    [](QCoro::Task<> running) -> QCoro::Task<> {
        try {
            co_await std::move(running);
        } catch (const std::exception& error) {
            qCritical("unawaited task failed: %s", error.what());
        } catch (...) {
            qCritical("unawaited task failed");
        }
    }(std::move(task));
}
