#pragma once

#include "repositories/auth_repository.h"
#include "router.h"
#include "services/external_browser.h"
#include "state/account_boot.h"
#include "state/desktop_notices.h"
#include "state/plan_store.h"
#include "ui/core/planning_screens.h"
#include "ui/sign_in/sign_in_view_model.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// What fills the shell's content panel.
enum class ShellBody { loading, consent, onboarding, bootFailed, planFailed, branch };

// The navigation shell: the four tabs, the account button and its menu, and the content panel by
// how far the account boot and the plan load have come.
class ShellModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell model belongs to the running application.")
    Q_PROPERTY(QString body READ bodyName NOTIFY changed)
    Q_PROPERTY(QString failureCode READ failureCode NOTIFY changed)
    Q_PROPERTY(bool navigationEnabled READ navigationEnabled NOTIFY changed)
    Q_PROPERTY(int branch READ branch NOTIFY changed)
    Q_PROPERTY(QVariantList destinations READ destinations CONSTANT)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString userName READ userName NOTIFY changed)
    Q_PROPERTY(QString accountText READ accountText NOTIFY changed)
    Q_PROPERTY(QString accountLabel READ accountLabel NOTIFY changed)
    Q_PROPERTY(QString accountIcon READ accountIcon CONSTANT)
    Q_PROPERTY(bool notificationsOn READ notificationsOn NOTIFY changed)
    Q_PROPERTY(ConsentViewModel* consent READ consent CONSTANT)
    Q_PROPERTY(PlanningScreens* planning READ planning CONSTANT)
public:
    using OpenWeb = std::function<QCoro::Task<>(QString nextPath)>;

    // Without `planning` each tab shows only its heading; without `notices` the menu has no
    // notifications switch.
    ShellModel(AccountBoot& app, PlanStore& plan, AuthRepository& auth, Router& router,
               ExternalBrowser& browser, QString serviceOrigin, OpenWeb openWeb, ConsentViewModel& consent,
               PlanningScreens* planning = nullptr, DesktopNotices* notices = nullptr);

    ShellBody body() const;
    QString bodyName() const;
    QString failureCode() const;
    bool navigationEnabled() const { return _app.phase() == BootPhase::ready; }
    int branch() const { return _router.branch(); }
    // The four tabs: a list of {label, icon (filled), outlineIcon}.
    static QVariantList destinations();
    QString displayName() const { return _app.displayName(); }
    // The user's own name, shown under the workspace name when the two differ.
    QString userName() const;
    QString accountText() const;
    QString accountLabel() const;
    static QString accountIcon();
    ConsentViewModel* consent() const { return &_consent; }
    // The planning screens of the tabs.
    PlanningScreens* planning() const { return _planning; }

    // Whether the desktop's notifications are on.
    bool notificationsOn() const { return _notices && _notices->enabled(); }

    // The account menu in the brightness shown: a list of {icon (outline), text}.
    Q_INVOKABLE QVariantList menuEntries(bool showingDark) const;
    Q_INVOKABLE void runMenuEntry(int index, bool showingDark);

    Q_INVOKABLE void selectBranch(int index) { _router.goBranch(index); }
    Q_INVOKABLE void retry();
    // Opens the service's set-up pages; the account is booted again when the user comes back.
    Q_INVOKABLE void startOnboarding();
    QCoro::Task<> onboard();
    // While the shell is shown, coming back to the foreground reloads the plan.
    Q_INVOKABLE void setShown(bool shown) { _shown = shown; }
    bool shown() const { return _shown; }
    void resumed();

Q_SIGNALS:
    void changed();

private:
    enum class MenuEntry { accounts, guide, theme, notifications, dataDeletion, signOut };

    std::vector<MenuEntry> _menu() const;
    QCoro::Task<> _openDataDeletion();

    AccountBoot& _app;
    PlanStore& _plan;
    AuthRepository& _auth;
    Router& _router;
    ExternalBrowser& _browser;
    QString _serviceOrigin;
    OpenWeb _openWeb;
    ConsentViewModel& _consent;
    bool _shown = false;
    PlanningScreens* const _planning;
    DesktopNotices* const _notices;
};
