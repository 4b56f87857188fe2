#pragma once

#include "contract/account_models.h"
#include "contract/brand_models.h"
#include "contract/domain/slots.h"
#include "contract/domain/turkey_clock.h"
#include "contract/plan_models.h"
#include "repositories/connections_repository.h"
#include "repositories/plan_repository.h"
#include "repositories/render_queue.h"
#include "services/api_failure.h"
#include "state/plan_snapshot.h"
#include "state/toast.h"

#include <QObject>
#include <QSet>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

enum class LoadPhase { loading, ready, failed };

// What the screens show of an item's format.
struct FormatInfo {
    QString key;
    QString platformId;
    QString platformName;
    QString label;
    QString longLabel;
    ContentFormatPublishMode publishMode;
    bool live;
    double aspect;
};

// The one observable picture of the open workspace's plan. Lists are replaced whole after every
// change; every action is a service call followed by a full reload.
class PlanStore final : public QObject {
    Q_OBJECT
    // Why the plan cannot be changed now (the tooltip of every action), or empty when it can.
    Q_PROPERTY(QString heldBack READ heldBack NOTIFY changed)
    // The short line shown while the plan on screen is the local copy, or empty.
    Q_PROPERTY(QString copyLine READ copyLine NOTIFY changed)
    // Whether the copy is on screen because the service could not be reached.
    Q_PROPERTY(bool offline READ offline NOTIFY changed)
public:
    PlanStore(TurkeyClock clock, ConnectionsRepository& connections, PlanRepository& plans,
              RenderQueue& render);

    // ---- State ----
    const std::optional<QString>& workspaceId() const { return _workspaceId; }
    const QString& sectorId() const { return _sectorId; }
    const QString& workspaceName() const { return _workspaceName; }
    const std::optional<Workspace>& workspace() const { return _workspace; }
    LoadPhase phase() const { return _phase; }
    const std::optional<ApiFailure>& failure() const { return _failure; }
    const std::vector<Item>& planItems() const { return *_planItems; }
    const std::vector<Item>& libraryItems() const { return *_libraryItems; }
    const std::vector<Item>& vitrinItems() const { return *_vitrinItems; }
    const std::vector<Item>& sosyalItems() const { return *_sosyalItems; }
    const std::set<std::string>& lockedDays() const { return _lockedDays; }
    const std::vector<SpecialDay>& specialDays() const { return _specialDays; }
    const std::vector<Platform>& platforms() const { return _platforms; }
    const std::vector<ConnectionCard>& cards() const { return _cards; }
    const std::optional<SectorTimes>& times() const { return _times; }
    const std::optional<BrandBundle>& brand() const { return _brand; }
    const QSet<QString>& busy() const { return _busy; }
    ToastValue& toast() { return _toastValue; }
    // The latest approval of the open workspace and the take-back its toast offers ("Geri al"),
    // for the take-back countdown that outlives the toast.
    struct LatestApproval {
        QString itemId;
        std::function<void()> takeBack;
    };
    const std::optional<LatestApproval>& latestApproval() const { return _latestApproval; }
    // Hands the latest approval's take-back over once; a second Ctrl+Z finds none.
    std::optional<LatestApproval> claimLatestApproval() {
        return std::exchange(_latestApproval, std::nullopt);
    }

    // ---- The local copy ----
    // The plan on screen is the local copy taken at `takenAt` of `userId`'s plan, shown until the
    // service's own arrives. `confirmed`: the account was booted and chose this workspace again;
    // until then a reload asks for a new boot (`bootAsked`). `unreachable`: the last attempt could not
    // reach the service.
    struct FromCopy {
        QString userId;
        QDateTime takenAt;
        bool confirmed = false;
        bool unreachable = false;
        // Attempts to replace the copy that failed so far.
        int failures = 0;
    };
    const std::optional<FromCopy>& fromCopy() const { return _fromCopy; }
    // Draws `snapshot`'s workspace and lists at once, every action held back until a reload.
    void showCopy(const PlanSnapshot& snapshot);
    // A boot or reload while the copy is on screen failed; the copy stays.
    void copyNotRefreshed(const ApiFailure& failure);
    QString heldBack() const;
    bool offline() const { return _fromCopy && _fromCopy->unreachable; }
    // Whether an action must wait for the fresh plan; if so, a toast says why.
    bool holdsBack();
    QString copyLine() const;

