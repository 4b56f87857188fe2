#pragma once

#include "app.h"
#include "ui/desktop/frame_model.h"
#include "ui/desktop/shell_model.h"
#include "ui/sign_in/sign_in_view_model.h"
#include "ui/web/embedded_web_screen_model.h"
#include "ui/web/render_host_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The name QML knows a page by: "loading", "signIn", "accounts", "web", "shell" or "notFound".
QString routePageName(RoutePage page);

// What the root of the window reads: the page the router shows, the toast of the plan, the frame, the
// render host and the view models of the pages.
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
    Q_PROPERTY(DesktopFrameModel* frame READ frame CONSTANT)
    Q_PROPERTY(RenderHostModel* renderHost READ renderHost CONSTANT)
public:
    struct Screens {
        SignInViewModel& signIn;
        ShellModel& shell;
        DesktopFrameModel& frame;
        RenderHostModel& renderHost;
        // The visible pages' web session, and where their pages go to sign out.
        EmbeddedWebEngine& web;
        SigningOutPages& signingOut;
    };

    RootModel(AppCore& core, Screens screens);

    QString page() const { return routePageName(_core.router.page()); }
    bool shellAlive() const { return _core.router.shellAlive(); }
    // Changes with every page pushed or popped: a page pushed over one of its kind is a new page.
    int pageKey() const { return static_cast<int>(_core.router.topEntry()); }
    SignInViewModel* signIn() const { return &_screens.signIn; }
    ShellModel* shell() const { return &_screens.shell; }
    QObject* toast() const { return &_core.plan.toast(); }
    DesktopFrameModel* frame() const { return &_screens.frame; }
    RenderHostModel* renderHost() const { return &_screens.renderHost; }

    // Closes a page of its own ("/hesaplar", "/web").
    Q_INVOKABLE void back() { _core.router.pop(); }

    // The embedded page "/web?next=…" now shown, owned by `owner`.
    Q_INVOKABLE EmbeddedWebScreenModel* webScreen(QObject* owner);

Q_SIGNALS:
    void changed();

private:
    void _logChanges();

    AppCore& _core;
    Screens _screens;
    QString _loggedPath;
    QString _loggedBody;
    bool _loggedCopy = false;
};
