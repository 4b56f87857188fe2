#pragma once

#include "app.h"
#include "ui/sign_in/legal_links.h"
#include "ui/sign_in/sign_in_view_model.h"

#include <QObject>

// What the root of the window reads: the page the router shows, the account boot and the plan load,
// and the view models of the pages that exist so far.
class RootModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString page READ page NOTIFY changed)
    Q_PROPERTY(QString bootPhase READ bootPhase NOTIFY changed)
    Q_PROPERTY(QString loadPhase READ loadPhase NOTIFY changed)
    Q_PROPERTY(QString failureCode READ failureCode NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QObject* signIn READ signIn CONSTANT)
    Q_PROPERTY(QObject* consent READ consent CONSTANT)
    Q_PROPERTY(QObject* toast READ toast CONSTANT)
    Q_PROPERTY(QObject* router READ router CONSTANT)
public:
    explicit RootModel(AppDependencies& dependencies);

    QString page() const;
    QString bootPhase() const;
    QString loadPhase() const;
    QString failureCode() const;
    QString displayName() const { return _dependencies.app.displayName(); }
    QObject* signIn() { return &_signIn; }
    QObject* consent() { return &_consent; }
    QObject* toast() { return &_dependencies.plan.toast(); }
    QObject* router() { return &_dependencies.router(); }

    Q_INVOKABLE void retry();
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void changed();

private:
    AppDependencies& _dependencies;
    LegalLinks _links;
    SignInViewModel _signIn;
    ConsentViewModel _consent;
};
