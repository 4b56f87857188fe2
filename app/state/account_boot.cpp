#include "account_boot.h"

#include "util/detached.h"
#include "util/settle.h"

AccountBoot::AccountBoot(AccountRepository& account, AuthRepository& auth, PlanStore& plan,
                         PlanRepository& plans, SecureStore& store)
    : _account(account)
    , _auth(auth)
    , _plan(plan)
    , _plans(plans)
    , _store(store) {
    connect(&_auth, &AuthRepository::changed, this, &AccountBoot::_authChanged);
    // A reload of the copy before the account confirmed it: the boot runs again, unless it is running.
    connect(&_plan, &PlanStore::bootAsked, this, [this] {
        if (_bootsRunning == 0)
            detach(load());
    });
}

void AccountBoot::_authChanged() {
    switch (_auth.status()) {
    case AuthStatus::signedIn:
        if (_phase == BootPhase::idle) {
            if (auto copy = std::exchange(_offeredCopy, std::nullopt))
                _showCopy(*copy);
            detach(load());
        }
        break;
    case AuthStatus::signedOut:
    case AuthStatus::inviteOnly:
        _offeredCopy.reset();
        _me.reset();
        _phase = BootPhase::idle;
        _plan.clear();
        Q_EMIT changed();
        break;
    case AuthStatus::unknown:
    case AuthStatus::signingIn:
        break;
    }
}

QCoro::Task<> AccountBoot::load() {
    ++_bootsRunning;
    std::optional<ApiFailure> failed;
    try {
        co_await _boot();
    } catch (const ApiFailure& failure) {
        failed = failure;
    } catch (...) {
        --_bootsRunning;
        throw;
    }
    --_bootsRunning;
    // A session that ended meanwhile was reset already; its failure is nobody's to show.
    if (failed && _auth.status() == AuthStatus::signedIn && _plan.fromCopy()) {
        // The copy stays on screen rather than an error page.
        _phase = BootPhase::ready;
        _plan.copyNotRefreshed(*failed);
        Q_EMIT changed();
    } else if (failed && _auth.status() == AuthStatus::signedIn) {
        _phase = BootPhase::failed;
        _failure = failed;
        Q_EMIT changed();
    }
}

void AccountBoot::_showCopy(const PlanSnapshot& copy) {
    _me = copy.me;
    _phase = BootPhase::ready;
    _failure.reset();
    _plan.showCopy(copy);
    Q_EMIT changed();
}

QCoro::Task<> AccountBoot::_boot() {
    // A copy on screen stays there while the account is asked again.
    _phase = _plan.fromCopy() ? BootPhase::ready : BootPhase::loading;
    _failure.reset();
    Q_EMIT changed();

    // The account and its legal state do not depend on each other: they are asked for together,
    // then decided in order. A failure of the account is the boot's; the legal answers then go.
    std::exception_ptr meFailure;
    std::exception_ptr legalFailure;
    auto meTask = settle(_account.me(), meFailure);
    auto documentsTask = settle(_account.legalDocuments(), legalFailure);
    auto consentsTask = settle(_account.consents(), legalFailure);
    auto me = co_await std::move(meTask);
    auto documents = co_await std::move(documentsTask);
    auto consents = co_await std::move(consentsTask);
    if (meFailure)
        std::rethrow_exception(meFailure);
    // A copy of someone else's plan leaves the screen before anything of this user is decided.
    if (const auto& copy = _plan.fromCopy(); copy && copy->userId.toStdString() != me->userId) {
        _plan.clear();
        _phase = BootPhase::loading;
        Q_EMIT changed();
    }
    _me = std::move(me);
    Q_EMIT meAnswered(*_me);
    // A theme chosen on this computer wins over the account's.
    if (_me->preferences.theme && _themeMode == ThemeMode::system)
        _themeMode = *_me->preferences.theme == PreferencesTheme::dark ? ThemeMode::dark : ThemeMode::light;

    if (legalFailure)
        std::rethrow_exception(legalFailure);
    _missing = missingDocuments(*documents, *consents);
    if (!_missing.empty()) {
        if (_plan.fromCopy())
            _plan.clear();
        _phase = BootPhase::consent;
        Q_EMIT changed();
        co_return;
    }

    const auto& workspaces = _me->workspaces;
    const auto usable = std::find_if(workspaces.begin(), workspaces.end(),
                                     [](const WorkspaceSummary& w) { return !w.deletionPending; });
    if (usable == workspaces.end() || !usable->onboardingCompletedAt || !usable->planStartDate) {
        if (_plan.fromCopy())
            _plan.clear();
        _phase = BootPhase::needsOnboarding;
        Q_EMIT changed();
        co_return;
    }
    const QString id = QString::fromStdString(usable->id);
    Workspace workspace = co_await _plans.workspace(id);
    _phase = BootPhase::ready;
    Q_EMIT changed();
    co_await _plan.open(std::move(workspace));
}

QCoro::Task<> AccountBoot::loadTheme() {
    std::optional<QString> stored;
    try {
        stored = co_await _store.read(themeKey);
    } catch (const SecureStoreError&) {
        // No store: the system's brightness, as on a first start.
    }
    _themeMode = stored == u"dark"    ? ThemeMode::dark
                 : stored == u"light" ? ThemeMode::light
                                      : ThemeMode::system;
    Q_EMIT changed();
}

QCoro::Task<> AccountBoot::toggleTheme(bool showingDark) {
    _themeMode = showingDark ? ThemeMode::light : ThemeMode::dark;
    Q_EMIT changed();
    const QString word = showingDark ? QStringLiteral("light") : QStringLiteral("dark");
    try {
        co_await _store.write(themeKey, word);
    } catch (const SecureStoreError&) {
        // The choice stands for this run; the account below may still remember it.
    }
    if (_auth.status() != AuthStatus::signedIn)
        co_return;
    try {
        co_await _account.setTheme(word);
    } catch (const ApiFailure&) {
        // The choice made here stands even when the account does not take it.
    }
}

QCoro::Task<> AccountBoot::acceptLegal() {
    co_await _account.acceptLegal(_missing);
    co_await load();
}

QString AccountBoot::displayName() const {
    // The plan keeps the name of a workspace it has closed; only an open one names the account.
    if (_plan.workspaceId() && !_plan.workspaceName().isEmpty())
        return _plan.workspaceName();
    if (_me && _me->displayName)
        return QString::fromStdString(*_me->displayName);
    return {};
}
