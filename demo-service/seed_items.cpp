/*
 * Fills the plan with demo items in a fixed order: dated plan entries, library items, showcase
 * templates, and one story version of a showcase post. A single `Seeder` numbers the items and
 * appends them, while a running counter deals out topics, so the same day and catalog give the
 * same items. Each section takes a generic item from `make` and then overrides fields by its index
 * or day offset. The last step finds its source by counting back from the end of the list, so it
 * depends on the showcase being appended just before it.
 */
#include "contract/domain/turkey_time.h"
#include "seed_data.h"

#include <QDate>

namespace {

// The texts are string literals, which live as long as the program, so nothing here owns or frees
// them. `variant` is the preferred telling; `make` may replace it to suit the item type.
struct Topic {
    const char* title;
    const char* kicker;
    const char* caption;
    ItemVariant variant;
};

// What a neighbourhood café posts about over a few weeks.
const std::vector<Topic>& topics() {
    // Built on first use and kept, so references to its entries stay valid. Order matters to the
    // reader of the plan: the oat milk answer comes right after the question it answers. There are
    // 24 topics, fewer than the items seeded, so they repeat.
    static const std::vector<Topic> list{
        {"Haftanın çekirdeği: Etiyopya Yirgacheffe", "Yeni çekirdek",
         "Çiçeksi, limonlu ve hafif. Bu hafta V60 ile deneyin; bir sonraki fincan bizden.",
         ItemVariant::intro},
        {"Filtre kahveniz 3 dakikada hazır", "Sabah ritüeli",
         "İşe giderken uğrayın: demlenirken bir kruvasan seçmeye tam yetecek kadar vakit.", ItemVariant::tip},
        {"Hangi süt, hangi kahve?", "Soru",
         "Yulaf mı, badem mi, klasik mi? Latte’niz için favorinizi yorumlara yazın.", ItemVariant::question},
        {"Cevap: yulaf sütü kazandı", "Anket sonucu",
         "Geçen haftanın sorusuna 140 yanıt geldi; yulaf sütü açık ara önde. Teşekkürler!",
         ItemVariant::answer},
        {"San Sebastian cheesecake geri döndü", "Tatlı",
         "Kenarları yanık, ortası akışkan. Her sabah 10’da fırından çıkıyor; öğlene kalmıyor.",
         ItemVariant::statement},
        {"Baristamız Deniz ile tanışın", "Ekibimiz",
         "Latte art şampiyonasında ikinci olan Deniz, cumartesi sabahları tezgâhta.", ItemVariant::intro},
        {"Soğuk demleme 18 saat bekler", "Nasıl yapıyoruz",
         "Acelesi yok: iri çekilmiş kahve, soğuk su ve sabır. Sonuç yumuşak ve tatlımsı.", ItemVariant::tip},
        {"Kış menüsü: tarçınlı portakallı latte", "Yeni",
         "Soğuk akşamlar için baharatlı, hafif tatlı bir latte. Sadece kış boyunca.", ItemVariant::statement},
        {"Pazar kahvaltısı rezervasyonları açıldı", "Duyuru",
         "Pazar 09.00–13.00 arası kahvaltı tabağı. Yerinizi DM’den ayırtın.", ItemVariant::statement},
        {"Çekirdekten fincana 4 adım", "Reels",
         "Kavurma, dinlendirme, öğütme, demleme: 30 saniyede bir fincanın yolculuğu.", ItemVariant::reel},
        {"Laptopla gelenlere sessiz köşe", "Çalışma alanı",
         "Arka salonda priz her masada, Wi-Fi hızlı, müzik kısık. Uzun oturumlara hoş geldiniz.",
         ItemVariant::statement},
        {"Yerel üreticimiz: Bolu’dan tereyağı", "Tedarikçi",
         "Kruvasanlarımızdaki tereyağı Bolu’daki küçük bir mandıradan geliyor.", ItemVariant::intro},
        {"Espresso mu, ristretto mu?", "Soru", "İkisi arasındaki farkı biliyor musunuz? Tahmininizi yazın.",
         ItemVariant::question},
        {"Fincanınızı getirin, indirim sizden", "Sürdürülebilirlik",
         "Kendi bardağınızla gelin, her kahvede 10 TL indirim. Dünyaya da iyi gelir.",
         ItemVariant::statement},
        {"Bu sabahın ilk latte art’ı", "Fotoğraf", "Güne bir kuğuyla başladık. Sizinki nasıl olsun?",
         ItemVariant::photo},
        {"Cuma akşamı akustik saat", "Etkinlik",
         "Bu cuma 19.30’da bahçede akustik gitar. Sıcak şarap ve filtre kahve eşliğinde.",
         ItemVariant::statement},
        {"Kışın sıcak çikolata, bizim usul", "Kış", "Bitter çikolata, bir tutam tarçın ve ev yapımı krema.",
         ItemVariant::statement},
        {"Sabah 8’de kapı açık", "Çalışma saatleri",
         "Hafta içi 08.00–22.00, hafta sonu 09.00–23.00. Erken kalkanlara ilk fincan sıcak.",
         ItemVariant::tip},
        {"Hangi tatlıyı menüye geri alalım?", "Soru", "Limonlu tart mı, havuçlu kek mi? Oylar yorumlarda.",
         ItemVariant::question},
        {"Kavurma günü: salı sabahları", "Perde arkası",
         "Çekirdeklerimizi her salı küçük partiler halinde kavuruyoruz; kokusu sokağa taşıyor.",
         ItemVariant::reel},
        {"Müdavimimiz Selin’in siparişi", "Sizden",
         "Yulaf sütlü flat white, bir de bademli kruvasan. Sizinki?", ItemVariant::photo},
        {"V60 ile evde demleme rehberi", "İpucu",
         "15 gram kahve, 250 ml su, 93 derece. Üç adımda evde kafe tadı.", ItemVariant::tip},
        {"Yeni sezon kupalarımız geldi", "Ürün",
         "Moda’daki seramik atölyesiyle birlikte tasarladık; sınırlı sayıda.", ItemVariant::intro},
        {"Hafta sonu brunch menüsü", "Menü",
         "Menemen, avokadolu ekşi maya ve taze sıkılmış portakal suyu. Cumartesi ve pazar.",
         ItemVariant::statement},
    };
    return list;
}

bool isWeekend(const QString& day) {
    // Qt counts Monday as 1 and Sunday as 7, so 6 and 7 are the weekend. A date that cannot be
    // parsed gives 0 and is treated as a weekday.
    const int weekday = QDate::fromString(day, Qt::ISODate).dayOfWeek();
    return weekday >= 6;
}

// Holds the plan by reference, so it must not outlive it. `number` is the next free id and runs on
// across all sections, which keeps ids unique.
struct Seeder {
    PlanState& plan;
    const std::string stamp;
    int number = 1;

