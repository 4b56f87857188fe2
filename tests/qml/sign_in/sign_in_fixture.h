#pragma once

// What the Quick tests and screenshots of the sign-in page and the consent notice are given: the real
// view models over a session, an account boot and a loopback service, and ways to reach each state.

#include "fake_platform_flags.h"
#include "service_stack.h"
#include "ui/core/theme/theme_context.h"
#include "ui/core/widgets/elements.h"
#include "ui/sign_in/sign_in_view_model.h"

#include <QObject>
#include <memory>

class SignInFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(SignInViewModel* signIn READ signIn CONSTANT)
    Q_PROPERTY(ConsentViewModel* consent READ consent CONSTANT)
    Q_PROPERTY(int opened READ opened NOTIFY openedChanged)

public:
    SignInFixture();
    ~SignInFixture() override;

    SignInViewModel* signIn() const { return _signIn.get(); }
    ConsentViewModel* consent() const { return _consent.get(); }
    int opened() const { return static_cast<int>(_s->browser.opened.size()); }

    Q_INVOKABLE void setDark(bool on) {
        _theme.setMode(on ? ThemeContext::Mode::dark : ThemeContext::Mode::light);
    }
    // "signedOut", "signingIn", "inviteOnly", "codeMissing" (a return link without a code).
    Q_INVOKABLE void reach(const QString& state);
    // The next acceptance fails as if the service could not be reached.
    Q_INVOKABLE void failNextAcceptance();
    Q_INVOKABLE bool consentPending() const { return _s->app->phase() == BootPhase::consent; }

Q_SIGNALS:
    void openedChanged();

private:
    FakePlatformFlags _flags;
    ThemeContext _theme{_flags};
    Elements _elements;

    std::unique_ptr<ServiceStack> _s;
    std::unique_ptr<LegalLinks> _links;
    std::unique_ptr<SignInViewModel> _signIn;
    std::unique_ptr<ConsentViewModel> _consent;
};
