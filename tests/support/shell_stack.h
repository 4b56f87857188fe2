#pragma once

// The window frame and the navigation shell on their own over the application's core and a loopback
// service: the consent notice, the shell (without the planning screens: each tab shows its heading)
// and frame models, and a window whose state the test raises. The account is seeded so that it
// boots to the shell.

#include "app_stack.h"
#include "fake_window_control.h"
#include "platform/desktop_window.h"
#include "ui/desktop/frame_model.h"
#include "ui/desktop/shell_model.h"
#include "ui/sign_in/legal_links.h"

#include <QTest>
#include <memory>

struct ShellStack {
    ShellStack() {
        links = std::make_unique<LegalLinks>(s.browser, s.server.origin());
        consent = std::make_unique<ConsentViewModel>(s.app, s.auth, *links);
        shell = std::make_unique<ShellModel>(
            s.app, s.plan, s.auth, *router, s.browser, s.server.origin(),
            [this](QString next) {
                webOpened << next;
                return openWebPage(*router, std::move(next));
            },
            *consent);
        window = wait(WindowManagerDesktopWindow::start(control));
        frame = std::make_unique<DesktopFrameModel>(*window, *router);

        AccountState& account = s.service.world.account;
        account.displayName = "Ayşe Demir";
        account.workspace.name = "Kahve Durağı";
        account.legalDocuments = {{7, LegalDocumentKind::terms, "t1", "2026-01-01"}};
        account.consents = {{ConsentKind::terms, "t1", "2026-01-01", "2026-01-05T10:00:00Z"}};
    }

    // Signs in and waits until the account boot settles in `phase`.
    void signInTo(BootPhase phase) {
        s.signIn();
        QTRY_VERIFY(s.app.phase() == phase);
    }

    AppStack s;
    Router* router = &s.router;
    std::unique_ptr<LegalLinks> links;
    std::unique_ptr<ConsentViewModel> consent;
    std::unique_ptr<ShellModel> shell;
    FakeWindowControl control;
    std::unique_ptr<WindowManagerDesktopWindow> window;
    std::unique_ptr<DesktopFrameModel> frame;
    QStringList webOpened;
};
