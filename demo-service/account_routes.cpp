// The account, legal, catalog, workspace and brand routes.

#include "api_dispatch.h"

#include <algorithm>

namespace {

// Starting from an explicit array makes an empty list come out as {"data": []} rather than null.
template <class List> OrderedJson dataOf(const List& list) {
    OrderedJson data = OrderedJson::array();
    for (const auto& entry : list)
        data.push_back(wire::toJson(entry));
    return OrderedJson{{"data", data}};
}

} // namespace

// The handlers keep references into `world`, so it must outlive the table. Changes are made in
// place, and later calls see them.
void addAccountRoutes(RouteHandlers& handlers, DemoWorld& world) {
    AccountState& account = world.account;

    handlers["me.get"] = [&account](const ApiCall&) { return recordAnswer(account.me()); };

    handlers["me.consents"] = [&account](const ApiCall&) {
        return DemoResponse::json(200, dataOf(account.consents));
    };

    // Runs in two passes: every id is checked before any consent is added, so one bad id leaves
    // the consents as they were.
    handlers["me.acceptLegal"] = [&account, &world](const ApiCall& call) {
        const OrderedJson body = jsonBody(call.request);
        const auto documents = body.find("documents");
        if (documents == body.end() || !documents->is_array() || documents->empty())
            throw ApiError(QStringLiteral("invalid_input"));
        // These point into `legalDocuments`, which this handler does not change; only `consents`
        // grows below.
        std::vector<const LegalDocument*> accepted;
        for (const auto& id : *documents) {
            // Checked before `get`, so "3" or 3.5 is refused instead of being converted.
            if (!id.is_number_integer())
                throw ApiError(QStringLiteral("invalid_input"));
            const auto found =
                std::find_if(account.legalDocuments.begin(), account.legalDocuments.end(),
                             [&](const LegalDocument& d) { return d.id == id.get<std::int64_t>(); });
            if (found == account.legalDocuments.end())
                throw ApiError(QStringLiteral("invalid_reference"));
            accepted.push_back(&*found);
        }
        // Accepting the same version again changes nothing.
        for (const LegalDocument* document : accepted) {
            // Documents and consents have separate kind types, so the value crosses over through
            // its wire text.
            const auto kind = wire::fromWire<ConsentKind>(wire::wire(document->kind));
            // Both kind and version must match, so a new version adds an entry beside the old one.
            // The search sees entries added earlier in this loop: ids [3, 3] add one consent at
            // most.
            const bool known =
                std::any_of(account.consents.begin(), account.consents.end(), [&](const Consent& c) {
                    return c.kind == kind && c.version == document->version;
                });
            if (!known)
                account.consents.push_back(
                    {kind, document->version, document->effectiveDate, world.plan.nowStamp()});
        }
        return DemoResponse::json(200, dataOf(account.consents));
    };

    handlers["me.preferences"] = [&account](const ApiCall& call) {
        const OrderedJson body = jsonBody(call.request);
        const auto theme = optionalText(body, "theme");
        // A missing theme and an unrecognised one get the same error, before the stored preference
        // is touched.
        if (!theme || wire::fromWire<PreferencesTheme>(*theme) == PreferencesTheme::unknown)
            throw ApiError(QStringLiteral("invalid_input"));
        account.preferences.theme = wire::fromWire<PreferencesTheme>(*theme);
        return recordAnswer(account.preferences);
    };

    handlers["legal.documents"] = [&account](const ApiCall&) {
        return DemoResponse::json(200, dataOf(account.legalDocuments));
    };

    handlers["catalog.platforms"] = [&world](const ApiCall&) {
        return DemoResponse::json(200, dataOf(world.catalog.platforms));
    };

    handlers["catalog.times"] = [&world](const ApiCall& call) {
        // `param` throws when the placeholder is absent, so the route's path template must contain
        // {sector}.
        return recordAnswer(world.catalog.timesFor(call.param("sector").toStdString()));
    };

    handlers["catalog.specialDays"] = [&world](const ApiCall&) {
        return DemoResponse::json(200, dataOf(world.catalog.specialDays));
    };

    handlers["workspace.get"] = [&account](const ApiCall&) { return recordAnswer(account.workspace); };

    handlers["brand.get"] = [&account](const ApiCall&) { return recordAnswer(account.brand); };
}
