#include "turkey_clock.h"

#include "turkey_time.h"

#include <QElapsedTimer>
#include <QStringList>
#include <memory>
#include <utility>

TurkeyClock::TurkeyClock(Source now)
    : _now(std::move(now)) {}

TurkeyClock TurkeyClock::startingAt(const QDateTime& start) {
    auto running = std::make_shared<QElapsedTimer>();
    running->start();
    return TurkeyClock([start, running] { return start.addMSecs(running->elapsed()); });
}

std::optional<QDateTime> TurkeyClock::instantOf(const QString& turkeyWallClock) {
    // Date and time apart, so no zone of this computer touches the fields on the way.
    const QStringList parts = turkeyWallClock.split(u'T');
    if (parts.size() != 2)
        return std::nullopt;
    const QDate date = QDate::fromString(parts[0], Qt::ISODate);
    QTime time = QTime::fromString(parts[1], QStringLiteral("HH:mm"));
    if (!time.isValid())
        time = QTime::fromString(parts[1], QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds).toUTC();
}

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
