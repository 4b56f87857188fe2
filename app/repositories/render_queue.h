#pragma once

#include "contract/plan_models.h"
#include "repositories/auth_repository.h"
#include "repositories/plan_repository.h"

#include <QObject>
#include <QUrl>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// The job whose page is mounted now.
struct RenderJob {
    QString itemId;
    QUrl url;
};

// Draws the pictures of approved posts through the service's render page, one job at a time, in
// the order asked; keeps a Turkish failure text per item. Notifies `changed` when a job starts or ends.
class RenderQueue final : public QObject {
    Q_OBJECT
public:
    RenderQueue(AuthRepository& auth, PlanRepository& plans,
                std::chrono::milliseconds mediaTimeout = std::chrono::seconds(60),
                std::chrono::milliseconds pollInterval = std::chrono::seconds(2));

    // Posts, and stories without a clip; anything else is ignored.
    void enqueue(const QString& ws, const Item& item);
    // The page's answer as JSON text; anything but a render answer for the running job is ignored.
    void pageAnswered(const QString& message);

    const std::optional<RenderJob>& current() const { return _current; }
    const std::map<QString, QString>& failures() const { return _failures; }
    bool isPumping() const { return _pumping; }

    // Run after every job, whatever ended it, while its page (if any) is still mounted.
    std::function<QCoro::Task<>()> afterJob;

    static inline const QString drawFailed = QStringLiteral("Görsel çizilemedi.");

Q_SIGNALS:
    void changed();

private:
    struct Request {
        std::optional<std::string> before;
        QString id;
        QString ws;
    };
    // Filled once by the page's first answer for a job: nothing for success, else the failure text.
    class AnswerSlot;

    QCoro::Task<> _pump();
    QCoro::Task<> _runJob(Request request);
    std::shared_ptr<AnswerSlot> _openAnswerSlot();
    QCoro::Task<std::optional<QString>> _waitForMedia(std::shared_ptr<AnswerSlot> slot, QString ws,
                                                      QString id, std::optional<std::string> before);

    AuthRepository& _auth;
    PlanRepository& _plans;
    std::chrono::milliseconds _pollInterval;
    int _polls;

    std::deque<Request> _pending;
    bool _pumping = false;
    std::optional<RenderJob> _current;
    std::map<QString, QString> _failures;
    std::shared_ptr<AnswerSlot> _answer;
    std::optional<QString> _answerCode;
};
