#pragma once

// Believable records for tests to arrange a service or a store with.

#include "contract/plan_models.h"

#include <optional>
#include <string>

// An item of the instagram platform, feed kind for posts and reels, story kind for stories; with a
// date it is on the plan.
Item makeItem(std::string id, ItemType type = ItemType::post, std::optional<std::string> date = std::nullopt,
              std::optional<std::string> time = std::nullopt, ItemStatus status = ItemStatus::ready);

Platform instagramPlatform(bool live = true);
SectorTimes cafeTimes();
