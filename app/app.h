#pragma once

#include "data/services/api_client.h"
#include "settings.h"

#include <QNetworkAccessManager>

// Answers no token, never repairs one: for calls made before or outside a session.
class NoSession final : public SessionTokens {
public:
    QCoro::Task<std::optional<QString>> accessToken() override { co_return std::nullopt; }
    QCoro::Task<bool> tokenRefused() override { co_return false; }
    void inviteOnlyAnswered() override {}
};

// The composition root: every long-lived service of the application, built once, in order.
class AppDependencies {
public:
    AppDependencies(QNetworkAccessManager& http, Settings settings);

    const Settings settings;
    QNetworkAccessManager& http;

private:
    // Stands in for the session until sign-in exists.
    NoSession _sessionTokens;

public:
    // Shared by every repository.
    ApiClient api;
};
