#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One provider a workspace can connect, with the texts the accounts and social screens show.
struct ProviderInfo {
    QString id; // the provider's wire name ("instagram"); also the "{provider}" of the routes
    QString name;
    QString does;  // what the connection is used for
    QString needs; // what the provider requires
    QStringList permissions;
    std::optional<QString> pickTitle; // heading of the choice step; none when nothing is chosen
    std::optional<QString> noOptions; // shown when the provider offered nothing to choose

    bool operator==(const ProviderInfo&) const = default;
};

// The four providers, in the order every screen shows them.
const std::vector<ProviderInfo>& providerCatalogue();

// The catalogue entry with this id, or null.
const ProviderInfo* findProviderInfo(QStringView id);