    // Builds an item without adding it, so the caller can still change it before passing it to
    // `add`. The id is used up at once, even if the item is never added.
    Item make(ItemType type, const Topic& topic) {
        char id[16];
        std::snprintf(id, sizeof id, "itm_%03d", number++);
        Item item = newItem(id, type, stamp);
        item.title = topic.title;
        item.kicker = topic.kicker;
        item.caption = topic.caption;
        // Only a reel is told as a reel; the same topic as a post or story states it.
        item.variant = type == ItemType::reel               ? ItemVariant::reel
                       : topic.variant == ItemVariant::reel ? ItemVariant::statement
                                                            : topic.variant;
        item.tags = {"kahve", "moda"};
        // Tests the final variant, so a photo topic told as a reel gets a clip and no photo path.
        // Callers that turn an item into a photo later have to set the path themselves.
        if (item.variant == ItemVariant::photo)
            item.photoPath = "photos/" + item.id + ".jpg";
        if (type == ItemType::reel)
            item.clipPath = "clips/" + item.id + ".mp4";
        // `number` has already moved on to the next id, so the look goes to itm_002, itm_005,
        // itm_008 and so on.
        if (number % 3 == 0)
            item.visual = Visual{VisualLook::warm,     60, 5, 10, -5, 5, 15, 5, 0, 20, 0, VisualTrend::film,
                                 VisualTexture::grain, 30};
        return item;
    }

    void add(Item item) { plan.items.push_back(std::move(item)); }
};

} // namespace

