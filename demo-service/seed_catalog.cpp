/*
 * Supplies the fixed reference data of the demo: publishing platforms with their formats, the
 * special days, and the posting windows. Platforms and windows are written in code, while special
 * days are read from an embedded JSON resource each time the catalog is built. `seedItems` later
 * takes special days from the result and writes some of the format keys onto items.
 */
#include "seed_data.h"

#include <QFile>
#include <stdexcept>

namespace {

// The last two arguments are optional: a format without them has no unit and converts to nothing.
ContentFormat format(std::string key, std::string platform, std::string label, ContentFormatContentType type,
                     ContentFormatAspect aspect, ContentFormatPublishMode mode,
                     std::optional<std::string> unit = std::nullopt,
                     std::vector<std::string> convertsTo = {}) {
    return {std::move(key), std::move(platform), std::move(label),     type, aspect,
            mode,           std::move(unit),     std::move(convertsTo)};
}

// Formats refer to each other by key: ig_post converts to ig_story and ig_reel, both defined in
// the same list. `seedItems` also writes ig_carousel and ig_story as literals, so renaming a key
// means changing those places too.
std::vector<Platform> platforms() {
    using T = ContentFormatContentType;
    using A = ContentFormatAspect;
    using M = ContentFormatPublishMode;
    return {
        {"instagram",
         "Instagram",
         true,
         {format("ig_post", "instagram", "Post", T::post, A::v45, M::auto_, std::nullopt,
                 {"ig_story", "ig_reel"}),
          format("ig_carousel", "instagram", "Kaydırmalı post", T::post, A::v45, M::auto_, "sayfa"),
          format("ig_reel", "instagram", "Reels", T::reel, A::v916, M::app, std::nullopt, {"ig_story"}),
          format("ig_story", "instagram", "Story", T::story, A::v916, M::auto_)}},
        {"facebook",
         "Facebook",
         true,
         {format("fb_post", "facebook", "Post", T::post, A::v45, M::auto_),
          format("fb_reel", "facebook", "Reels", T::reel, A::v916, M::partValue)}},
        {"tiktok", "TikTok", false, {format("tt_video", "tiktok", "Video", T::reel, A::v916, M::app)}},
        {"youtube", "YouTube", false, {format("yt_short", "youtube", "Shorts", T::reel, A::v916, M::app)}},
        {"linkedin", "LinkedIn", false, {format("li_post", "linkedin", "Post", T::post, A::v11, M::paid)}},
    };
}

std::vector<SpecialDay> specialDays() {
    QFile file(QStringLiteral(":/demo/special_days.json"));
    // Fails loudly, because an empty list would go unnoticed: the showcase would simply be seeded
    // without special-day items.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the special-day catalog is missing from the resources");
    return wire::fromJson<SpecialDayList>(JsonObject::parse(file.readAll().toStdString())).data;
}

} // namespace

// The sector id is echoed back in either case. Any id other than "cafe", an empty or unknown one
// included, gets the same three general windows with the lower confidence.
SectorTimes Catalog::timesFor(const std::string& sectorId) const {
    if (sectorId == "cafe")
        return {sectorId, "Kafelerin 2025 etkileşim verisi, İstanbul ve Ankara", SectorTimesConfidence::orta,
                cafeWindows};
    using D = TimeWindowDayKind;
    using B = TimeWindowBest;
    return {sectorId,
            "Genel küçük işletme verisi",
            SectorTimesConfidence::dusuk,
            {{D::weekday, "12:00", "14:00", B::post},
             {D::weekday, "19:00", "21:00", B::any},
             {D::weekend, "11:00", "13:00", B::any}}};
}

// `seedItems` places plan items at the starts of these windows, for example weekday posts at 12:00
// and weekend stories at 15:00. Moving a window here does not move those items.
Catalog seedCatalog() {
    using D = TimeWindowDayKind;
    using B = TimeWindowBest;
    return {platforms(),
            specialDays(),
            {{D::weekday, "08:00", "10:00", B::story},
             {D::weekday, "12:00", "14:00", B::post},
             {D::weekday, "19:00:00", "21:00:00", B::reel},
             {D::weekend, "10:00", "12:00", B::post},
             {D::weekend, "15:00", "17:00", B::story},
             {D::weekend, "20:00", "22:00", B::any}}};
}
