/*
 * Builds what the widget tests start from and turns their plain arguments into app values. The
 * constructor installs the theme and the elements, then signs in and opens the plan, so tests find
 * it opened. Toast changes are passed on as the fixture's own signal.
 */
#include "qml_fixture.h"

#include "cafe_workspace.h"
#include "wait.h"

using namespace std::chrono_literals;

QmlFixture::QmlFixture()
    : _elements(QStringLiteral("http://127.0.0.1:8787")) {
    ThemeContext::install(&_theme);
    Elements::install(&_elements);
    _theme.setMode(ThemeContext::Mode::light);
    connect(&_toast, &ToastValue::changed, this, &QmlFixture::toastSetChanged);

    _s = std::make_unique<ServiceStack>(TurkeyClock(), StackTiming{.timeout = 2000ms, .mediaTimeout = 100ms});
    _s->signIn();
    wait(_s->plan.open(cafe()));
}

QmlFixture::~QmlFixture() = default;

PlanItem QmlFixture::item(const QString& title, const QString& type, const QString& formatKey, bool done,
                          const QString& status) const {
    Item item = makeItem(title.toStdString(), wire::fromWire<ItemType>(type.toStdString()));
    item.title = title.toStdString();
    item.formatKey = formatKey.toStdString();
    item.done = done;
    item.status = wire::fromWire<ItemStatus>(status.toStdString());
    return PlanItem(std::move(item));
}

void QmlFixture::showToast(const QString& message, bool withAction, const QString& label) {
    std::function<void()> action;
    // Without an action the function stays empty, which is how the toast is told there is none.
    if (withAction)
        action = [this] {
            ++_actionRuns;
            Q_EMIT actionRunsChanged();
        };
    // An empty label becomes nullopt even when an action is set.
    _toast.set(Toast{message, label.isEmpty() ? std::nullopt : std::optional(label), std::move(action)});
}
