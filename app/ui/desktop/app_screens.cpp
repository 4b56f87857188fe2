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
          [&core](QString nextPath) { return core.openWeb(std::move(nextPath)); }, consent, &planning)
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
    , renderHost(core.render, platform.render, &signingOut) {
    QObject::connect(&core.router, &Router::vitrinShown, planning.vitrin(), &VitrinViewModel::openFor);
}
