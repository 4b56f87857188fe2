#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// The one clock of the application. Turkey keeps UTC+3 all year, so the clock adds a fixed offset
// to the current instant and never asks a time-zone database or the desktop's own zone.
class TurkeyClock {
public:
    // Answers the present instant, in UTC, an offset or local time: only the instant counts.
    using Source = std::function<QDateTime()>;

    static constexpr int offsetSeconds = 3 * 60 * 60;

    // The system clock unless a test hands in its own instant.
    explicit TurkeyClock(Source now = &QDateTime::currentDateTimeUtc);
    // A clock that reads `start` now and runs on from there at the real pace, so a whole run of the
    // application (and the demo service beside it) sees the same day and hour whenever it is run.
    static TurkeyClock startingAt(const QDateTime& start);
    // The instant of a Turkey wall-clock time written "YYYY-MM-DDTHH:mm" (or with ":ss"); nothing
    // for any other text.
    static std::optional<QDateTime> instantOf(const QString& turkeyWallClock);

    // The present instant, in UTC.
    QDateTime now() const { return _now().toUTC(); }
    // Today's day in Turkey, YYYY-MM-DD.
    QString today() const;
    // The Turkey wall-clock time, HH:mm.
    QString nowTime() const;

private:
    // Computed at each call so that an open screen sees midnight pass.
    QDateTime _turkey() const;

    Source _now;
};
