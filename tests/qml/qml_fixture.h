#pragma once

// What the Quick tests of the shared elements are given: a loaded plan view model (served by the
// loopback plan service), items, a toast value with a fake countdown, and platform flags to flip.

#include "fake_display_timer.h"
#include "fake_platform_flags.h"
#include "service_stack.h"
#include "ui/core/plan_item.h"
#include "ui/core/theme/theme_context.h"
#include "state/toast.h"
#include "ui/core/widgets/elements.h"

#include <QObject>
#include <memory>

class QmlFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlanStore* plan READ plan CONSTANT)
    Q_PROPERTY(QObject* toast READ toast CONSTANT)
    Q_PROPERTY(DisplayTimer* timer READ timer CONSTANT)
    Q_PROPERTY(int actionRuns READ actionRuns NOTIFY actionRunsChanged)
    Q_PROPERTY(bool toastSet READ toastSet NOTIFY toastSetChanged)

public:
    QmlFixture();
    ~QmlFixture() override;

    PlanStore* plan() const { return &_s->plan; }
    QObject* toast() { return &_toast; }
    DisplayTimer* timer() { return &_timer; }
    int actionRuns() const { return _actionRuns; }
    bool toastSet() const { return _toast.value().has_value(); }

    // An item: type "post"/"reel"/"story"; format key "ig-post"… or "" for an unknown format.
    Q_INVOKABLE PlanItem item(const QString& title, const QString& type = QStringLiteral("post"),
                              const QString& formatKey = QStringLiteral("ig-post"), bool done = false,
                              const QString& status = QStringLiteral("ready")) const;
    // Shows a toast; with `withAction` its action counts runs (label may be empty: none given).
    Q_INVOKABLE void showToast(const QString& message, bool withAction = false, const QString& label = {});
    Q_INVOKABLE void clearToast() { _toast.set(std::nullopt); }
    Q_INVOKABLE void advance(int ms) { _timer.advance(ms); }
    Q_INVOKABLE void setReducedMotion(bool on) { _flags.setReducedMotion(on); }
    Q_INVOKABLE void setHighContrast(bool on) { _flags.setHighContrast(on); }
    Q_INVOKABLE void setDark(bool on) {
        _theme.setMode(on ? ThemeContext::Mode::dark : ThemeContext::Mode::light);
    }
    Q_INVOKABLE void resetActionRuns() {
        _actionRuns = 0;
        Q_EMIT actionRunsChanged();
    }

Q_SIGNALS:
    void actionRunsChanged();
    void toastSetChanged();

private:
    FakePlatformFlags _flags;
    ThemeContext _theme{_flags};
    Elements _elements;
    ToastValue _toast;
    FakeDisplayTimer _timer;
    int _actionRuns = 0;

    std::unique_ptr<ServiceStack> _s;
};
