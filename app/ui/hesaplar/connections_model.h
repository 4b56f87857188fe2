#pragma once

#include "state/connection_flow.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the accounts screen, and every connect panel, reads: one entry per provider of the
// catalogue with the texts of its card and of its panel, composed from the connection cards of the
// plan and the connection attempt under way. Notifies whenever either changes.
class ConnectionsModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The connections belong to the running application.")
    Q_PROPERTY(QString intro READ intro NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    Q_PROPERTY(QVariantList providers READ providers NOTIFY changed)
    // Why no account can be connected or removed now, or empty.
    Q_PROPERTY(QString heldBack READ heldBack NOTIFY changed)
    // The provider ids in catalogue order; `providers` has one entry per id, in the same order.
    Q_PROPERTY(QStringList ids READ ids CONSTANT)
    Q_PROPERTY(QVariantMap glyphs READ glyphs CONSTANT)
public:
    explicit ConnectionsModel(ConnectionFlow& connect);

    ConnectionFlow& viewModel() const { return _connect; }
    QString intro() const;
    QString footer() const;
    QVariantList providers() const;
    QString heldBack() const { return _connect.plan().heldBack(); }
    static QStringList ids();
    // The entry of one provider (the keys of `providers`); empty for an id not in the catalogue.
    Q_INVOKABLE QVariantMap provider(const QString& id) const;
    static QVariantMap glyphs();

    // The controls; none is awaited.
    Q_INVOKABLE void start(const QString& id);
    Q_INVOKABLE void finish(const QString& id, const QString& optionId);
    Q_INVOKABLE void cancel() { _connect.cancel(); }
    Q_INVOKABLE void remove(const QString& id);

Q_SIGNALS:
    void changed();

private:
    QVariantMap _entry(const ProviderInfo& info) const;

    ConnectionFlow& _connect;
};
