#include "render_host_model.h"

#include "services/embedded_web.h"
#include "embedded_web_session.h"

#include <QAccessibleObject>
#include <QQuickWindow>

namespace {

int portOf(const QUrl& address) {
    const QString scheme = address.scheme();
    return address.port(scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1);
}

// Scheme, host and port, each one: a host alone would let the page over to another port or scheme
// of the same computer.
bool sameOrigin(const QUrl& target, const QUrl& origin) {
    return target.isValid() && !target.host().isEmpty() && target.scheme() == origin.scheme() &&
           target.host() == origin.host() && portOf(target) == portOf(origin);
}

// A leaf that says nothing and is not shown: what a screen reader meets instead of the subtree.
class CutInterface final : public QAccessibleObject {
public:
    explicit CutInterface(AccessibilityCut* cut)
        : QAccessibleObject(cut) {}

    QAccessibleInterface* parent() const override {
        auto* cut = static_cast<AccessibilityCut*>(object());
        // The nearest item in the tree above, or the window once the content item is reached.
        for (QQuickItem* item = cut->parentItem(); item; item = item->parentItem()) {
            if (cut->window() && item == cut->window()->contentItem())
                break;
            if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(item))
                return found;
        }
        return QAccessible::queryAccessibleInterface(cut->window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        state.disabled = true;
        return state;
    }
    QRect rect() const override { return {}; }
};

QAccessibleInterface* cutFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(AccessibilityCut::staticMetaObject.className()))
        if (auto* cut = qobject_cast<AccessibilityCut*>(object))
            return new CutInterface(cut);
    return nullptr;
}

} // namespace

AccessibilityCut::AccessibilityCut(QQuickItem* parent)
    : QQuickItem(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(cutFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

RenderHostModel::RenderHostModel(RenderQueue& queue, EmbeddedWebEngine& engine, SigningOutPages* signingOut,
                                 QObject* parent)
    : QObject(parent)
    , _queue(queue)
    , _engine(engine)
    , _signingOut(signingOut) {
    _queue.afterJob = [this] { return endEmbeddedSession(_engine, _controls); };
    if (_signingOut)
        _signingOut->atQuit(this, [this] { _endAtQuit(); });
    connect(&_queue, &RenderQueue::changed, this, &RenderHostModel::_follow);
    _follow();
}

RenderHostModel::~RenderHostModel() {
    _queue.afterJob = nullptr;
}

// The job's page would be signed out once the job ends, which a quit does not wait for: its session
// ends now, while the application still runs.
void RenderHostModel::_endAtQuit() {
    _quitting = true;
    if (!_page)
        return;
    _signingOut->end(_engine, std::move(_page), _controls);
    _pageUrl.clear();
    Q_EMIT pageChanged();
}

void RenderHostModel::_follow() {
    if (_quitting)
        return;
    const std::optional<RenderJob>& job = _queue.current();
    if (!job) {
        if (_page) {
            _page.reset();
            _pageUrl.clear();
            Q_EMIT pageChanged();
        }
        return;
    }
    if (_page && _pageUrl == job->url)
        return;
    _pageUrl = job->url;
    _page = _engine.buildView({
        .start = job->url,
        // Only its own origin; anything else is cancelled and nothing opens.
        .navigate =
            [origin = job->url](const QUrl& target) {
                return sameOrigin(target, origin) ? WebNavigation::allow : WebNavigation::external;
            },
        .created = [this](EmbeddedWebControls& controls) { _controls = &controls; },
        .urlChanged = [](const QUrl&) {},
        .channelName = renderChannel,
        .onChannelMessage = [this](const QString& message) { _queue.pageAnswered(message); },
        .onLoadFailed = {},
    });
    Q_EMIT pageChanged();
}
