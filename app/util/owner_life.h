#pragma once

#include <coroutine>
#include <memory>

// The life of an object whose coroutines may be resumed after it is gone: by a timer, a reply or a
// worker that outlives it (a test's fixture torn down mid-operation, the application's exit). Each
// such coroutine takes a watch before its first wait and awaits it after every wait: while the owner
// lives the watch goes on at once; once the owner is gone it never resumes, so neither the
// coroutine nor whoever awaits it goes on with what went with the owner.
class OwnerLife {
public:
    class Watch {
    public:
        explicit Watch(std::weak_ptr<const bool> life)
            : _life(std::move(life)) {}
        bool await_ready() const noexcept { return !_life.expired(); }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}

    private:
        std::weak_ptr<const bool> _life;
    };

    Watch watch() const { return Watch(_life); }

private:
    std::shared_ptr<const bool> _life = std::make_shared<const bool>(true);
};
