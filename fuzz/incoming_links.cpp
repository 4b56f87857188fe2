// A link from outside, as the program receives it on its command line or from a second start:
// `acceptableLink`, then everything the session does with a sign-in return, against a store in
// memory and a service whose answer comes from the input as well.

#include "repositories/auth_repository.h"
#include "services/system_links.h"
#include "fuzz_support.h"
#include "memory_secure_store.h"
#include "peer_end.h"

#include <QCoroTask>
#include <QUrlQuery>
#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

namespace {

// Each run takes its flags and the service's answer from the input first and treats what is left
// as the link's text; text that `acceptableLink` turns down ends the run. An accepted link must
// survive forwarding through `PeerEnd` and `ForwardedLinkReader`, then goes to
// `AuthRepository::handleLink`. A sign-in return may be handed in a second time over the same
// store and network, so that call meets what the first left behind. The checks judge by the
// requests kept in `network.sent`, the store's contents and the session's status.
const QString origin = QStringLiteral("https://svc.example");
const QString scheme = QStringLiteral("com.quorvanel.social");
const QString verifier = QStringLiteral("fuzz-verifier-0123456789");

class NoBrowser final : public ExternalBrowser {
protected:
    QCoro::Task<bool> _launch(QUrl) override { co_return false; }
};

CannedAnswer answerFrom(FuzzedDataProvider& input) {
    CannedAnswer answer;
    // Both draws must be true, so about one input in four fails in transport. The second is drawn
    // only after a true first, which shifts what later draws read.
    answer.transportFailure = input.ConsumeBool() && input.ConsumeBool();
    static constexpr int statuses[] = {200, 201, 204, 304, 400, 401, 403, 409, 429, 500, 503};
    // Half the inputs get a status from the list, the rest any number from 0 to 999, including
    // ones HTTP does not define.
    answer.status =
        input.ConsumeBool() ? input.PickValueInArray(statuses) : input.ConsumeIntegralInRange(0, 999);
    static constexpr const char* types[] = {"application/json", "application/json; charset=utf-8",
                                            "text/html", "APPLICATION/JSON", ""};
    answer.contentType = input.PickValueInArray(types);
    // The string can end before 4096 bytes, at a backslash followed by another character, which
    // leaves bytes for the link.
    answer.body = QByteArray::fromStdString(input.ConsumeRandomLengthString(4096));
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzApplication();
    FuzzedDataProvider input(data, size);
    const bool verifierWaits = input.ConsumeBool();
    // Values 0 to 15 out of 256 count as failing, one in sixteen, so most runs get past the store.
    const bool storeFailsReads = input.ConsumeIntegral<std::uint8_t>() < 16;
    const bool storeFailsWrites = input.ConsumeIntegral<std::uint8_t>() < 16;
    const CannedAnswer answer = answerFrom(input);
    const QString text = QString::fromStdString(input.ConsumeRemainingBytesAsString());

    const auto link = acceptableLink(text);
    if (!link)
        return 0;
    FUZZ_CHECK(link->isValid() && !link->isRelative() && !link->scheme().isEmpty(),
               "an unusable link was accepted");
    // The limit counts UTF-8 bytes after trimming, not characters: 5000 letters of two bytes each
    // are 10000 and too long, while spaces around a link cost nothing.
    FUZZ_CHECK(text.trimmed().toUtf8().size() <= 8192, "a link over the limit was accepted");
    // What a second start sends for it reads back as the same link on the other side.
    const auto message = forwardedLinkMessage(text);
    FUZZ_CHECK(message.has_value(), "an accepted link cannot be forwarded");
    {
        // The second start's line, and its "take" once the instance said "ok".
        PeerEnd peer;
        // Both lines arrive at once, so a single `read` has to write "ok" and go on to `taken`
        // without stopping at `answered`.
        peer.arrive(*message + "take\n");
        ForwardedLinkReader reader;
        FUZZ_CHECK(reader.read(peer) == ForwardedLinkReader::Step::taken, "a forwarded link was not taken");
        FUZZ_CHECK(peer.written() == "ok\n", "a forwarded link was not answered");
        FUZZ_CHECK(reader.link() == link, "a forwarded link arrived changed");
    }

    CannedNetwork network;
    network.answer = [&answer](const CannedNetwork::Sent&) { return answer; };
    MemorySecureStore store;
    if (verifierWaits)
        store.values[AuthRepository::verifierKey] = verifier;
    store.failReads = storeFailsReads;
    store.failWrites = storeFailsWrites;
    NoBrowser browser;
    {
        // The inner block ends `auth` before the leftover events are drained and while the
        // browser, network and store it was given still exist.
        AuthRepository auth(browser, network, store,
                            {.origin = origin, .applicationId = scheme, .clientKind = "desktop"});
        // Waiting turns the event loop, without which the queued finish of a `CannedReply` would
        // never run.
        const bool handled = QCoro::waitFor(auth.handleLink(*link));
        const bool signInReturn = link->scheme() == scheme && link->host() == u"login-callback";
        FUZZ_CHECK(handled == signInReturn, "a link was taken for what it is not");
        if (!signInReturn) {
            FUZZ_CHECK(store.log.isEmpty() && network.sent.empty(), "a foreign link reached the session");
            FUZZ_CHECK(auth.status() == AuthStatus::unknown, "a foreign link changed the session");
        }
        const bool verifierUsable = verifierWaits && !storeFailsReads;
        FUZZ_CHECK(network.sent.size() <= 1, "a sign-in return was sent twice");
        if (!network.sent.empty()) {
            FUZZ_CHECK(verifierUsable, "a code went out without a verifier");
            const auto& sent = network.sent.front();
            FUZZ_CHECK(sent.url.toString() == origin + "/api/v1/auth/token" && sent.method == "POST",
                       "the code went elsewhere");
            // With exceptions off, malformed JSON gives a discarded value, so it fails the next
            // check instead of throwing.
            const auto body = nlohmann::json::parse(sent.body.toStdString(), nullptr, false);
            FUZZ_CHECK(body.is_object(), "the code's body is no JSON object");
            // Full decoding turns "%41b" into "Ab". The passage through UTF-8 below puts the
            // expected code through the same conversion as the sent one.
            const QString code = QUrlQuery(*link).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
            FUZZ_CHECK(QString::fromStdString(body.value("authCode", std::string())) ==
                           QString::fromUtf8(code.toUtf8()),
                       "the code changed on its way");
            FUZZ_CHECK(QString::fromStdString(body.value("codeVerifier", std::string())) == verifier,
                       "the verifier changed on its way");
        }
        // This holds whatever the service answered, a refusal or a broken connection included.
        // Failing writes are left out because the store cannot drop the verifier then.
        if (signInReturn && verifierUsable && !storeFailsWrites)
            FUZZ_CHECK(!store.values.contains(AuthRepository::verifierKey), "a used verifier stayed");
        if (auth.status() == AuthStatus::signedIn) {
            FUZZ_CHECK(!network.sent.empty() && !answer.transportFailure && answer.status >= 200 &&
                           answer.status <= 299,
                       "signed in without the service's tokens");
        }
        // The same link again finds no verifier: a code is never spent twice.
        if (signInReturn && !storeFailsWrites) {
            // When reads fail the verifier may still be stored, but it stays unreadable, so the
            // count must not grow in that case either.
            const std::size_t before = network.sent.size();
            QCoro::waitFor(auth.handleLink(*link));
            FUZZ_CHECK(network.sent.size() == before, "a sign-in return was used twice");
        }
    }
    // The application object outlives the run, so work still queued is finished here and not
    // carried into the next input.
    drainEvents();
    return 0;
}
