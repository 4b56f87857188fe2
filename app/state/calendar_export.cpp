/*
 * Builds the calendar file in memory, one event per usable item and then one per usable special
 * day. Free text is escaped by calendarText first and the finished line is folded by calendarLine
 * afterwards, so the added backslashes count towards the line limit. Entries whose dates are
 * missing, unreadable or in the wrong order are skipped without an error, so a file may hold no
 * events at all.
 */
#include "calendar_export.h"

#include "contract/domain/turkey_clock.h"

#include <QDate>

namespace {

constexpr int eventMinutes = 15;
constexpr qsizetype lineOctets = 75;

// The Z in the format is a literal, so the conversion to UTC has to come first: 08:00 in Turkey on
// 2026-12-14 becomes 20261214T050000Z.
QByteArray utcStamp(const QDateTime& instant) {
    return instant.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

QByteArray dateValue(const QDate& date) {
    return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

QByteArray textValue(const std::string& text) {
    return calendarText(QString::fromStdString(text)).toUtf8();
}

// Item 7 of workspace w1 gives item-7.w1@quorvanel; the kind keeps it apart from special day 7.
// With another form, a later import would add events instead of updating the earlier ones.
QByteArray uid(const QByteArray& kind, const std::string& id, const QString& workspaceId) {
    return calendarText(QString::fromUtf8(kind) + QString::fromStdString(id) + QLatin1Char('.') + workspaceId)
               .toUtf8() +
           "@quorvanel";
}

} // namespace

QString calendarText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' || c == u',' || c == u';') {
            out += u'\\';
            out += c;
        } else if (c == u'\r' || c == u'\n') {
            // CRLF, CR and LF each make one line break.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            // A backslash and the letter n, not a real break: calendarLine does not look for
            // breaks inside its input.
            out += QStringLiteral("\\n");
        } else if (c.unicode() < 0x20 && c != u'\t') {
            // Other control characters are not allowed in a value.
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

// The line comes without its line end. 160 ASCII octets leave as pieces of 75, 74 and 11.
QByteArray calendarLine(const QByteArray& line) {
    QByteArray out;
    qsizetype start = 0;
    qsizetype room = lineOctets;
    while (line.size() - start > room) {
        // The loop condition keeps end inside the line, so line[end] can be read. A three-octet
        // character starting at offset 74 would be cut at 75, so the piece ends at 74 instead.
        qsizetype end = start + room;
        // Back off to the first octet of a UTF-8 sequence.
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        // Not UTF-8 at all: cut where the octets run out of room.
        if (end == start)
            end = start + room;
        out += line.mid(start, end - start);
        out += "\r\n ";
        start = end;
        // A continuation line's leading space counts.
        room = lineOctets - 1;
    }
    out += line.mid(start);
    out += "\r\n";
    return out;
}

QByteArray calendarFile(const CalendarExport& content) {
    const QByteArray stamp = "DTSTAMP:" + utcStamp(content.stamp);
    QByteArray out;
    const auto line = [&out](const QByteArray& text) { out += calendarLine(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Quorvanel//Paylasim Takvimi//TR");
    line("CALSCALE:GREGORIAN");
    line("METHOD:PUBLISH");
    for (const Item* item : content.items) {
        if (!item->date || !item->time)
            continue;
        const std::optional<QDateTime> start =
            TurkeyClock::instantOf(QString::fromStdString(*item->date + 'T' + *item->time));
        if (!start)
            continue;
        line("BEGIN:VEVENT");
        line("UID:" + uid("item-", item->id, content.workspaceId));
        line(stamp);
        line("DTSTART:" + utcStamp(*start));
        line("DTEND:" + utcStamp(start->addSecs(eventMinutes * 60)));
        line("SUMMARY:" + textValue(item->title));
        if (!item->caption.empty())
            line("DESCRIPTION:" + textValue(item->caption));
        line("END:VEVENT");
    }
    for (const SpecialDay* day : content.specialDays) {
        const QDate first = QDate::fromString(QString::fromStdString(day->startDate), Qt::ISODate);
        const QDate last = QDate::fromString(QString::fromStdString(day->endDate), Qt::ISODate);
        // Equal dates make a one-day event and stay.
        if (!first.isValid() || !last.isValid() || last < first)
            continue;
        line("BEGIN:VEVENT");
        line("UID:" + uid("special-", std::to_string(day->id), content.workspaceId));
        line(stamp);
        line("DTSTART;VALUE=DATE:" + dateValue(first));
        // The end of an all-day event is the day after its last.
        line("DTEND;VALUE=DATE:" + dateValue(last.addDays(1)));
        line("SUMMARY:" + textValue(day->name));
        // Keeps the day from counting as busy time.
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}
