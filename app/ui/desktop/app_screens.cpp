#include "app_screens.h"

#include "util/detached.h"

// The shell and the root are given models made after them: they keep the addresses and read them
// only once everything is made.
AppScreens::AppScreens(AppCore& core, ScreenPlatform platform)
    : signingOut(core.timings.signOutLimit)
    , links(core.browser, core.settings.serviceOrigin)
    , signIn(core.auth, core.app, links)
    , consent(core.app, core.auth, links)
    , shell(
          core.app, core.plan, core.auth, core.router, core.browser, core.settings.serviceOrigin,
          [&core](QString nextPath) { return core.openWeb(std::move(nextPath)); }, consent, &planning,
          &core.notices)
    , planning(core.plan, core.connect,
               {.openWeb = [&core](QString path) { return core.openWeb(std::move(path)); },
                .go = [&core](QString location) { core.router.go(location); },
                .film = [&core] { detach(core.openWeb(QStringLiteral("/sosyal?film=1"))); }},
               core.timings.countdownTickMs)
    , root(core, {.signIn = signIn,
                  .shell = shell,
                  .frame = frame,
                  .renderHost = renderHost,
                  .web = platform.pages,
                  .signingOut = signingOut})
    , frame(platform.window, core.router)
    , renderHost(core.render, platform.render, &signingOut)
    , _core(core)
    , _control(platform.control) {
    QObject::connect(&core.router, &Router::vitrinShown, planning.vitrin(), &VitrinViewModel::openFor);

    // The item's sheet is drawn by the shell: a page pushed over it (the accounts, a service page)
    // closes, and the tab under it stays as it was.
    QObject::connect(&core.notices, &DesktopNotices::openItem, &root, [this](const QString& itemId) {
        _openNoticed([this, itemId] {
            if (_core.router.page() != RoutePage::shell)
                _core.router.goBranch(_core.router.branch());
            planning.details()->showDetail(itemId);
        });
    });
    QObject::connect(&core.notices, &DesktopNotices::openAccounts, &root, [this] {
        _openNoticed([this] { _core.router.showNative(QStringLiteral("/hesaplar")); });
    });
    QObject::connect(&core.notices, &DesktopNotices::openHome, &root,
                     [this] { _openNoticed([this] { _core.router.go(QStringLiteral("/")); }); });
}

void AppScreens::_openNoticed(const std::function<void()>& open) {
    _control.showAndFocus();
    open();
}
