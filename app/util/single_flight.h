#pragma once

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

// Tells the waiters of one flight that it landed.
class FlightSignal : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void landed();
};

// At most one operation in flight: callers that arrive while it runs wait for the same outcome,
// failures included; the next caller after it ends starts a new one.
template <class T> class SingleFlight {
public:
    QCoro::Task<T> run(std::function<QCoro::Task<T>()> start) {
        // Held here, not read back from `_current`: the operation may finish inside start(), and
        // a finished flight is forgotten at once.
        std::shared_ptr<Flight> flight = _current;
        if (!flight) {
            flight = std::make_shared<Flight>();
            _current = flight;
            _fly(flight, start());
        }
        if (!flight->done)
            co_await qCoro(&flight->signal, &FlightSignal::landed);
        if (flight->error)
            std::rethrow_exception(flight->error);
        T result = *flight->result; // every waiter gets its own copy
        co_return result;
    }

    bool inFlight() const { return _current != nullptr; }

private:
    struct Flight {
        FlightSignal signal;
        std::optional<T> result;
        std::exception_ptr error;
        bool done = false;
    };

    // Runs unawaited; everything it ends with is kept in the flight, so nothing is lost.
    QCoro::Task<> _fly(std::shared_ptr<Flight> flight, QCoro::Task<T> operation) {
        try {
            flight->result = co_await std::move(operation);
        } catch (...) {
            flight->error = std::current_exception();
        }
        flight->done = true;
        if (_current == flight)
            _current.reset();
        Q_EMIT flight->signal.landed();
    }

    std::shared_ptr<Flight> _current;
};
