#pragma once

#include <functional>
#include <utility>

// Holds back a view model's rebuild while its screen is not on view. A change while hidden only
// marks the view model stale; the screen coming on view rebuilds it once, from the handler of its
// visibility, so before the first frame that shows it. A view model whose screen never says counts
// as shown, and rebuilds at every change.
class ShownRebuild final {
public:
    explicit ShownRebuild(std::function<void()> rebuild)
        : _rebuild(std::move(rebuild)) {}

    // What the view model draws from changed: rebuilds now when shown, else once it is.
    void changed() {
        if (_shown)
            _rebuild();
        else
            _stale = true;
    }

    // Whether the screen is on view. Coming on view with a change held back rebuilds.
    void setShown(bool shown) {
        _shown = shown;
        if (_shown && _stale) {
            _stale = false;
            _rebuild();
        }
    }

    // The view model rebuilt for a reason of its own: nothing is held back any more.
    void rebuilt() { _stale = false; }

    bool shown() const { return _shown; }
    bool stale() const { return _stale; }

private:
    std::function<void()> _rebuild;
    bool _shown = true;
    bool _stale = false;
};