// Adds 56 items: 29 on the plan, 14 in the library, 12 in the showcase and one version.
void seedItems(PlanState& plan, const Catalog& catalog, const QString& today, const std::string& stamp) {
    Seeder seeder{plan, stamp};
    // Wraps around the list, so index 24 is the first topic again. The reference points into the
    // static list and needs no copy.
    const auto topic = [](int i) -> const Topic& {
        return topics()[static_cast<std::size_t>(i) % topics().size()];
    };
    int next = 0;

    // The plan: yesterday's shares, today's and the next two weeks' proposals.
    for (int offset = -4; offset <= 13; ++offset) {
        const QString day = addDays(today, offset);
        const bool weekend = isWeekend(day);
        // Captures by reference and advances `next`, so the order of the calls below decides which
        // topic each item gets.
        const auto place = [&](ItemType type, const char* time) {
            Item item = seeder.make(type, topic(next++));
            item.onPlan = true;
            item.date = day.toStdString();
            item.time = time;
            item.status = ItemStatus::ready;
            // Marks items done and approved for offsets -4 to 1 and for 3. Offset 2 and offsets 4
            // to 8 stay ready without approval, which leaves something to approve close to today.
            if (offset < 0 || offset == 0 || offset == 1 || offset == 3) {
                item.done = true;
                item.approvedAt = stamp;
                item.approvedBy = "usr_ayse";
                // Offset 3 is left out, so it is approved but has no picture yet. No bytes are
                // stored here under the id; `WebPages::_media` answers such ids with its plain
                // tile.
                if (type != ItemType::reel && offset <= 1)
                    item.mediaAssetId = "seed_media_" + item.id;
            } else if (offset >= 9 && offset % 2 == 1) {
                item.status = ItemStatus::draft;
            }
            // Comes after the status choices above so that it has the last word on that day's
            // post.
            if (offset == 6 && type == ItemType::post)
                item.status = ItemStatus::idea;
            seeder.add(std::move(item));
        };
        // One post every day, at the start of the matching post window in the café catalog.
        place(ItemType::post, weekend ? "10:00" : "12:00");
        // Adding 4 makes the first day 0 and keeps the remainder from going negative, as -4 % 3 is
        // -1 in C++. Stories fall on offsets -4, -1, 2, 5, 8 and 11.
        if ((offset + 4) % 3 == 0)
            place(ItemType::story, weekend ? "15:00" : "08:00");
        // Reels fall on offsets -3, 1, 5, 9 and 13, so offset 5 has a post, a story and a reel.
        if ((offset + 4) % 4 == 1)
            place(ItemType::reel, weekend ? "20:00" : "19:00");
    }

    // The library: drafts, ideas, photos, one item taken off the plan, a carousel.
    for (int i = 0; i < 14; ++i) {
        // Of each five items the fourth is a reel and the fifth a story: reels at 3, 8 and 13,
        // stories at 4 and 9, posts elsewhere.
        const ItemType type = i % 5 == 3 ? ItemType::reel : i % 5 == 4 ? ItemType::story : ItemType::post;
        Item item = seeder.make(type, topic(next++));
        item.inLibrary = true;
        // Indexes 0 to 4 are drafts, 5 to 8 ideas and 9 to 13 drafts again.
        item.status = i < 5 ? ItemStatus::draft : i < 9 ? ItemStatus::idea : ItemStatus::draft;
        item.origin = i % 4 == 0 ? ItemOrigin::added : ItemOrigin::generated;
        // The variant changes after `make` has run, so the photo path has to be filled in here as
        // well.
        if (i == 2) {
            item.variant = ItemVariant::photo;
            item.photoPath = "photos/" + item.id + ".jpg";
        }
        if (i == 6) {
            item.unplanned = true;
            item.removedAt = stamp;
        }
        // Index 10 is a post, the type that the ig_carousel format has in the catalog. `pageCount`
        // has to match the number of sample pages.
        if (i == 10) {
            item.formatKey = "ig_carousel";
            item.pageCount = 5;
            item.samplePages = OrderedJson::array({"Kapak", "Çekirdek", "Kavurma", "Demleme", "Fincan"});
        }
        seeder.add(std::move(item));
    }

    // The showcase: ready-made templates, some tied to the coming special days.
    std::vector<const SpecialDay*> coming;
    for (const SpecialDay& special : catalog.specialDays) {
        // Plain text comparison works because year-month-day dates sort in calendar order. Both
        // ends count: from 2026-01-01 the range runs up to and including 2026-04-01. Matches keep
        // the catalog's order and are not sorted by date.
        if (special.startDate >= today.toStdString() && special.startDate <= addDays(today, 90).toStdString())
            coming.push_back(&special);
    }
    for (int i = 0; i < 12; ++i) {
        const ItemType type = i % 4 == 3 ? ItemType::story : ItemType::post;
        Item item = seeder.make(type, topic(next++));
        item.shelf = ItemShelf::vitrin;
        item.baseShelf = ItemBaseShelf::vitrin;
        item.status = ItemStatus::ready;
        // Whole-number division makes the pairs: indexes 0 and 1 give tpl_1, 10 and 11 give tpl_6.
        item.templateKey = "tpl_" + std::to_string(i / 2 + 1); // pairs share a template
        item.date = addDays(today, 2 + i).toStdString();
        item.time = "12:00";
        // At most the first four items become special. With fewer days in range, the rest keep
        // their generic topic and date; with none, all twelve do.
        if (i < static_cast<int>(coming.size()) && i < 4) {
            const SpecialDay& special = *coming[static_cast<std::size_t>(i)];
            item.special = true;
            item.specialDayId = special.id;
            item.title = special.name;
            item.kicker = special.short_;
            item.caption = special.idea;
            item.date = special.startDate;
            // Days whose tone rules out sales are told as a memorial, the others as a plain
            // statement.
            item.variant = special.tone == SpecialDayTone::respectfulNoSales ? ItemVariant::memorial
                                                                             : ItemVariant::statement;
        }
        // Index 7 lies past the four special slots, so this design does not land on a special-day
        // item.
        if (i == 7) {
            item.origin = ItemOrigin::canva;
            item.designRef = "canva:DAF-kahve-7";
        }
        seeder.add(std::move(item));
    }

    // A story version of the first showcase post: the same idea in another format.
    Item version = plan.items[plan.items.size() - 12];
    version.id = "itm_" + std::to_string(seeder.number++);
    version.type = ItemType::story;
    version.slotKind = ItemSlotKind::story;
    version.formatKey = "ig_story";
    version.origin = ItemOrigin::version;
    seeder.add(std::move(version));
}
