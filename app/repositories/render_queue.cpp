#include "render_queue.h"

#include "app_log.h"
#include "util/detached.h"

#include <QCoroSignal>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

// The page's answer for one job, and the job's wait for it. A wait ends once: on the answer or when
// its interval passes. One wake-up per wait matters, because a signal awaited through a queued
// connection still delivers a second emission after the first one resumed the job, into an awaiter
// that is gone by then.
class RenderQueue::AnswerSlot : public QObject {
    Q_OBJECT
public:
    AnswerSlot() {
        _interval.setSingleShot(true);
        connect(&_interval, &QTimer::timeout, this, &AnswerSlot::_wake);
    }

    std::optional<std::optional<QString>> value;

    void fill(std::optional<QString> failure) {
        value = std::move(failure);
        _wake();
    }

    QCoro::Task<> waitUpTo(std::chrono::milliseconds interval) {
        _waiting = true;
        _interval.start(interval);
        co_await qCoro(this, &AnswerSlot::woken);
    }

Q_SIGNALS:
    void woken();

private:
    void _wake() {
        if (!_waiting)
            return;
        _waiting = false;
        _interval.stop();
        Q_EMIT woken();
    }

    QTimer _interval;
    bool _waiting = false;
};

RenderQueue::RenderQueue(AuthRepository& auth, PlanRepository& plans, std::chrono::milliseconds mediaTimeout,
                         std::chrono::milliseconds pollInterval)
    : _auth(auth)
    , _plans(plans)
    , _pollInterval(pollInterval)
    , _polls(static_cast<int>((mediaTimeout.count() + pollInterval.count() - 1) / pollInterval.count())) {}

void RenderQueue::enqueue(const QString& ws, const Item& item) {
    const bool drawn = item.type == ItemType::post || (item.type == ItemType::story && !item.clipPath);
    if (!drawn)
        return;
    const QString id = QString::fromStdString(item.id);
    _failures.erase(id);
    _pending.push_back({item.mediaAssetId, id, ws});
    Q_EMIT changed();
    detach(_pump());
}

void RenderQueue::pageAnswered(const QString& message) {
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject answer = document.object();
    if (answer.value(QStringLiteral("type")) != QStringLiteral("quorvanel:render"))
        return;
    if (!_answer || _answer->value)
        return; // no job waits, or its first answer came already
    const QJsonValue code = answer.value(QStringLiteral("code"));
    _answerCode = code.isString() ? std::optional(code.toString()) : std::nullopt;
    if (answer.value(QStringLiteral("ok")) == QJsonValue(true)) {
        _answer->fill(std::nullopt);
        return;
    }
    const QJsonValue text = answer.value(QStringLiteral("message"));
    _answer->fill(text.isString() ? text.toString() : drawFailed);
}

QCoro::Task<> RenderQueue::_pump() {
    if (_pumping)
        co_return;
    _pumping = true;
    while (!_pending.empty()) {
        Request request = _pending.front();
        _pending.pop_front();
        co_await _runJob(std::move(request));
    }
    _pumping = false;
}

QCoro::Task<> RenderQueue::_runJob(Request request) {
    try {
        const HandoffResult handoff = co_await _auth.createHandoff();
        const QUrl url =
            _auth.handoffUrl(QString::fromStdString(handoff.code), QStringLiteral("/render/") + request.id);
        // The slot exists before the page is mounted: a page may answer while it is being mounted
        // (the missing-runtime panel does).
        const auto slot = _openAnswerSlot();
        _current = RenderJob{request.id, url};
        Q_EMIT changed();
        const std::optional<QString> failure =
            co_await _waitForMedia(slot, request.ws, request.id, request.before);
        if (failure) {
            _failures[request.id] = *failure;
            if (_answerCode == u"storage_full" || _answerCode == u"quota_reached") {
                for (const Request& waiting : _pending)
                    _failures[waiting.id] = *failure;
                _pending.clear();
            }
        }
    } catch (const ApiFailure& apiFailure) {
        _failures[request.id] = apiFailure.message();
    } catch (const std::exception& error) {
        // A programming fault inside a job must not stop the queue for good: the item gets the
        // general failure text, the fault is printed, and the next job runs.
        qCritical("render job for an item failed unexpectedly: %s", error.what());
        _failures[request.id] = drawFailed;
    }
    _answer.reset(); // answers that come later belong to no job
    // Whatever ended the job, its page's session is ended while the page is still mounted.
    if (afterJob) {
        try {
            co_await afterJob();
        } catch (const std::exception& error) {
            qCritical("ending a render page's session failed: %s", error.what());
        }
    }
    qCInfo(appLog, "render %s %s", qUtf8Printable(request.id),
           _failures.contains(request.id) ? "failed" : "done");
    _current.reset();
    Q_EMIT changed();
}

std::shared_ptr<RenderQueue::AnswerSlot> RenderQueue::_openAnswerSlot() {
    // The job waiting on the slot resumes inside the slot's own signal and may drop the last
    // reference there: the slot goes with the event loop, never in the middle of its emission.
    _answer = std::shared_ptr<AnswerSlot>(new AnswerSlot, [](AnswerSlot* slot) { slot->deleteLater(); });
    _answerCode.reset();
    return _answer;
}

QCoro::Task<std::optional<QString>> RenderQueue::_waitForMedia(std::shared_ptr<AnswerSlot> slot, QString ws,
                                                               QString id,
                                                               std::optional<std::string> before) {
    for (int poll = 0; poll < _polls; ++poll) {
        if (!slot->value)
            co_await slot->waitUpTo(_pollInterval);
        if (slot->value) {
            std::optional<QString> answered = *slot->value;
            co_return answered;
        }
        try {
            ApiRequest request{.path = {{QStringLiteral("ws"), ws}, {QStringLiteral("id"), id}}};
            const auto detail =
                co_await _plans.client().call<ItemDetail>(routes::itemsGet, std::move(request));
            if (detail.item.mediaAssetId && detail.item.mediaAssetId != before)
                co_return std::nullopt;
        } catch (const ApiFailure&) {
            // A failed read only costs this poll.
        }
    }
    QString failed = drawFailed;
    co_return failed;
}

#include "render_queue.moc"
