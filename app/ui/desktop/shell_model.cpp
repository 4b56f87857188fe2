/*
 * Merges the account boot, the plan, the router and the optional notices into one state for the
 * shell, and turns the user's choices into tasks. `body` decides from the two load phases what
 * fills the panel, and the failure code and `retry` follow that same decision. The account menu is
 * built and run from one list, `_menu`, so an index handed back by QML means the entry that was
 * drawn there. Actions are detached, so callers do not wait for them; what they change is seen
 * through the sources' signals, passed on as `changed`.
 */
#include "shell_model.h"

#include "ui/core/icons.h"
#include "util/detached.h"

#include <QGuiApplication>
#include <QUrl>

namespace {

// The selected tab shows the filled icon, the others its outline form.
QVariantMap destination(const QString& label, const MaterialIcon& icon) {
    return {{QStringLiteral("label"), label},
            {QStringLiteral("icon"), icon.glyph()},
            {QStringLiteral("outlineIcon"), outlineGlyph(icon)}};
}

// Menu entries are drawn in outline.
QVariantMap menuEntry(const MaterialIcon& icon, const QString& text) {
    return {{QStringLiteral("icon"), outlineGlyph(icon)}, {QStringLiteral("text"), text}};
}

} // namespace

ShellModel::ShellModel(AccountBoot& app, PlanStore& plan, AuthRepository& auth, Router& router,
                       ExternalBrowser& browser, QString serviceOrigin, OpenWeb openWeb,
                       ConsentViewModel& consent, PlanningScreens* planning, DesktopNotices* notices)
    : _app(app)
    , _plan(plan)
    , _auth(auth)
    , _router(router)
    , _browser(browser)
    , _serviceOrigin(std::move(serviceOrigin))
    , _openWeb(std::move(openWeb))
    , _consent(consent)
    , _planning(planning)
    , _notices(notices) {
    connect(&_app, &AccountBoot::changed, this, &ShellModel::changed);
    if (_notices)
        connect(_notices, &DesktopNotices::enabledChanged, this, &ShellModel::changed);
    connect(&_plan, &PlanStore::changed, this, &ShellModel::changed);
    connect(&_router, &Router::changed, this, &ShellModel::changed);
    // The cast gives null when the program runs on a plain QCoreApplication; the plan is then
    // reloaded on return only if `resumed` is called directly.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        resumed();
                });
    }
}

// The boot outranks the plan: while the account waits for consent, a failed plan load still gives
// `consent`. The plan's phase is looked at only once the boot is ready. A boot phase added later
// without a case of its own would fall through to the plan's phase.
ShellBody ShellModel::body() const {
    switch (_app.phase()) {
    case BootPhase::idle:
    case BootPhase::loading:
        return ShellBody::loading;
    case BootPhase::consent:
        return ShellBody::consent;
    case BootPhase::needsOnboarding:
        return ShellBody::onboarding;
    case BootPhase::failed:
        return ShellBody::bootFailed;
    case BootPhase::ready:
        break;
    }
    switch (_plan.phase()) {
    case LoadPhase::loading:
        return ShellBody::loading;
    case LoadPhase::failed:
        return ShellBody::planFailed;
    case LoadPhase::ready:
        break;
    }
    return ShellBody::branch;
}

QString ShellModel::bodyName() const {
    switch (body()) {
    case ShellBody::loading:
        return QStringLiteral("loading");
    case ShellBody::consent:
        return QStringLiteral("consent");
    case ShellBody::onboarding:
        return QStringLiteral("onboarding");
    case ShellBody::bootFailed:
        return QStringLiteral("bootFailed");
    case ShellBody::planFailed:
        return QStringLiteral("planFailed");
    case ShellBody::branch:
        break;
    }
    return QStringLiteral("branch");
}

QString ShellModel::failureCode() const {
    // Only `planFailed` reads the plan's failure; every other body reads the boot's, and gives an
    // empty code when the boot has none.
    const std::optional<ApiFailure>& failure =
        body() == ShellBody::planFailed ? _plan.failure() : _app.failure();
    return failure ? failure->code() : QString();
}

QVariantList ShellModel::destinations() {
    return {destination(QStringLiteral("Ana sayfa"), icons::home),
            destination(QStringLiteral("Takvim"), icons::calendarMonth),
            destination(QStringLiteral("Sosyal"), icons::accountCircle),
            destination(QStringLiteral("Vitrin"), icons::gridView)};
}

QString ShellModel::userName() const {
    const std::optional<Me>& me = _app.me();
    // Both the account and its name can be absent, and each is checked before it is read.
    if (!me || !me->displayName)
        return {};
    const QString name = QString::fromStdString(*me->displayName);
    // A user called "Kafe" in a workspace called "Kafe" gives an empty string, so the name is not
    // shown twice.
    return name == displayName() ? QString() : name;
}

