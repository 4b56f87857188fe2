/*
 * Relays the router's changes to QML as `changed`, builds the model of the embedded page on
 * request, and logs what the window shows. The signals of the router and of the shell both end in
 * `_logChanges`, which rereads the whole state and compares it with the last logged values. It
 * therefore does not matter which signal came, and a repeated one logs nothing.
 */
#include "root_model.h"

#include "app_log.h"

RootModel::RootModel(AppCore& core, Screens screens)
    : _core(core)
    , _screens(screens) {
    connect(&_core.router, &Router::changed, this, &RootModel::changed);
    connect(this, &RootModel::changed, this, &RootModel::_logChanges);
    connect(&_screens.shell, &ShellModel::changed, this, &RootModel::_logChanges);
    _logChanges();
}

EmbeddedWebScreenModel* RootModel::webScreen(QObject* owner) {
    // Without a parent nothing would delete the new model, so a null owner gets none.
    if (!owner)
        return nullptr;
    // The callbacks below capture the core's router itself, not this model, so they need only the
    // router to be alive.
    Router& router = _core.router;
    const QString next =
        queryValueOf(router.location(), QStringLiteral("next")).value_or(QStringLiteral("/"));
    return new EmbeddedWebScreenModel(next,
                                      {.auth = _core.auth,
                                       .engine = _screens.web,
                                       .signingOut = _screens.signingOut,
                                       .browser = _core.browser,
                                       .serviceOrigin = _core.settings.serviceOrigin,
                                       .pop = [&router] { router.pop(); },
                                       .show = [&router](const QString& path) { router.showNative(path); }},
                                      owner);
}

void RootModel::_logChanges() {
    // With info logging off the remembered values stay put, so the first change after it is turned
    // on logs every difference since the last line.
    if (!appLog().isInfoEnabled())
        return;
    const QString path = _core.router.path();
    if (path != _loggedPath) {
        _loggedPath = path;
        qCInfo(appLog, "page %s", qUtf8Printable(path));
    }
    const QString body = _screens.shell.bodyName();
    if (body != _loggedBody) {
        _loggedBody = body;
        qCInfo(appLog, "shell %s", qUtf8Printable(body));
    }
    // Whether the plan on screen is the local copy or the service's own (never what it holds).
    const bool fromCopy = _core.plan.fromCopy().has_value();
    if (fromCopy != _loggedCopy) {
        _loggedCopy = fromCopy;
        qCInfo(appLog, fromCopy ? "plan copy" : "plan fresh");
    }
}

QString routePageName(RoutePage page) {
    switch (page) {
    case RoutePage::loading:
        return QStringLiteral("loading");
    case RoutePage::signIn:
        return QStringLiteral("signIn");
    case RoutePage::accounts:
        return QStringLiteral("accounts");
    case RoutePage::web:
        return QStringLiteral("web");
    case RoutePage::shell:
        return QStringLiteral("shell");
    case RoutePage::notFound:
        break;
    }
    return QStringLiteral("notFound");
}
