#pragma once

#include "app.h"
#include "ui/desktop/shell_model.h"
#include "ui/sheets/planning_screens.h"
#include "ui/sign_in/legal_links.h"
#include "ui/sign_in/sign_in_view_model.h"
#include "ui/web/embedded_web_screen_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The name QML knows a page by: "loading", "signIn", "accounts", "web", "shell" or "notFound".
QString routePageName(RoutePage page);

// What the root of the window reads: the page the router shows, the toast of the plan, and the view
// models of the pages.
class RootModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root model belongs to the running application.")
    Q_PROPERTY(QString page READ page NOTIFY changed)
    Q_PROPERTY(bool shellAlive READ shellAlive NOTIFY changed)
    Q_PROPERTY(int pageKey READ pageKey NOTIFY changed)
    Q_PROPERTY(SignInViewModel* signIn READ signIn CONSTANT)
    Q_PROPERTY(ShellModel* shell READ shell CONSTANT)
    Q_PROPERTY(QObject* toast READ toast CONSTANT)
public:
    explicit RootModel(AppDependencies& dependencies);

    QString page() const { return routePageName(_dependencies.router().page()); }
    bool shellAlive() const { return _dependencies.router().shellAlive(); }
    // Changes with every page pushed or popped: a page pushed over one of its kind is a new page.
    int pageKey() const { return static_cast<int>(_dependencies.router().topEntry()); }
    SignInViewModel* signIn() { return &_signIn; }
    ShellModel* shell() { return &_shell; }
    QObject* toast() { return &_dependencies.plan.toast(); }

    // Closes a page of its own ("/hesaplar", "/web").
    Q_INVOKABLE void back() { _dependencies.router().pop(); }

    // The embedded page "/web?next=…" now shown, owned by `owner`; null before the web engine exists.
    Q_INVOKABLE EmbeddedWebScreenModel* webScreen(QObject* owner);
    void setWebEngine(EmbeddedWebEngine* engine) { _webEngine = engine; }
    // The embedded pages still signing out after their screen went; quitting waits for them.
    SigningOutPages& signingOut() { return _signingOut; }

Q_SIGNALS:
    void changed();

private:
    void _logChanges();

    AppDependencies& _dependencies;
    EmbeddedWebEngine* _webEngine = nullptr;
    SigningOutPages _signingOut;
    LegalLinks _links;
    SignInViewModel _signIn;
    ConsentViewModel _consent;
    ShellModel _shell;
    PlanningScreens _planning;
    ConnectionsModel _connections;
    SosyalViewModel _sosyal;
    QString _loggedPath;
    QString _loggedBody;
};
