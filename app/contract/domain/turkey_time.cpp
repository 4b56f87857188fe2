#include "turkey_time.h"

#include <QList>
#include <QStringList>
#include <array>
#include <cstdlib>

namespace {

// The Turkish (tr) CLDR date symbols, January first and Monday first. A test holds them against
// QLocale, so a change of the locale data shows up there rather than on a user's screen.
constexpr std::array<QStringView, 12> monthsLong{u"Ocak",  u"Şubat",   u"Mart",   u"Nisan",
                                                 u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos",
                                                 u"Eylül", u"Ekim",    u"Kasım",  u"Aralık"};
constexpr std::array<QStringView, 12> monthsShort{u"Oca", u"Şub", u"Mar", u"Nis", u"May", u"Haz",
                                                  u"Tem", u"Ağu", u"Eyl", u"Eki", u"Kas", u"Ara"};
constexpr std::array<QStringView, 7> weekdaysLong{u"Pazartesi", u"Salı",      u"Çarşamba", u"Perşembe",
                                                  u"Cuma",      u"Cumartesi", u"Pazar"};
constexpr std::array<QStringView, 7> weekdaysShort{u"Pzt", u"Sal", u"Çar", u"Per", u"Cum", u"Cmt", u"Paz"};

constexpr QChar apostrophe = u'’';

// Names of a malformed day are empty rather than read out of bounds.
template <std::size_t N> QString nameAt(const std::array<QStringView, N>& names, int oneBased) {
    if (oneBased < 1 || oneBased > static_cast<int>(N))
        return {};
    return names[static_cast<std::size_t>(oneBased - 1)].toString();
}

QString monthLong(QDate date) {
    return nameAt(monthsLong, date.month());
}

QString dayOfMonth(QDate date) {
    return QString::number(date.day());
}

} // namespace

QString isoOf(QDate date) {
    const QChar zero = u'0';
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, zero)
        .arg(date.month(), 2, 10, zero)
        .arg(date.day(), 2, 10, zero);
}

QDate fromIso(QStringView day) {
    const QList<QStringView> parts = day.split(u'-');
    if (parts.size() != 3)
        return {};
    return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

QString addDays(QStringView day, int n) {
    return isoOf(fromIso(day).addDays(n));
}

int diffDays(QStringView a, QStringView b) {
    return static_cast<int>(fromIso(b).daysTo(fromIso(a)));
}

QString relDay(QStringView day, QStringView today) {
    const int d = diffDays(day, today);
    if (d == 0)
        return QStringLiteral("Bugün");
    if (d == 1)
        return QStringLiteral("Yarın");
    if (d >= 2 && d <= 6)
        return capital(nameAt(weekdaysLong, fromIso(day).dayOfWeek()));
    return fmtMedium(day);
}

QString fmtMedium(QStringView day) {
    const QDate date = fromIso(day);
    return dayOfMonth(date) + u' ' + nameAt(monthsShort, date.month());
}

QString fmtLong(QStringView day) {
    const QDate date = fromIso(day);
    return dayOfMonth(date) + u' ' + monthLong(date) + u' ' + nameAt(weekdaysLong, date.dayOfWeek());
}

QString fmtMonth(QDate date) {
    return monthLong(date) + u' ' + QString::number(date.year());
}

QString fmtDayNum(QStringView day) {
    return dayOfMonth(fromIso(day));
}

QString fmtDayShort(QStringView day) {
    return nameAt(weekdaysShort, fromIso(day).dayOfWeek());
}

QString toDay(QStringView day) {
    const QDate date = fromIso(day);
    return dayOfMonth(date) + u' ' + monthLong(date) + apostrophe + dativeEnding(date.month());
}

QString atTime(QStringView time) {
    const QList<QStringView> parts = time.split(u':');
    const int hour = parts.value(0).toInt();
    const int minute = parts.value(1).toInt();
    return time.toString() + apostrophe + locativeEnding(hour, minute);
}

QString dativeEnding(int month) {
    // Eylül and Ekim end in a front vowel; every other month name in a back vowel.
    return QString(month == 9 || month == 10 ? u'e' : u'a');
}

QString locativeEnding(int hour, int minute) {
    // The ending follows the last word said aloud: its vowel harmony, and t after a voiceless end.
    static constexpr std::array<QStringView, 10> byUnit{u"",   u"de", u"de", u"te", u"te",
                                                        u"te", u"da", u"de", u"de", u"da"};
    // Sıfır, on, yirmi, otuz, kırk, elli; the rest only for numbers no valid time reaches.
    static constexpr std::array<QStringView, 10> byTens{u"da", u"da", u"de", u"da", u"ta",
                                                        u"de", u"ta", u"te", u"de", u"da"};
    const int n = std::abs(minute != 0 ? minute : hour);
    const int unit = n % 10;
    if (unit != 0)
        return byUnit[static_cast<std::size_t>(unit)].toString();
    return byTens[static_cast<std::size_t>(n / 10 % 10)].toString();
}

QString capital(const QString& text) {
    if (text.isEmpty())
        return text;
    const QChar first = text.front();
    if (first == u'i')
        return u'İ' + text.mid(1);
    if (first == u'ı')
        return u'I' + text.mid(1);
    // A character outside the BMP takes two code units.
    const qsizetype length = first.isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(length).toUpper() + text.mid(length);
}

QString lower(const QString& text) {
    // Mapped first: Unicode would lower İ to i plus a combining dot and I to a dotted i.
    QString turkish = text;
    turkish.replace(u'İ', u'i').replace(u'I', u'ı');
    return turkish.toLower();
}

QString countWords(int posts, int reels, int stories) {
    QStringList parts;
    if (posts > 0)
        parts << QString::number(posts) + QStringLiteral(" post");
    if (reels > 0)
        parts << QString::number(reels) + QStringLiteral(" Reels");
    if (stories > 0)
        parts << QString::number(stories) + QStringLiteral(" story");
    if (parts.size() < 2)
        return parts.join(QString());
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" ve ") + last;
}
