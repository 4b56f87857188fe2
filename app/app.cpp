#include "app.h"

AppDependencies::AppDependencies(QNetworkAccessManager& httpClient, Settings deploymentSettings)
    : settings(std::move(deploymentSettings))
    , http(httpClient)
    , api(http, _sessionTokens, settings.serviceOrigin) {}
