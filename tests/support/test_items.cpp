/*
 * Builds plan records in memory with fixed contents, so a test names only the fields it cares
 * about. The records fit together: the format keys an item can get are the ones the platform
 * lists, and both carry the same platform id. Each call returns a record of its own by value.
 */
#include "test_items.h"

Item makeItem(std::string id, ItemType type, std::optional<std::string> date, std::optional<std::string> time,
              ItemStatus status) {
    Item item{};
    item.id = id;
    // Derived from the id, so items with different ids belong to different ideas: "a" gives
    // "idea-a".
    item.ideaId = "idea-" + id;
    item.type = type;
    // Any type other than story or reel falls through to the post format.
    item.formatKey = type == ItemType::story ? "ig-story" : type == ItemType::reel ? "ig-reel" : "ig-post";
    item.platformId = "instagram";
    item.slotKind = type == ItemType::story ? ItemSlotKind::story : ItemSlotKind::feed;
    item.status = status;
    item.shelf = ItemShelf::libraryValue;
    item.baseShelf = ItemBaseShelf::libraryValue;
    // The date alone decides this: an item given a time but no date stays off the plan.
    item.onPlan = date.has_value();
    item.date = std::move(date);
    item.time = std::move(time);
    item.title = "Yeni sezon " + id;
    item.caption = "Taze kahve, sıcak simit.";
    item.createdAt = "2026-02-20T09:00:00Z";
    // Equal to the creation time, as for an item that was not edited since.
    item.updatedAt = item.createdAt;
    return item;
}

Platform instagramPlatform(bool live) {
    const auto format = [](std::string key, ContentFormatContentType type, ContentFormatAspect aspect) {
        ContentFormat f{};
        f.key = std::move(key);
        f.platformId = "instagram";
        f.label = type == ContentFormatContentType::post   ? "Gönderi"
                  : type == ContentFormatContentType::reel ? "Reels"
                                                           : "Hikâye";
        f.contentType = type;
        f.aspect = aspect;
        f.publishMode = ContentFormatPublishMode::auto_;
        return f;
    };
    Platform platform{};
    platform.id = "instagram";
    platform.name = "Instagram";
    platform.live = live;
    platform.formats = {format("ig-post", ContentFormatContentType::post, ContentFormatAspect::v45),
                        format("ig-reel", ContentFormatContentType::reel, ContentFormatAspect::v916),
                        format("ig-story", ContentFormatContentType::story, ContentFormatAspect::v916)};
    return platform;
}

SectorTimes cafeTimes() {
    SectorTimes times{};
    times.sectorId = "cafe";
    times.basis = "Kafe müşterilerinin etkileşim saatleri";
    times.confidence = SectorTimesConfidence::orta;
    // The first two windows cover the same hours and differ only in what they are best for, so a
    // lookup by day kind and time alone matches both.
    times.windows = {{TimeWindowDayKind::weekday, "12:00", "13:00", TimeWindowBest::post},
                     {TimeWindowDayKind::weekday, "12:00", "13:00", TimeWindowBest::story},
                     {TimeWindowDayKind::weekday, "19:00", "21:00", TimeWindowBest::any},
                     {TimeWindowDayKind::weekend, "11:00", "12:00", TimeWindowBest::any}};
    return times;
}
