#pragma once

#include "util/single_flight.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <memory>
#include <utility>

// Operations that take turns: each runs once every operation that asked before it has ended, so
// they act on shared files in the order they were called.
class TurnQueue {
    struct Place {
        FlightSignal ended;
        bool done = false;
    };

public:
    // A place in line; the next operation goes when it is dropped.
    class Turn {
    public:
        explicit Turn(std::shared_ptr<Place> place)
            : _place(std::move(place)) {}
        Turn(Turn&& other) noexcept = default;
        Turn& operator=(Turn&&) = delete;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() {
            if (_place) {
                _place->done = true;
                Q_EMIT _place->ended.landed();
            }
        }

    private:
        std::shared_ptr<Place> _place;
    };

    // Claims the next place inside the call (so before the caller's first co_await) and waits for it.
    QCoro::Task<Turn> take() {
        auto mine = std::make_shared<Place>();
        const auto before = std::exchange(_last, mine);
        if (before && !before->done)
            co_await qCoro(&before->ended, &FlightSignal::landed);
        co_return Turn(std::move(mine));
    }

private:
    std::shared_ptr<Place> _last;
};
