#pragma once

#include "contract/account_models.h"
#include "services/api_client.h"

#include <vector>

// Thin access to the account routes.
class AccountRepository {
public:
    explicit AccountRepository(ApiClient& client);

    QCoro::Task<Me> me();
    QCoro::Task<std::vector<LegalDocument>> legalDocuments();
    QCoro::Task<std::vector<Consent>> consents();
    QCoro::Task<> acceptLegal(std::vector<std::int64_t> ids);
    // "light" or "dark".
    QCoro::Task<> setTheme(QString word);

private:
    ApiClient& _client;
};

// The documents of `documents` that `consents` do not cover: per kind (privacy, then terms) the one
// with the latest effective date, unless a consent of that kind names its version.
std::vector<std::int64_t> missingDocuments(const std::vector<LegalDocument>& documents,
                                           const std::vector<Consent>& consents);