    static inline const QString refreshingText = QStringLiteral("Plan güncelleniyor…");
    static inline const QString offlineHeldText =
        QStringLiteral("Bağlantı yok; plan güncellenince yapabilirsiniz.");

    // ---- Loading ----
    QCoro::Task<> open(Workspace workspace);
    QCoro::Task<> refresh();
    void clear();

    // ---- Queries ----
    // Queries answer in place: pointers and spans into the store's lists, never copies. They hold
    // until the next `changed()` (a reload replaces the lists whole); a caller that keeps an item
    // past that, or across a co_await, copies it.
    using ItemRefs = std::vector<const Item*>;
    const TurkeyClock& clock() const { return _clock; }
    QString today() const { return _clock.today(); }
    QString rel(const QString& day) const;
    bool isOff(const QString& day) const;
    bool isHoliday(const QString& day) const;
    std::vector<const SpecialDay*> specialOn(const QString& day) const;
    // The day's items on the plan, in time order.
    ItemRefs planOn(const QString& day) const;
    ItemRefs scheduledOn(const QString& day) const;
    ItemRefs scheduled() const;
    ItemRefs drafts() const;
    ItemRefs planned(ItemType type) const;
    bool connected() const;
    const ConnectionCard* card(const QString& provider) const;
    const ConnectionCard* instagram() const;
    const Item* byId(const QString& id) const;
    std::vector<Slot> slots() const;
    static bool fits(const Item& item, const Slot& slot);
    std::optional<Slot> peekNext(const Item& item) const;
    std::optional<FormatInfo> formatOf(const Item& item) const;
    bool canPublish(const Item& item) const;
    std::optional<QString> pictureFailure(const Item& item) const;
    // The showcase's ideas, one for each template: its first member on or after `day` (today).
    ItemRefs templates(std::optional<QString> day = std::nullopt) const;
    // Every version of `item`: the items of the plan, library and showcase with its shelf and title.
    std::span<const Item* const> versionsOf(const Item& item) const;
    // The text that `versionsOf` groups versions by: the shelf and the title folded by Turkish rules.
    static QString versionKey(const Item& item);
    // The item as a record its holders share: one of the store's own items without a copy (it stays
    // valid after the lists are replaced, and two reads of one item are the same record), any other
    // item as a copy.
    std::shared_ptr<const Item> shared(const Item& item) const;
    // The item's title folded by Turkish rules; for the store's own items worked out once per plan.
    QString foldedTitle(const Item& item) const;

    // ---- Actions: each completes with nothing when it did not run or failed ----
    QCoro::Task<std::optional<Item>> approve(Item item, std::optional<QString> date = std::nullopt,
                                             std::optional<QString> time = std::nullopt,
                                             std::optional<QString> until = std::nullopt,
                                             ApproveBodyVia via = ApproveBodyVia::detail);
    QCoro::Task<std::optional<Item>> approveNext(Item item);
    QCoro::Task<std::optional<bool>> unapprove(Item item, std::optional<std::int64_t> undoOf = std::nullopt);
    QCoro::Task<std::optional<bool>> unplan(Item item);
    QCoro::Task<std::optional<bool>> toDraft(Item item);
    QCoro::Task<std::optional<bool>> toLibrary(Item item);
    QCoro::Task<std::optional<QString>> add(QString kind, std::optional<QString> day = std::nullopt);
    QCoro::Task<std::optional<bool>> toggleDay(QString day);
    void retryPicture(const Item& item);

    // ---- Wording ----
    static QString statusWord(const Item& item);
    static QString typeWord(ItemType type);
    QString describe(const Item& item) const;

    static inline const QString noFreeSlot =
        QStringLiteral("Önümüzdeki iki haftada bu biçime uygun boş saat yok.");

Q_SIGNALS:
    void changed();
    // The service's plan was read in full and is now on screen.
    void refreshed();
    // A reload of a copy the account has not confirmed: the account must be booted again first.
    void bootAsked();
    // The open workspace was closed (sign-out) or replaced by another one: whatever the screens
    // keep for the user beyond the plan (a connection attempt, open panels and sheets, a picked
    // day, a countdown) is dropped, so the next user never sees or uses it.
    void workspaceReset();
    // A picture job started or ended, or an item's picture failure was cleared (`pictureFailure`).
    void picturesChanged();

private:
    // One opening of a workspace: an action's answer that comes back after sign-out or after another
    // workspace (or another user) took its place belongs to no one on screen.
    struct Opening {
        QString ws;
        std::uint64_t generation = 0;
    };
    bool _stillOpen(const Opening& opening) const {
        return _workspaceId && *_workspaceId == opening.ws && _generation == opening.generation;
    }

