#pragma once

#include "repositories/account_repository.h"
#include "repositories/auth_repository.h"
#include "repositories/plan_repository.h"
#include "services/secure_store.h"
#include "state/plan_store.h"

#include <QObject>
#include <optional>
#include <vector>

enum class BootPhase { idle, loading, consent, needsOnboarding, ready, failed };
enum class ThemeMode { system, light, dark };

// Boots the account whenever the session signs in (user, legal consent, workspace) and keeps the
// account-wide preferences of the interface: theme mode and the name shown for the account.
class AccountBoot final : public QObject {
    Q_OBJECT
public:
    AccountBoot(AccountRepository& account, AuthRepository& auth, PlanStore& plan, PlanRepository& plans,
                SecureStore& store);

    BootPhase phase() const { return _phase; }
    const std::optional<ApiFailure>& failure() const { return _failure; }
    const std::optional<Me>& me() const { return _me; }
    ThemeMode themeMode() const { return _themeMode; }
    const std::vector<std::int64_t>& missing() const { return _missing; }

    QCoro::Task<> load();
    // The local copy to draw at once when the coming start restores a session: the account and plan
    // are shown from it while the boot runs behind (`PlanStore::fromCopy`).
    void offerCopy(std::optional<PlanSnapshot> copy) { _offeredCopy = std::move(copy); }
    QCoro::Task<> loadTheme();
    // `showingDark`: the brightness on screen now.
    QCoro::Task<> toggleTheme(bool showingDark);
    QCoro::Task<> acceptLegal();
    QString displayName() const;

    static inline const QString themeKey = QStringLiteral("pref.theme");

Q_SIGNALS:
    void changed();
    // The service answered who is signed in.
    void meAnswered(const Me& me);

private:
    void _authChanged();
    QCoro::Task<> _boot();
    void _showCopy(const PlanSnapshot& copy);

    AccountRepository& _account;
    AuthRepository& _auth;
    PlanStore& _plan;
    PlanRepository& _plans;
    SecureStore& _store;

    BootPhase _phase = BootPhase::idle;
    std::optional<ApiFailure> _failure;
    std::optional<Me> _me;
    ThemeMode _themeMode = ThemeMode::system;
    std::vector<std::int64_t> _missing;
    std::optional<PlanSnapshot> _offeredCopy;
    int _bootsRunning = 0;
};
