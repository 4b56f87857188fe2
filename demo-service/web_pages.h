#pragma once

// The browser side of the service: the sign-in and consent stand-ins, the pages the app shows in
// its web view (signed in by the hand-off cookie), their small JSON endpoints, and stored pictures.

#include "demo_http.h"
#include "demo_world.h"

#include <optional>

class WebPages {
public:
    explicit WebPages(DemoWorld& world);

    // The answer, or nothing when the path is not one of the pages.
    std::optional<DemoResponse> handle(const DemoRequest& request);

private:
    std::optional<QString> _webUser(const DemoRequest& request) const;
    DemoResponse _signInContinue(const DemoRequest& request);
    DemoResponse _consent(const DemoRequest& request, const QString& provider);
    DemoResponse _consentDecision(const DemoRequest& request);
    DemoResponse _itemPage(const QString& page, const std::string& itemId);
    DemoResponse _webApi(const DemoRequest& request, const QStringList& segments);
    DemoResponse _media(const std::string& assetId);

    DemoWorld& _world;
};
