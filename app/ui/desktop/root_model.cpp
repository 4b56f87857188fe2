#include "root_model.h"

#include "app_log.h"
#include "util/detached.h"

#include <QPointer>

RootModel::RootModel(AppDependencies& dependencies)
    : _dependencies(dependencies)
    , _links(dependencies.browser, dependencies.settings.serviceOrigin)
    , _signIn(dependencies.auth, dependencies.app, _links)
    , _consent(dependencies.app, dependencies.auth, _links)
    , _shell(
          dependencies.app, dependencies.plan, dependencies.auth, dependencies.router(), dependencies.browser,
          dependencies.settings.serviceOrigin,
          [&dependencies](QString nextPath) { return dependencies.openWeb(std::move(nextPath)); }, _consent)
    , _planning(
          dependencies.plan, [&dependencies](QString path) { return dependencies.openWeb(std::move(path)); },
          [&dependencies](QString location) { dependencies.router().go(location); })
    , _connections(dependencies.connect)
    , _sosyal(dependencies.plan, _connections,
              [&dependencies] { detach(dependencies.openWeb(QStringLiteral("/sosyal?film=1"))); }) {
    _shell.setPlanning(&_planning);
    _planning.home()->setTickInterval(dependencies.settings.countdownTickMs);
    _planning.setConnections(&_connections);
    _planning.setSosyal(&_sosyal);
    dependencies.openVitrin = [vitrin = QPointer(_planning.vitrin())](auto tarih, auto saat, auto tur) {
        if (vitrin)
            vitrin->openFor(std::move(tarih), std::move(saat), std::move(tur));
    };
    connect(&_dependencies.router(), &Router::changed, this, &RootModel::changed);
    connect(this, &RootModel::changed, this, &RootModel::_logChanges);
    connect(&_shell, &ShellModel::changed, this, &RootModel::_logChanges);
    _logChanges();
}

EmbeddedWebScreenModel* RootModel::webScreen(QObject* owner) {
    if (!_webEngine || !owner)
        return nullptr;
    Router& router = _dependencies.router();
    const QString next =
        queryValueOf(router.location(), QStringLiteral("next")).value_or(QStringLiteral("/"));
    return new EmbeddedWebScreenModel(next,
                                      {.auth = _dependencies.auth,
                                       .engine = *_webEngine,
                                       .signingOut = _signingOut,
                                       .browser = _dependencies.browser,
                                       .serviceOrigin = _dependencies.settings.serviceOrigin,
                                       .pop = [&router] { router.pop(); },
                                       .show = [&router](const QString& path) { router.showNative(path); }},
                                      owner);
}

void RootModel::_logChanges() {
    if (!appLog().isInfoEnabled())
        return;
    const QString path = _dependencies.router().path();
    if (path != _loggedPath) {
        _loggedPath = path;
        qCInfo(appLog, "page %s", qUtf8Printable(path));
    }
    const QString body = _shell.bodyName();
    if (body != _loggedBody) {
        _loggedBody = body;
        qCInfo(appLog, "shell %s", qUtf8Printable(body));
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
