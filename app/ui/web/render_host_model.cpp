#include "render_host_model.h"

#include "data/services/embedded_web.h"
#include "embedded_web_session.h"

RenderHostModel::RenderHostModel(RenderQueue& queue, EmbeddedWebEngine& engine, QObject* parent)
    : QObject(parent)
    , _queue(queue)
    , _engine(engine) {
    _queue.afterJob = [this] { return endEmbeddedSession(_engine, _controls); };
    connect(&_queue, &RenderQueue::changed, this, &RenderHostModel::_follow);
    _follow();
}

RenderHostModel::~RenderHostModel() {
    _queue.afterJob = nullptr;
}

void RenderHostModel::_follow() {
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
    const QString host = job->url.host();
    _page = _engine.buildView({
        .start = job->url,
        // Only its own host; anything else is cancelled and nothing opens.
        .navigate =
            [host](const QUrl& target) {
                return target.host() == host ? WebNavigation::allow : WebNavigation::external;
            },
        .created = [this](EmbeddedWebControls& controls) { _controls = &controls; },
        .urlChanged = [](const QUrl&) {},
        .channelName = renderChannel,
        .onChannelMessage = [this](const QString& message) { _queue.pageAnswered(message); },
        .onLoadFailed = {},
    });
    Q_EMIT pageChanged();
}
