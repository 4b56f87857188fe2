#pragma once

// Days, times and their Turkish wording.
//
// A day is the Turkey calendar date as text, YYYY-MM-DD; a time is the Turkey wall-clock time as
// text, HH:mm. Both sort as plain text. Everything here is pure and locale-free: the Turkish names
// come from a built-in table, so every machine words a date the same way. The texts are QString
// because they end up on screen.

#include <QDate>
#include <QString>
#include <QStringView>

// ---- Day arithmetic -------------------------------------------------------------------------

// YYYY-MM-DD of a calendar date.
QString isoOf(QDate date);
// The calendar date of a YYYY-MM-DD day. A QDate has no time of day and no zone, so stepping
// and counting days cannot be disturbed by a daylight-saving change of the desktop.
QDate fromIso(QStringView day);
// The day n days later (earlier when n is negative).
QString addDays(QStringView day, int n);
// Whole days from b to a; positive when a is later.
int diffDays(QStringView a, QStringView b);

// ---- Turkish wording ------------------------------------------------------------------------

// "Bugün", "Yarın", the weekday within the coming week, else the medium date. Past days are
// always their date: there is no word for yesterday.
QString relDay(QStringView day, QStringView today);
// "5 Oca"
QString fmtMedium(QStringView day);
// "5 Ocak Pazartesi"
QString fmtLong(QStringView day);
// "Ocak 2026"
QString fmtMonth(QDate date);
// "5"
QString fmtDayNum(QStringView day);
// "Pzt"
QString fmtDayShort(QStringView day);

// "5 Ocak’a": the day and month with the dative ending.
QString toDay(QStringView day);
// "14:30’da": the time with the locative ending of how it is read aloud.
QString atTime(QStringView time);

// The dative ending ("a" or "e") of a month name, month 1 to 12.
QString dativeEnding(int month);
// The locative ending ("da", "de", "ta" or "te") of a time: a full hour is read by its hour,
// any other time by its minutes.
QString locativeEnding(int hour, int minute);

// ---- Turkish case ---------------------------------------------------------------------------

// The first character upper-cased by Turkish rules (i → İ, ı → I).
QString capital(const QString& text);
// Lower case by Turkish rules (İ → i, I → ı); also the key for case-blind comparison of titles.
QString lower(const QString& text);

// "3 post, 1 Reels ve 2 story"; counts of zero are left out, all zero gives the empty text.
QString countWords(int posts, int reels, int stories);
