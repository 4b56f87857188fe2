#pragma once

#include "contract/plan_models.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

// What goes into a calendar file of the posting plan: the approved items, each at its posting time,
// and special days as all-day events.
struct CalendarExport {
    // Part of every event's UID, so the plans of two workspaces never update each other's events.
    QString workspaceId;
    // When the file is made (any zone: written in UTC).
    QDateTime stamp;
    std::vector<const Item*> items;
    std::vector<const SpecialDay*> specialDays;
};

// An iCalendar file (RFC 5545) of the export: UTF-8, CRLF line ends, lines folded at 75 octets.
// An item lasts 15 minutes from its Turkey posting time, written in UTC; an item without a day and
// a time has no place in a calendar and is left out. The UIDs depend only on the workspace and the
// item or special day, so importing a later file updates the events of an earlier one.
QByteArray calendarFile(const CalendarExport& content);

// A TEXT value with its backslashes, commas, semicolons and line breaks escaped.
QString calendarText(const QString& text);
// One content line, folded: no line longer than 75 octets and no UTF-8 sequence cut in two.
QByteArray calendarLine(const QByteArray& line);
