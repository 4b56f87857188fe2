#pragma once

// Posting slots: the concrete days and times of the coming two weeks at which content can go out,
// drawn from the sector's posting windows. Pure: the caller hands in today, the time and the
// holiday test.

#include "contract/plan_models.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

struct Slot {
    QString date;  // YYYY-MM-DD, a Turkey day
    QString from;  // HH:mm, start of the window
    QString until; // HH:mm, end of the window
    QString kind;  // "post", "reel", "story" or "any" (accepts every type)
    QString time;  // HH:mm, the proposed time: `from`, or later for a window of today already begun

    // "2025-05-06 18:00 post": stays the same while the proposed time of today's slot moves on.
    QString key() const { return date + u' ' + from + u' ' + kind; }

    bool operator==(const Slot&) const = default;
};

// Whether a day (YYYY-MM-DD) is a public holiday; asked for Monday to Friday only.
using HolidayTest = std::function<bool(const QString& day)>;

// How many days, today included, carry slots.
inline constexpr int slotHorizonDays = 14;

// The slots of the 14 days from today on, by day and then by window start. Saturdays, Sundays and
// holidays take the weekend windows, other days the rest. A window of today that has begun offers
// the next quarter hour, or nothing once fewer than 30 minutes are left. A window whose content
// kind this client does not know offers no slot.
std::vector<Slot> upcomingSlots(const SectorTimes& times, const QString& today, const QString& now,
                                const HolidayTest& isHoliday);

// The part of the day of a time: "Sabah prime time", "Öğle prime time", "Akşamüstü prime time" or
// "Akşam prime time".
QString primeLabel(QStringView time);
