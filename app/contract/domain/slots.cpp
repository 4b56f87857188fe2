#include "slots.h"

#include "turkey_time.h"

#include <QList>
#include <algorithm>
#include <optional>

namespace {

// A window as the slots read it: times cut to HH:mm, kind as its wire word.
struct Window {
    QString from;
    QString until;
    QString kind;
};

// The service may send HH:mm:ss; slots and their keys work in whole minutes.
QString minutesOnly(const std::string& time) {
    return QString::fromStdString(time).left(5);
}

int minuteOfDay(QStringView time) {
    const QList<QStringView> parts = time.split(u':');
    return parts.value(0).toInt() * 60 + parts.value(1).toInt();
}

QString hhmm(int minuteOfDay) {
    const QChar zero = u'0';
    return QStringLiteral("%1:%2").arg(minuteOfDay / 60, 2, 10, zero).arg(minuteOfDay % 60, 2, 10, zero);
}

// The windows of one kind of day, by start; equal starts keep the service's order.
std::vector<Window> windowsFor(const SectorTimes& times, bool weekendLike) {
    std::vector<Window> windows;
    for (const TimeWindow& window : times.windows) {
        // A kind this client cannot name would give a slot no item can be matched against.
        if (window.best == TimeWindowBest::unknown)
            continue;
        if ((window.dayKind == TimeWindowDayKind::weekend) != weekendLike)
            continue;
        const std::string_view kind = wire::wire(window.best);
        windows.push_back({minutesOnly(window.from), minutesOnly(window.to),
                           QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size()))});
    }
    std::stable_sort(windows.begin(), windows.end(),
                     [](const Window& a, const Window& b) { return a.from < b.from; });
    return windows;
}

bool isWeekendLike(const QString& day, const HolidayTest& isHoliday) {
    const int weekday = fromIso(day).dayOfWeek();
    return weekday == Qt::Saturday || weekday == Qt::Sunday || isHoliday(day);
}

// The next quarter hour strictly after now, or nothing when the window closes within 30 minutes.
std::optional<QString> proposedTimeInBegunWindow(const Window& window, const QString& now) {
    const int nowMinute = minuteOfDay(now);
    if (minuteOfDay(window.until) - nowMinute < 30)
        return std::nullopt;
    return hhmm((nowMinute + 1 + 14) / 15 * 15);
}

} // namespace

std::vector<Slot> upcomingSlots(const SectorTimes& times, const QString& today, const QString& now,
                                const HolidayTest& isHoliday) {
    const std::vector<Window> weekdayWindows = windowsFor(times, false);
    const std::vector<Window> weekendWindows = windowsFor(times, true);
    std::vector<Slot> result;
    for (int offset = 0; offset < slotHorizonDays; ++offset) {
        const QString day = addDays(today, offset);
        for (const Window& window : isWeekendLike(day, isHoliday) ? weekendWindows : weekdayWindows) {
            if (offset > 0 || window.from > now) {
                result.push_back({day, window.from, window.until, window.kind, window.from});
            } else if (const auto time = proposedTimeInBegunWindow(window, now)) {
                result.push_back({day, window.from, window.until, window.kind, *time});
            }
        }
    }
    return result;
}

QString primeLabel(QStringView time) {
    if (time < u"11:00")
        return QStringLiteral("Sabah prime time");
    if (time < u"14:00")
        return QStringLiteral("Öğle prime time");
    if (time < u"18:00")
        return QStringLiteral("Akşamüstü prime time");
    return QStringLiteral("Akşam prime time");
}
