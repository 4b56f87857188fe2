#pragma once

// The plan of the one demo workspace: its items, locked days and stored pictures, and the rules
// a real service enforces on them. Every refusal is an ApiError with the contract's code.

#include "contract/domain/turkey_clock.h"
#include "contract/plan_models.h"

#include <QByteArray>
#include <QDateTime>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct MediaAsset {
    QByteArray mime;
    QByteArray bytes;
};

class PlanState {
public:
    explicit PlanState(const TurkeyClock& clock);

    // The largest stored picture, in bytes.
    static constexpr qsizetype largestPicture = 8 * 1024 * 1024;

    std::vector<Item> items;
    std::set<std::string> lockedDays;
    // Items per page of a list; tests that hold thousands of items ask for larger pages.
    std::size_t pageSize = 20;
    std::map<std::string, MediaAsset> media; // by asset id

    // Reads.
    const Item& get(const std::string& id) const;
    // One of the lists "plan", "library", "vitrin", "sosyal", in plan order; optionally only days in [from,
    // to].
    std::vector<Item> list(const std::string& name, const std::optional<std::string>& from,
                           const std::optional<std::string>& to) const;
    std::vector<IdeaVersion> versionsOf(const Item& item) const;

    // Actions.
    struct Approval {
        std::optional<std::string> date;
        std::optional<std::string> time;
        std::optional<std::string> until;
    };
    EventResult approve(const std::string& id, const Approval& at, const std::string& userId);
    void unapprove(const std::string& id, std::optional<std::int64_t> undoOf);
    void unplan(const std::string& id);
    void toDraft(const std::string& id);
    void toLibrary(const std::string& id);
    void lock(const std::string& day);
    void unlock(const std::string& day);
    Item add(const std::string& kind, const std::optional<std::string>& day);

    // The web pages' edits.
    struct Edit {
        std::optional<std::string> title;
        std::optional<std::string> caption;
        std::optional<std::string> date;
        std::optional<std::string> time;
    };
    Item edit(const std::string& id, const Edit& edit);
    // Stores a drawn picture as the item's new media asset; answers the asset id.
    std::string attachMedia(const std::string& id, QByteArray mime, QByteArray bytes);

    std::string nowStamp() const; // the present instant as ISO 8601 UTC
    // Forgets every item, day, picture and approval, as before seeding.
    void clear();

private:
    struct ApprovalEvent {
        std::string itemId;
        Item before; // what a withdrawal restores
        QDateTime at;
    };

    Item& _find(const std::string& id);
    void _checkPlaceable(const Item& item, const std::string& day, const std::string& time) const;
    void _touch(Item& item) const;

    const TurkeyClock& _clock;
    std::map<std::int64_t, ApprovalEvent> _approvals;
    std::int64_t _nextEventId = 41;
    int _nextItemNumber = 1000;
    int _nextAssetNumber = 1;
};

// A day is YYYY-MM-DD and a time HH:mm; both must name a real day and time.
bool isDay(const std::string& text);
bool isTime(const std::string& text);

// A fresh item of `type` with every flag off, made at `stamp`; callers fill in the rest.
Item newItem(std::string id, ItemType type, const std::string& stamp);
