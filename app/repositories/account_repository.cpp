/*
 * Reads the account, the legal documents and the consents through the client, and sends
 * acceptances and the theme back. The two list reads unwrap the answer and return its `data`.
 * missingDocuments joins those two lists without a request of its own, and the ids it returns are
 * in the form acceptLegal takes.
 */
#include "account_repository.h"

#include <algorithm>

AccountRepository::AccountRepository(ApiClient& client)
    : _client(client) {}

QCoro::Task<Me> AccountRepository::me() {
    return _client.call<Me>(routes::meGet);
}

QCoro::Task<std::vector<LegalDocument>> AccountRepository::legalDocuments() {
    co_return (co_await _client.call<LegalDocumentList>(routes::legalDocuments)).data;
}

QCoro::Task<std::vector<Consent>> AccountRepository::consents() {
    co_return (co_await _client.call<ConsentList>(routes::meConsents)).data;
}

QCoro::Task<> AccountRepository::acceptLegal(std::vector<std::int64_t> ids) {
    ApiRequest request{.body = wire::toJson(AcceptLegalBody{std::move(ids)})};
    co_await _client.send(routes::meAcceptLegal, std::move(request));
}

QCoro::Task<> AccountRepository::setTheme(QString word) {
    ApiRequest request{.body = OrderedJson{{"theme", word.toStdString()}}};
    co_await _client.send(routes::mePreferences, std::move(request));
}

std::vector<std::int64_t> missingDocuments(const std::vector<LegalDocument>& documents,
                                           const std::vector<Consent>& consents) {
    std::vector<std::int64_t> missing;
    for (const LegalDocumentKind kind : {LegalDocumentKind::privacy, LegalDocumentKind::terms}) {
        const LegalDocument* current = nullptr;
        for (const LegalDocument& document : documents) {
            // Strictly later wins, so of two documents with the same date the first in the list
            // stays current.
            if (document.kind == kind && (!current || document.effectiveDate > current->effectiveDate))
                current = &document;
        }
        // A kind with no document at all leaves nothing to accept.
        if (!current)
            continue;
        // Documents and consents use different enums for the kind, so they are compared by their
        // wire words. A consent to an older version of the current document does not count.
        const std::string_view word = wire::wire(kind);
        const bool accepted = std::any_of(consents.begin(), consents.end(), [&](const Consent& consent) {
            // A consent of a kind this client does not know matches no document.
            return consent.kind != ConsentKind::unknown && wire::wire(consent.kind) == word &&
                   consent.version == current->version;
        });
        if (!accepted)
            missing.push_back(current->id);
    }
    return missing;
}