    template <class T>
    QCoro::Task<std::optional<T>> _run(QString key, std::function<QCoro::Task<T>(Opening at)> work);
    void _toast(QString text, std::optional<QString> actionLabel = std::nullopt,
                std::function<void()> action = nullptr);
    // A toast of an action: only while the workspace it was started in is still open.
    void _toast(const Opening& at, QString text, std::optional<QString> actionLabel = std::nullopt,
                std::function<void()> action = nullptr) {
        if (_stillOpen(at))
            _toast(std::move(text), std::move(actionLabel), std::move(action));
    }
    QCoro::Task<std::optional<bool>> _itemAction(const Item& item,
                                                 std::function<QCoro::Task<>(QString ws)> call, QString done);

    TurkeyClock _clock;
    ConnectionsRepository& _connections;
    PlanRepository& _plans;
    RenderQueue& _render;

    std::optional<QString> _workspaceId;
    // Counts the openings and closings of workspaces.
    std::uint64_t _generation = 0;
    QString _sectorId = QStringLiteral("other");
    QString _workspaceName;
    std::optional<Workspace> _workspace;
    LoadPhase _phase = LoadPhase::loading;
    std::optional<ApiFailure> _failure;
    // Each list is shared with the records `shared` hands out, so that a reload never pulls an item
    // from under a screen that still shows it.
    using Items = std::shared_ptr<const std::vector<Item>>;
    static Items _itemsOf(std::vector<Item> items);
    // The list whose storage holds `item`, if any.
    const Items* _listOf(const Item& item) const;
    Items _planItems = _itemsOf({});
    Items _libraryItems = _itemsOf({});
    Items _vitrinItems = _itemsOf({});
    Items _sosyalItems = _itemsOf({});
    // Every item of the three lists by its shelf and folded title, built when first asked for after
    // the lists change; beside each list, each of its items' folded title and versions.
    struct Folded {
        QString title;
        std::span<const Item* const> versions;
    };
    struct VersionIndex {
        QHash<QString, std::vector<const Item*>> byKey;
        std::array<std::vector<Folded>, 3> lists;
    };
    mutable std::optional<VersionIndex> _versionIndex;
    const VersionIndex& _versions() const;
    // What the index holds for an item of the three lists, by its place; null for any other item.
    const Folded* _folded(const Item& item) const;
    std::set<std::string> _lockedDays;
    std::vector<SpecialDay> _specialDays;
    std::vector<Platform> _platforms;
    // Each format key's first format and its platform, built when first asked for after the
    // platforms change.
    struct KnownFormat {
        FormatInfo info;
        std::optional<std::string> unit;
    };
    mutable std::optional<std::unordered_map<std::string, KnownFormat>> _formatIndex;
    std::vector<ConnectionCard> _cards;
    std::optional<SectorTimes> _times;
    std::optional<BrandBundle> _brand;
    QSet<QString> _busy;
    std::optional<FromCopy> _fromCopy;
    ToastValue _toastValue;
    std::optional<LatestApproval> _latestApproval;
};

template <class T>
QCoro::Task<std::optional<T>> PlanStore::_run(QString key, std::function<QCoro::Task<T>(Opening at)> work) {
    // Nothing is done on a plan read from the copy.
    if (!_workspaceId || _busy.contains(key) || holdsBack())
        co_return std::nullopt;
    const Opening at{*_workspaceId, _generation};
    _busy.insert(key);
    Q_EMIT changed();
    std::optional<ApiFailure> failed;
    try {
        T value = co_await work(at);
        _busy.remove(key);
        Q_EMIT changed();
        co_return value;
    } catch (const ApiFailure& failure) {
        failed = failure;
    } catch (...) {
        _busy.remove(key);
        Q_EMIT changed();
        throw;
    }
    _toast(at, failed->message());
    const Reaction reaction = failed->reaction();
    std::exception_ptr reloadError;
    try {
        if (reaction != Reaction::explain && reaction != Reaction::signIn &&
            reaction != Reaction::inviteOnly && _stillOpen(at))
            co_await refresh();
    } catch (...) {
        reloadError = std::current_exception();
    }
    _busy.remove(key);
    Q_EMIT changed();
    if (reloadError)
        std::rethrow_exception(reloadError);
    co_return std::nullopt;
}
