#pragma once

#include "repositories/connections_repository.h"
#include "state/plan_store.h"
#include "state/provider_info.h"

#include <QObject>
#include <QUrl>
#include <optional>
#include <vector>

// The progress of one connection attempt.
enum class ConnectStage { idle, opening, waitingForBrowser, pickLoading, pick, connecting };

// The stage's name as written above ("waitingForBrowser").
QString stageName(ConnectStage stage);

// Connecting a provider: its consent page in the system browser, the connection link that comes
// back, the choice of account and storing it; and removing a connection. One attempt at a time: a
// new one takes over from the one before, whose late answers change nothing here. Every change of
// the connections ends with a reload of the plan, which keeps the connection cards.
class ConnectionFlow final : public QObject {
    Q_OBJECT
public:
    // `scheme` is the application identifier: connection links come back under it.
    ConnectionFlow(PlanStore& plan, ConnectionsRepository& connections, QString scheme);

    PlanStore& plan() const { return _plan; }
    // The provider of the current or last attempt.
    const std::optional<QString>& provider() const { return _provider; }
    ConnectStage stage() const { return _stage; }
    // What the provider offered to choose for the current attempt.
    const std::vector<PickOption>& options() const { return _options; }

    // Asks for the provider's consent address and opens it in the system browser. A second press
    // while the address is being asked for is ignored, so one press opens one page.
    QCoro::Task<> start(ProviderInfo info);
    // Loads what the provider offers to choose; a connection link that asks for a choice runs it.
    QCoro::Task<> loadOptions(QString provider);
    // Stores the chosen option as the provider's connection.
    QCoro::Task<> finish(ProviderInfo info, PickOption option);
    void cancel();
    QCoro::Task<> disconnect(ProviderInfo info);
    // The application is in the foreground again: an attempt still waiting for the browser ends.
    void resumed();
    // Takes a connection link ("<scheme>://connection-callback?baglanti=…&durum=…&pending=…");
    // false, with nothing done, for any other link. A connection link while no attempt is under
    // way is taken and dropped: it belongs to an attempt that ended (or to nobody here), and its
    // token is never sent.
    bool handleLink(const QUrl& link);
    // Forgets the attempt altogether: stage, provider, choices and the pending token. Run whenever
    // the workspace is closed or replaced, so the next user starts with none of it; answers of
    // the forgotten attempt change and say nothing afterwards.
    void reset();

    // The toast of a connection link's outcome; a word not known takes the text of "hata".
    static QString outcomeText(QStringView durum);

Q_SIGNALS:
    void changed();

private:
    // Begins a new attempt at `stage`; answers of earlier attempts are dropped from now on.
    quint64 _begin(ConnectStage stage, std::optional<QString> provider);
    // Moves the attempt on, unless a later one took over.
    void _advance(quint64 attempt, ConnectStage stage);
    void _toast(const QString& text);
    QCoro::Task<> _afterLink(QString durum, QString provider);

    PlanStore& _plan;
    ConnectionsRepository& _connections;
    QString _scheme;
    std::optional<QString> _provider;
    ConnectStage _stage = ConnectStage::idle;
    std::vector<PickOption> _options;
    quint64 _attempt = 0;
    // Counts resets: an operation begun before one tells its outcome to nobody.
    quint64 _session = 0;
    QString _logged;
};
