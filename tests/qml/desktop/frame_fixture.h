#pragma once

// What the Quick tests and screenshots of the window frame and the shell are given: the real frame
// and shell models over a loopback service, a window whose state the test raises, and ways to bring
// the account to each boot phase.

#include "fake_platform_flags.h"
#include "fake_web_engine.h"
#include "shell_stack.h"
#include "ui/core/planning_screens.h"
#include "ui/core/theme/theme_context.h"
#include "ui/core/widgets/elements.h"
#include "ui/desktop/root_model.h"
#include "ui/web/embedded_web_screen_model.h"

#include <QObject>
#include <memory>

class FrameFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(DesktopFrameModel* frame READ frame NOTIFY reset)
    Q_PROPERTY(ShellModel* shell READ shell NOTIFY reset)
    Q_PROPERTY(QString path READ path)
    Q_PROPERTY(QString page READ page NOTIFY routed)
    Q_PROPERTY(bool shellAlive READ shellAlive NOTIFY routed)
    Q_PROPERTY(int pageKey READ pageKey NOTIFY routed)
    Q_PROPERTY(PlanningScreens* planning READ planning NOTIFY reset)
    Q_PROPERTY(int screensMade READ screensMade)
    Q_PROPERTY(QString lastWindowCall READ lastWindowCall)

public:
    FrameFixture();
    ~FrameFixture() override;

    DesktopFrameModel* frame() const { return _t->frame.get(); }
    ShellModel* shell() const { return _t->shell.get(); }
    QString path() const { return _t->router->path(); }
    QString page() const { return routePageName(_t->router->page()); }
    bool shellAlive() const { return _t->router->shellAlive(); }
    int pageKey() const { return static_cast<int>(_t->router->topEntry()); }
    // The sheets and the studio of the plan (a library draft, "draft1"), the studio pushed as "/web".
    PlanningScreens* planning() const { return _planning.get(); }
    // The embedded page now shown, over a fake engine; as the application makes it.
    Q_INVOKABLE EmbeddedWebScreenModel* webScreen(QObject* owner);
    // Embedded screens made since the last `reach`.
    int screensMade() const { return _screensMade; }
    Q_INVOKABLE void push(const QString& location) { _t->router->push(location); }
    Q_INVOKABLE void pop() { _t->router->pop(); }
    QString lastWindowCall() const { return _t->control.calls.value(_t->control.calls.size() - 1); }

    Q_INVOKABLE void setDark(bool on) {
        _theme.setMode(on ? ThemeContext::Mode::dark : ThemeContext::Mode::light);
    }
    // A fresh account brought to "signedOut", "consent", "onboarding", "bootFailed" or "ready".
    Q_INVOKABLE void reach(const QString& state);
    Q_INVOKABLE void raiseMaximized() { _t->control.raiseMaximized(); }
    Q_INVOKABLE void raiseUnmaximized() { _t->control.raiseUnmaximized(); }

Q_SIGNALS:
    void reset();
    void routed();

private:
    void _follow();
    void _make();

    FakePlatformFlags _flags;
    ThemeContext _theme{_flags};
    Elements _elements;
    FakeWebEngine _engine;
    SigningOutPages _signingOut;
    std::unique_ptr<ShellStack> _t;
    std::unique_ptr<PlanningScreens> _planning;
    int _screensMade = 0;
};