QString ShellModel::accountText() const {
    const QString name = displayName();
    return name.isEmpty() ? QStringLiteral("Hesap") : name;
}

QString ShellModel::accountLabel() const {
    const QString name = displayName();
    // "Kafe" gives "Kafe, hesap menüsü"; without a name the phrase stands alone and starts with a
    // capital.
    return name.isEmpty() ? QStringLiteral("Hesap menüsü") : name + QStringLiteral(", hesap menüsü");
}

QString ShellModel::accountIcon() {
    return icons::accountCircle.glyph();
}

// With notices the list has six entries and sign-out is at index 5; without them it has five and
// sign-out is at 4. The list depends on nothing but `_notices`, a pointer that is never
// reassigned, so positions hold for the life of the model.
std::vector<ShellModel::MenuEntry> ShellModel::_menu() const {
    std::vector<MenuEntry> entries{MenuEntry::accounts, MenuEntry::guide, MenuEntry::theme};
    if (_notices)
        entries.push_back(MenuEntry::notifications);
    entries.insert(entries.end(), {MenuEntry::dataDeletion, MenuEntry::signOut});
    return entries;
}

QVariantList ShellModel::menuEntries(bool showingDark) const {
    QVariantList entries;
    for (const MenuEntry entry : _menu()) {
        switch (entry) {
        case MenuEntry::accounts:
            entries << menuEntry(icons::link, QStringLiteral("Bağlı hesaplar"));
            break;
        case MenuEntry::guide:
            entries << menuEntry(icons::book, QStringLiteral("Paylaşım rehberi (e-kitap)"));
            break;
        case MenuEntry::theme:
            // The entry names the mode it switches to, so a dark screen offers the light one.
            entries << (showingDark ? menuEntry(icons::lightMode, QStringLiteral("Açık mod"))
                                    : menuEntry(icons::darkMode, QStringLiteral("Koyu mod")));
            break;
        case MenuEntry::notifications:
            // Unlike the theme entry, this text states how things are now, not what a click will
            // do.
            entries << (notificationsOn()
                            ? menuEntry(icons::notifications, QStringLiteral("Bildirimler: açık"))
                            : menuEntry(icons::notificationsOff, QStringLiteral("Bildirimler: kapalı")));
            break;
        case MenuEntry::dataDeletion:
            entries << menuEntry(icons::privacyTip, QStringLiteral("Veri silme"));
            break;
        case MenuEntry::signOut:
            entries << menuEntry(icons::logout, QStringLiteral("Çıkış"));
            break;
        }
    }
    return entries;
}

void ShellModel::runMenuEntry(int index, bool showingDark) {
    const std::vector<MenuEntry> entries = _menu();
    // The index comes from QML. The negative case must be refused before the cast below, which
    // would turn it into a huge unsigned number.
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    switch (entries[static_cast<size_t>(index)]) {
    case MenuEntry::accounts:
        _router.push(QStringLiteral("/hesaplar"));
        break;
    case MenuEntry::guide:
        detach(_openWeb(QStringLiteral("/rehber")));
        break;
    case MenuEntry::theme:
        detach(_app.toggleTheme(showingDark));
        break;
    case MenuEntry::notifications:
        // `_notices` needs no check here, because `_menu` lists this entry only when it is set.
        detach(_notices->setEnabled(!_notices->enabled()));
        break;
    case MenuEntry::dataDeletion:
        detach(_openDataDeletion());
        break;
    case MenuEntry::signOut:
        detach(_auth.signOut());
        break;
    }
}

void ShellModel::retry() {
    // Only what failed is loaded again: a failed plan leaves the booted account alone, while any
    // other body boots the account anew.
    if (body() == ShellBody::planFailed)
        detach(_plan.refresh());
    else
        detach(_app.load());
}

void ShellModel::startOnboarding() {
    detach(onboard());
}

QCoro::Task<> ShellModel::onboard() {
    // The boot starts only after this task has finished. Run side by side, it could read the
    // account as it was before the set-up.
    co_await _openWeb(QStringLiteral("/onboarding"));
    co_await _app.load();
}

QCoro::Task<> ShellModel::_openDataDeletion() {
    // Origin and path are joined as they stand, so `_serviceOrigin` has to come without a slash at
    // its end.
    co_await _browser.open(QUrl(_serviceOrigin + QStringLiteral("/veri-silme")));
}

void ShellModel::resumed() {
    // `_shown` starts false, so activating the application reloads nothing until the shell has
    // been reported as shown.
    if (_shown)
        detach(_plan.refresh());
}
