/*
 * Builds a complete set of models for each requested account state and swaps it in as a whole,
 * then tells the bindings to read everything again. reach() starts from such a new set, adjusts
 * the scripted service and only then signs in, so the boot phase follows from what the service
 * answers.
 */
#include "frame_fixture.h"

#include <QTest>

FrameFixture::FrameFixture()
    : _elements(QStringLiteral("http://127.0.0.1:8787")) {
    ThemeContext::install(&_theme);
    Elements::install(&_elements);
    _theme.setMode(ThemeContext::Mode::light);
    _make();
}

FrameFixture::~FrameFixture() {
    // The planning screens were built over the stack's plan and connect, so they go first.
    _planning.reset();
    _t.reset();
}

void FrameFixture::_make() {
    auto stack = std::make_unique<ShellStack>();
    stack->s.service.putOn(
        "library", {makeItem("draft1", ItemType::post, std::nullopt, std::nullopt, ItemStatus::draft)});
    // The action looks _t up when it runs, not now: the new stack becomes _t only at the swap
    // below.
    auto planning = std::make_unique<PlanningScreens>(
        stack->s.plan, stack->s.connect, PlanningScreens::Actions{.openWeb = [this](QString path) {
            return openWebPage(*_t->router, std::move(path));
        }});
    // The screens move to the new ones before the old go, so no binding ever reads a null.
    std::swap(_t, stack);
    // The locals now own the old objects until the function returns, after both signals; planning
    // is then destroyed before stack.
    std::swap(_planning, planning);
    // Zeroed before the signals, so a screen made in answer to them is counted.
    _screensMade = 0;
    _follow();
    Q_EMIT reset();
    Q_EMIT routed();
}

EmbeddedWebScreenModel* FrameFixture::webScreen(QObject* owner) {
    ++_screensMade;
    Router& router = *_t->router;
    const QString next =
        queryValueOf(router.location(), QStringLiteral("next")).value_or(QStringLiteral("/"));
    // Unlike openWeb above, these callbacks stay bound to the router current at this call.
    return new EmbeddedWebScreenModel(next,
                                      {.auth = _t->s.auth,
                                       .engine = _engine,
                                       .signingOut = _signingOut,
                                       .browser = _t->s.browser,
                                       .serviceOrigin = _t->s.server.origin(),
                                       .pop = [&router] { router.pop(); },
                                       .show = [&router](const QString& path) { router.showNative(path); }},
                                      owner);
}

void FrameFixture::_follow() {
    connect(_t->router, &Router::changed, this, &FrameFixture::routed);
}

void FrameFixture::reach(const QString& state) {
    _make();
    if (state == u"signedOut") {
        wait(_t->s.auth.restore());
        return;
    }
    if (state == u"consent") {
        _t->s.service.world.account.consents.clear();
        _t->signInTo(BootPhase::consent);
    } else if (state == u"onboarding") {
        _t->s.service.world.account.workspace.onboardingCompletedAt.reset();
        _t->signInTo(BootPhase::needsOnboarding);
    } else if (state == u"bootFailed") {
        _t->s.service.failNext("/api/v1/me", ScriptedAnswer::error(503, "upstream_error"));
        _t->signInTo(BootPhase::failed);
    } else {
        // Any other string, "ready" included, ends up here.
        _t->signInTo(BootPhase::ready);
        QTRY_VERIFY(_t->s.plan.phase() == LoadPhase::ready);
    }
}
