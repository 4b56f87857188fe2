/*
 * Works out where an item stands and words it in Turkish. detailFacts reads the plan once, and the
 * two text functions take its result, so the facts passed in must belong to the same item.
 * detailStatusLine tests the cases in a fixed order and returns at the first match, each later
 * case relying on the earlier ones being ruled out.
 */
#include "detail_status.h"

#include "contract/domain/turkey_time.h"

namespace {

QString textOf(const std::optional<std::string>& value) {
    return QString::fromStdString(value.value_or(std::string()));
}

QString soon(const DetailFacts& facts) {
    const QString platform = facts.format ? facts.format->platformName : QString();
    return platform + QStringLiteral(" yakında: bu şimdilik bir örnek");
}

} // namespace

DetailFacts detailFacts(const PlanStore& plan, const Item& item) {
    DetailFacts facts;
    const QString today = plan.today();
    facts.day = item.date ? QString::fromStdString(*item.date) : today;
    // Days are compared as text. An item without a date was given today above, so it passes the
    // date test and the other three conditions decide.
    facts.waiting = !item.done && item.status != ItemStatus::idea && item.onPlan && facts.day >= today;
    facts.format = plan.formatOf(item);
    // An unknown format gives false here, so callers that care must look at format as well.
    facts.notLive = facts.format && !facts.format->live;
    facts.publishable = plan.canPublish(item);
    return facts;
}

QString detailStatusLine(const PlanStore& plan, const Item& item, const DetailFacts& facts) {
    const QString longDay = capital(fmtLong(facts.day));
    const QString time = textOf(item.time);
    // Platforms that are not live come first, so an approved sample is still called a sample, with
    // its calendar place added, and is not announced as a real post.
    if (facts.notLive && item.done)
        return soon(facts) + QStringLiteral(", takvimde ") + longDay + QLatin1Char(' ') + time +
               QLatin1Char('.');
    if (facts.notLive)
        return soon(facts) + QLatin1Char('.');
    if (item.done)
        return QStringLiteral("Takvimde: ") + longDay + QStringLiteral(", ") + time +
               QStringLiteral(", Türkiye saati");
    // Known formats that are not live have already returned through notLive, so with matching
    // facts only an item without a format gets in here.
    if (!facts.publishable && (!facts.format || !facts.format->live))
        return soon(facts) + QLatin1Char('.');
    // The format is live by now, yet the plan cannot publish this item itself.
    if (!facts.publishable)
        return QStringLiteral(
            "Bu biçim yalnızca Instagram uygulamasından paylaşılır; biz hazırlar ve hatırlatırız.");
    if (item.status == ItemStatus::idea)
        return QStringLiteral("Bu bir fikir. Önce taslağa çevirin; sonra onaylayıp takvime koyabilirsiniz.");
    // A draft arrives here when it is off the plan or its day has passed. Its own date is no use
    // then, so the sentence names the slot that peekNext proposes, or says that none is free.
    if (!facts.waiting) {
        const std::optional<Slot> slot = plan.peekNext(item);
        if (!slot)
            return QStringLiteral(
                "Önümüzdeki iki haftada bu biçime uygun boş saat yok; Düzenle ile kendiniz bir "
                "zaman seçin.");
        const QString where = item.shelf == ItemShelf::vitrin ? QStringLiteral("Vitrin’den seçildi.")
                                                              : QStringLiteral("Kütüphanem’de taslak.");
        return where + QStringLiteral(" Onaylarsanız ") + lower(plan.rel(slot->date)) + QLatin1Char(' ') +
               atTime(slot->time) + QStringLiteral(" paylaşılmak üzere takvime girer.");
    }
    // A waiting item already has its place, so its own day and time are named. lower() is applied
    // because the day lands in the middle of the sentence.
    return QStringLiteral("Onay bekliyor. Onaylarsanız ") + lower(plan.rel(facts.day)) + QLatin1Char(' ') +
           atTime(time) + QStringLiteral(" paylaşılır.");
}

QString takeBackQuestion(const PlanStore& plan, const Item& item, const DetailFacts& facts) {
    return QStringLiteral("Bu içerik ") + lower(plan.rel(facts.day)) + QLatin1Char(' ') +
           atTime(textOf(item.time)) +
           QStringLiteral(" paylaşılmaz; onay bekleyen taslak olur. Emin misiniz?");
}
