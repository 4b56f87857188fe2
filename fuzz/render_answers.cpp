// What a render page says back: its document title through `renderAnswerFromTitle`, or any text on
// its channel, handed to the render queue's `pageAnswered` while a job waits, and again after.

#include "repositories/render_queue.h"
#include "services/embedded_web.h"
#include "fuzz_support.h"
#include "memory_secure_store.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <fuzzer/FuzzedDataProvider.h>

using namespace std::chrono_literals;

namespace {

// One flag decides whether the input is a page title, which must first pass
// `renderAnswerFromTitle`, or a raw channel message. A `RenderQueue` over a restored session then
// gets two jobs, and the message is delivered once while p1 waits and once after p1 has ended.
// `okAnswer` finishes a job that the input left waiting, so each run can bring the queue to rest.
// The event loop has to turn between these steps, because the canned replies arrive through it.
const QString okAnswer = QStringLiteral(R"({"type":"quorvanel:render","ok":true})");

class NoBrowser final : public ExternalBrowser {
protected:
    QCoro::Task<bool> _launch(QUrl) override { co_return false; }
};

Item post(const char* id) {
    Item item{};
    item.id = id;
    item.type = ItemType::post;
    return item;
}

// Turns the event loop until `done` holds, for a bounded number of turns.
template <class Done> bool spinUntil(Done done) {
    // `done` is asked before each turn, so a condition that already holds costs none, and one that
    // never holds ends after 50 turns instead of hanging the run.
    for (int turn = 0; turn < 50 && !done(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Asked once more, since the last turn may be the one that fulfilled it.
    return done();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzApplication();
    FuzzedDataProvider input(data, size);
    const bool asTitle = input.ConsumeBool();
    const QString text = QString::fromStdString(input.ConsumeRemainingBytesAsString());

    // Raw text always counts as a message; only the title path can leave this empty, and it
    // returns before the value is used.
    std::optional<QString> message = text;
    if (asTitle) {
        message = renderAnswerFromTitle(text);
        const QString error = QStringLiteral("render:error:");
        // The prefix alone is no answer: "render:error:" must be rejected, while "render:error:x"
        // is accepted with the code "x".
        const bool answer = text == u"render:ok" || (text.startsWith(error) && text.size() > error.size());
        FUZZ_CHECK(message.has_value() == answer, "a title was taken for what it is not");
        if (!message)
            return 0;
        const QJsonObject object = QJsonDocument::fromJson(message->toUtf8()).object();
        FUZZ_CHECK(object.value("type").toString() == u"quorvanel:render",
                   "a title's answer is no render answer");
        // Only a JSON true counts as success, so a missing "ok" or the string "true" reads as an
        // error.
        FUZZ_CHECK((object.value("ok") == QJsonValue(true)) == (text == u"render:ok"),
                   "a title's answer has the wrong outcome");
        // The code is compared only for text that survives UTF-8 unchanged, as the message itself
        // is read as UTF-8. For "render:error:timeout" the 13 characters of the prefix are cut and
        // "timeout" remains.
        if (text != u"render:ok" && QString::fromUtf8(text.toUtf8()) == text)
            FUZZ_CHECK(object.value("code").toString() == text.mid(error.size()),
                       "a title's error code changed");
    }

    CannedNetwork network;
    int handoffs = 0;
    // Every request, whatever its address, gets a fresh code: the first body is
    // {"code":"h1","expiresAt":"2999-01-01T00:00:00Z"}, the next has h2.
    network.answer = [&handoffs](const CannedNetwork::Sent&) {
        ++handoffs;
        return CannedAnswer{.body = QByteArrayLiteral(R"({"code":"h)") + QByteArray::number(handoffs) +
                                    R"(","expiresAt":"2999-01-01T00:00:00Z"})"};
    };
    MemorySecureStore store;
    // The far expiry keeps the stored session from being out of date when `restore` runs.
    store.values = {{AuthRepository::accessKey, "a1"},
                    {AuthRepository::refreshKey, "r1"},
                    {AuthRepository::expiresKey, "2999-01-01T00:00:00Z"}};
    NoBrowser browser;
    {
        AuthRepository auth(browser, network, store,
                            {.origin = QStringLiteral("https://svc.example"),
                             .applicationId = QStringLiteral("com.quorvanel.social"),
                             .clientKind = QStringLiteral("desktop")});
        QCoro::waitFor(auth.restore());
        ApiClient client(network, auth, QStringLiteral("https://svc.example"));
        PlanRepository plans(client);
        RenderQueue queue(auth, plans, 1h, 1h);
        queue.enqueue("w1", post("p1"));
        queue.enqueue("w1", post("p2"));
        FUZZ_CHECK(spinUntil([&] { return queue.current().has_value(); }), "the first job's page never came");

        // False both when no job is current and when p2 is, so either one counts as p1 having
        // ended.
        const auto firstJobWaits = [&] { return queue.current() && queue.current()->itemId == u"p1"; };
        queue.pageAnswered(*message);
        // p1 may go on waiting only if the message is not a JSON object with the render type. The
        // valid answer that follows must then end it without a failure.
        if (!spinUntil([&] { return !firstJobWaits(); })) {
            const QJsonDocument sent = QJsonDocument::fromJson(message->toUtf8());
            FUZZ_CHECK(!sent.isObject() || sent.object().value("type").toString() != u"quorvanel:render",
                       "a render answer left the job waiting");
            FUZZ_CHECK(queue.failures().empty(), "a job failed while it still waits");
            queue.pageAnswered(okAnswer);
            FUZZ_CHECK(spinUntil([&] { return !firstJobWaits(); }), "the job outlived its answer");
            FUZZ_CHECK(queue.failures().empty(), "a job that drew its picture failed");
        } else if (const auto failure = queue.failures().find("p1"); failure != queue.failures().end()) {
            FUZZ_CHECK(!failure->second.isEmpty(), "a failure without a text");
        }
        // A copy, taken before the late answer, so later changes in the queue cannot alter what is
        // compared.
        const auto failures = queue.failures();
        queue.pageAnswered(*message); // no job waits for it now
        // The queue may have stopped by itself or be waiting on the second job; only the latter
        // needs an answer.
        FUZZ_CHECK(spinUntil([&] { return !queue.isPumping() || queue.current().has_value(); }),
                   "the second job's page never came");
        if (queue.current())
            queue.pageAnswered(okAnswer);
        FUZZ_CHECK(spinUntil([&] { return !queue.isPumping(); }), "the queue never came to rest");
        // Only p1 is compared, so how the second job ended is left open.
        FUZZ_CHECK(queue.failures().count("p1") == failures.count("p1"),
                   "a late answer changed a finished job");
    }
    drainEvents();
    return 0;
}
