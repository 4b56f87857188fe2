#pragma once

// The workspace's connections to the four providers, and the consent round trip that makes one:
// authorize → consent page → link with a pending token → options / connect with that token.

#include "contract/account_models.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

struct ProviderDemo {
    QString id;
    QString name;
    QStringList permissions;
    bool needsChoice; // Canva connects at once; the others ask which account to use
    std::vector<PickOption> options;
};

const ProviderDemo* findProvider(const QString& id);

class ConnectionsState {
public:
    std::vector<ConnectionCard> cards() const;

    // A consent request for the provider; its id travels in the consent page's address.
    QString authorize(const QString& provider);

    // What the consent page decided, as the connection link words it.
    struct Outcome {
        QString provider;
        QString durum; // "sec", "baglandi", "iptal" or "gecersiz"
        QString pending;
    };
    Outcome decide(const QString& requestId, bool allowed);

    std::vector<PickOption> options(const QString& provider, const QByteArray& pending) const;
    ConnectionCard connect(const QString& provider, const QByteArray& pending, const std::string& optionId);
    void disconnect(const QString& provider);
    // Keeps `card` as its provider's connection, whatever its state: for tests that start from a
    // connection needing renewal or already made.
    void put(const ConnectionCard& card);

private:
    struct Pending {
        QString provider;
        QDateTime expires;
        std::optional<std::string> usedFor; // the option a finished connect chose
    };

    const Pending& _pending(const QString& provider, const QByteArray& token) const;
    ConnectionCard _connected(const ProviderDemo& provider, const std::string& account);

    std::map<QString, ConnectionCard> _connections;             // by provider id
    std::map<QString, std::pair<QString, QDateTime>> _requests; // id → provider, expiry
    std::map<QByteArray, Pending> _pendings;
    int _nextConnection = 1;
};
