/*
 * Turns three kinds of event into desktop notices: a failed picture of an approved item, a
 * connection that needs renewal, and an open posting slot coming near. The first two are driven by
 * the plan store's signals, the third by a timer. Each path remembers what it has already dealt
 * with, so that repeated signals tell nothing twice, and ends in one method that applies the
 * user's switch and the window's state. A notice carries an action string, which comes back when
 * the user chooses it and becomes an open signal.
 */
#include "state/desktop_notices.h"

#include "contract/domain/turkey_time.h"
#include "state/picture_failure_text.h"
#include "state/provider_info.h"
#include "state/slot_proposals.h"
#include "util/detached.h"

namespace {

const QString itemPrefix = QStringLiteral("item:");
const QString accountsAction = QStringLiteral("accounts");
const QString homeAction = QStringLiteral("home");

// Minutes since midnight of an "HH:mm" text: "09:30" gives 9 * 60 + 30 = 570. A part that is no
// number counts as 0.
int minutesOf(const QString& time) {
    return time.left(2).toInt() * 60 + time.mid(3, 2).toInt();
}

// A provider missing from the table is shown under its wire word, so the notice still names
// something.
QString providerName(ConnectionCardProvider provider) {
    const QString id = QString::fromLatin1(wire::wire(provider));
    const ProviderInfo* info = findProviderInfo(id);
    return info ? info->name : id;
}

} // namespace

DesktopNotices::DesktopNotices(PlanStore& plan, RenderQueue& render, DesktopNotifier& notifier,
                               SecureStore& store, TurkeyClock clock, WindowActive windowActive,
                               std::chrono::milliseconds reminderCheck)
    : _plan(plan)
    , _render(render)
    , _notifier(notifier)
    , _store(store)
    , _clock(std::move(clock))
    , _windowActive(std::move(windowActive)) {
    connect(&_plan, &PlanStore::picturesChanged, this, &DesktopNotices::_picturesChanged);
    connect(&_plan, &PlanStore::changed, this, &DesktopNotices::_planChanged);
    // What was seen belongs to one workspace; if kept, it could silence the same provider's status
    // in the next one.
    connect(&_plan, &PlanStore::workspaceReset, this, [this] {
        _failuresSeen.clear();
        _statusSeen.clear();
        _remindedSlots.clear();
    });
    connect(&_notifier, &DesktopNotifier::chosen, this, &DesktopNotices::_chosen);
    _reminderTimer.setInterval(reminderCheck);
    connect(&_reminderTimer, &QTimer::timeout, this, &DesktopNotices::checkReminder);
    _reminderTimer.start();
}

QCoro::Task<> DesktopNotices::load() {
    std::optional<QString> enabled;
    std::optional<QString> introduced;
    try {
        enabled = co_await _store.read(enabledKey);
        introduced = co_await _store.read(introducedKey);
    } catch (const SecureStoreError&) {
        // No store: notices on, as on a first start.
    }
    // An absent value also differs from "off", so only that exact word turns the notices off.
    _enabled = enabled != u"off";
    // A notice may have been told while the reads were awaited; its mark must not be lost to the
    // older stored state.
    _introduced = _introduced || introduced.has_value();
    Q_EMIT enabledChanged();
}

QCoro::Task<> DesktopNotices::setEnabled(bool on) {
    if (_enabled == on)
        co_return;
    _enabled = on;
    Q_EMIT enabledChanged();
    try {
        co_await _store.write(enabledKey, on ? QStringLiteral("on") : QStringLiteral("off"));
    } catch (const SecureStoreError&) {
        // The choice stands for this run.
    }
}

void DesktopNotices::_tell(Notice notice) {
    // Checked before the introduction, so a notice held back does not use up the one-time hint.
    if (!_enabled || _windowActive())
        return;
    if (!_introduced) {
        // Set before the write begins, so a second notice told meanwhile does not repeat the hint.
        _introduced = true;
        notice.body += u'\n' + offHint;
        detach([](SecureStore& store) -> QCoro::Task<> {
            try {
                co_await store.write(introducedKey, QStringLiteral("yes"));
            } catch (const SecureStoreError&) {
                // Told again after the next start, at worst.
            }
        }(_store));
    }
    _notifier.notify(notice);
}

void DesktopNotices::_picturesChanged() {
    // Rebuilt from the queue's present failures, so items that no longer fail drop out.
    std::map<QString, QString> seen;
    for (const auto& [itemId, failure] : _render.failures()) {
        seen.emplace(itemId, failure);
        const auto before = _failuresSeen.find(itemId);
        if (before != _failuresSeen.end() && before->second == failure)
            continue;
        // An item skipped here is still in `seen`: approving it later does not tell the same
        // failure text.
        const Item* item = _plan.byId(itemId);
        if (!item || !item->done)
            continue;
        _tell(Notice{QStringLiteral("picture"), QString::fromStdString(item->title),
                     pictureFailureText(failure), itemPrefix + itemId});
    }
    // A failure cleared by a retry is told again should the retry fail too.
    _failuresSeen = std::move(seen);
}

void DesktopNotices::_planChanged() {
    for (const ConnectionCard& card : _plan.cards()) {
        const ConnectionCardStatus status = card.status.value_or(ConnectionCardStatus::unknown);
        // The first sight of a provider goes on like a change, so a connection already needing
        // renewal at the first load is told too.
        const auto [before, first] = _statusSeen.try_emplace(card.provider, status);
        if (!first && before->second == status)
            continue;
        // Recorded even when `_tell` holds the notice back: it is not made up for once the window
        // goes to the background.
        before->second = status;
        if (status != ConnectionCardStatus::needsReauth)
            continue;
        const QString name = providerName(card.provider);
        _tell(Notice{QStringLiteral("connection"), name + QStringLiteral(" bağlantısı yenilenmeli"),
                     name + QStringLiteral(" bağlantınızın yenilenmesi gerekiyor. Bağlı hesaplar’dan "
                                           "yenileyebilirsiniz."),
                     accountsAction});
    }
}

void DesktopNotices::checkReminder() {
    if (_plan.phase() != LoadPhase::ready || !_plan.workspaceId())
        return;
    const QString today = _clock.today();
    std::vector<Slot> todays = _plan.slots();
    std::erase_if(todays, [&today](const Slot& slot) { return slot.date != today; });
    const std::optional<Slot> open = firstOpenSlot(_plan, todays);
    if (!open || _remindedSlots.contains(open->key()))
        return;
    // A slot at 14:00 is due from minute 840 - 30 = 810, that is 13:30; at 13:29 this still
    // returns.
    if (minutesOf(_clock.nowTime()) < minutesOf(open->time) - reminderLeadMinutes)
        return;
    // Told once, the first time it is due while the window is in the background.
    if (!_enabled || _windowActive())
        return;
    _remindedSlots.insert(open->key());
    const PlanStore::ItemRefs proposals = proposalsFor(_plan, *open);
    QString body = QStringLiteral("Henüz onaylanmış bir içerik yok.");
    if (!proposals.empty())
        body += QStringLiteral(" Öneri: “") + QString::fromStdString(proposals.front()->title) +
                QStringLiteral("”.");
    _tell(Notice{QStringLiteral("reminder"),
                 QStringLiteral("Bugün ") + atTime(open->time) + QStringLiteral(" paylaşım saati"), body,
                 homeAction});
}

void DesktopNotices::_chosen(const QString& action) {
    if (action.startsWith(itemPrefix))
        Q_EMIT openItem(action.mid(itemPrefix.size()));
    else if (action == accountsAction)
        Q_EMIT openAccounts();
    else if (action == homeAction)
        Q_EMIT openHome();
}
