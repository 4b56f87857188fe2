#pragma once

#include "state/plan_store.h"
#include "ui/core/rows_model.h"
#include "ui/core/shown_rebuild.h"
#include "ui/hesaplar/connections_model.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The social tab: a preview of the Instagram account filled with the planned social items, the
// state of the Instagram connection, and the other channels the plan is adapted to. Keeps only the
// type on show and which connect panel is open; everything else is derived from the plan and the
// connection attempt once per change.
class SosyalViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The social view model belongs to the running application.")
    Q_PROPERTY(ConnectionsModel* connections READ connections CONSTANT)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    // The Instagram card: "connected", or without a connection "review", "soon", "panel" or "button".
    Q_PROPERTY(QString instagramState READ instagramState NOTIFY changed)
    Q_PROPERTY(QString connectedLine READ connectedLine NOTIFY changed)
    Q_PROPERTY(bool manageOpen READ manageOpen NOTIFY changed)
    Q_PROPERTY(QString accountName READ accountName NOTIFY changed)
    Q_PROPERTY(QString workspaceName READ workspaceName NOTIFY changed)
    Q_PROPERTY(QString website READ website NOTIFY changed)
    Q_PROPERTY(QString plannedLine READ plannedLine NOTIFY changed)
    Q_PROPERTY(QVariantList types READ types NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY changed)
    Q_PROPERTY(QVariantMap empty READ empty NOTIFY changed)
    Q_PROPERTY(QVariantList channels READ channels NOTIFY changed)
    Q_PROPERTY(QVariantMap glyphs READ glyphs CONSTANT)
public:
    using Film = std::function<void()>;

    SosyalViewModel(PlanStore& plan, ConnectionsModel& connections, Film film);

    ConnectionsModel* connections() const { return &_connections; }
    const QString& type() const { return _type; }
    void setType(const QString& type);
    // What the screen draws, composed once per change of the plan, the panels or the connection.
    QString instagramState() const { return _state.instagramState; }
    QString connectedLine() const { return _state.connectedLine; }
    bool manageOpen() const { return _manageOpen; }
    QString accountName() const { return _state.accountName; }
    QString workspaceName() const { return _plan.workspaceName(); }
    QString website() const { return _state.website; }
    QString plannedLine() const { return _state.plannedLine; }
    QVariantList types() const { return _state.types; }
    RowsModel* tiles() { return &_tiles; }
    int tileCount() const { return _tiles.rowCount(); }
    QVariantMap empty() const { return _state.empty; }
    QVariantList channels() const { return _state.channels; }
    static QVariantMap glyphs();

    // The line under a channel's name; P planned posts and R planned reels.
    static QString channelLine(const QString& id, int posts, int reels);
    // When a tile's item is shared, as the tile says it.
    QString whenText(const Item& item) const;
    // The items the grid shows for a type: posts and reels newest first, stories in plan order.
    PlanStore::ItemRefs shown(ItemType type) const;
    // Builds the grid's rows again from the plan (the plan notifies; also called by the benchmark).
    void rebuild();

    Q_INVOKABLE void toggleManage();
    Q_INVOKABLE void openConnect();
    Q_INVOKABLE void closeConnect();
    // Opens the channel's connect panel, or closes it when it is the open one.
    Q_INVOKABLE void toggleChannel(const QString& id);
    Q_INVOKABLE void closeChannel();
    // Closes every panel and shows posts again. Run whenever the workspace is closed or replaced.
    void reset();
    Q_INVOKABLE void film() const {
        if (_film)
            _film();
    }
    Q_INVOKABLE void refresh();
    // Whether the screen is on view; while it is not, plan changes wait for it to come back.
    Q_INVOKABLE void setShown(bool shown) { _view.setShown(shown); }
    bool shown() const { return _view.shown(); }

Q_SIGNALS:
    void changed();

private:
    struct State {
        QString instagramState;
        QString connectedLine;
        QString accountName;
        QString website;
        QString plannedLine;
        QVariantList types;
        QVariantMap empty;
        QVariantList channels;
    };

    ItemType _itemType() const;
    // Composes what the screen draws and tells it.
    void _tell();
    void _compose();
    QString _instagramState() const;
    QString _connectedLine() const;
    QString _accountName() const;
    QString _website() const;
    QString _plannedLine() const;
    QVariantList _types() const;
    QVariantMap _empty() const;
    QVariantList _channels() const;

    PlanStore& _plan;
    ConnectionsModel& _connections;
    Film _film;
    QString _type = QStringLiteral("post");
    bool _manageOpen = false;
    bool _connectOpen = false;
    QString _openChannel;
    RowsModel _tiles;
    // The planned social posts, reels and stories, counted at each rebuild.
    int _posts = 0;
    int _reels = 0;
    int _stories = 0;
    State _state;
    ShownRebuild _view{[this] { rebuild(); }};
};
