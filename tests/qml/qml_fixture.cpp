#include "qml_fixture.h"

#include "wait.h"

using namespace std::chrono_literals;

namespace {

Workspace cafe() {
    Workspace workspace{};
    workspace.id = "w1";
    workspace.name = "Kahve Durağı";
    workspace.sectorId = "cafe";
    workspace.businessRole = WorkspaceBusinessRole::owner;
    return workspace;
}

} // namespace

QmlFixture::QmlFixture()
    : _elements(QStringLiteral("http://127.0.0.1:8787")) {
    ThemeContext::install(&_theme);
    Elements::install(&_elements);
    _theme.setMode(ThemeContext::Mode::light);
    connect(&_toast, &ToastValue::changed, this, &QmlFixture::toastSetChanged);

    _server = std::make_unique<LoopbackServer>();
    _service = std::make_unique<PlanService>(*_server);
    _store.values = {{"auth.access", "a"}, {"auth.refresh", "r"}};
    _auth = std::make_unique<AuthRepository>(_browser, _http, _store,
                                             AuthRepository::Config{.origin = _server->origin(),
                                                                    .applicationId = "com.quorvanel.social",
                                                                    .clientKind = "desktop"});
    wait(_auth->restore());
    _client = std::make_unique<ApiClient>(_http, *_auth, _server->origin(), 2000ms, 20ms);
    _plans = std::make_unique<PlanRepository>(*_client);
    _connections = std::make_unique<ConnectionsRepository>(*_client, _browser);
    _render = std::make_unique<RenderQueue>(*_auth, *_plans, 100ms, 20ms);
    _plan = std::make_unique<PlanViewModel>(TurkeyClock(), *_connections, *_plans, *_render);
    wait(_plan->open(cafe()));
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
    if (withAction)
        action = [this] {
            ++_actionRuns;
            Q_EMIT actionRunsChanged();
        };
    _toast.set(Toast{message, label.isEmpty() ? std::nullopt : std::optional(label), std::move(action)});
}
