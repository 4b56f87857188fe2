#include "turkey_clock.h"

#include "turkey_time.h"

#include <utility>

TurkeyClock::TurkeyClock(Source now)
    : _now(std::move(now)) {}

QString TurkeyClock::today() const {
    return isoOf(_turkey().date());
}

QString TurkeyClock::nowTime() const {
    return _turkey().time().toString(QStringLiteral("HH:mm"));
}

QDateTime TurkeyClock::_turkey() const {
    // A fixed offset keeps the instant and reads its fields as the Turkey wall clock.
    return _now().toOffsetFromUtc(offsetSeconds);
}
