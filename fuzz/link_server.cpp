// The running instance's side of a forwarded link, fed the bytes of one peer in pieces as they could
// arrive: at most one answer and one link per connection, a line over the limit refused, and the link
// handed over only after the peer's "take", exactly as `acceptableLink` reads the first line.

#include "services/system_links.h"
#include "fuzz_support.h"
#include "peer_end.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

constexpr qsizetype maxLinkBytes = 8192;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Either a link as a second start sends it, with whatever follows, or raw bytes.
    QByteArray stream;
    if (input.ConsumeBool()) {
        const auto message =
            forwardedLinkMessage(QString::fromStdString(input.ConsumeRandomLengthString(9000)));
        if (message)
            stream = *message;
    }
    std::vector<int> cuts;
    const int pieces = input.ConsumeIntegralInRange(1, 8);
    for (int i = 0; i < pieces; ++i)
        cuts.push_back(input.ConsumeIntegralInRange(0, 10000));
    stream += QByteArray::fromStdString(input.ConsumeRemainingBytesAsString());

    PeerEnd peer;
    ForwardedLinkReader reader;
    QByteArray arrived;
    int answers = 0;
    int refusals = 0;
    int takes = 0;
    qsizetype at = 0;
    for (std::size_t piece = 0; piece <= cuts.size() && at < stream.size(); ++piece) {
        const qsizetype length = piece < cuts.size() ? std::max(1, cuts[piece]) : stream.size() - at;
        const QByteArray bytes = stream.mid(at, length);
        at += bytes.size();
        arrived += bytes;
        peer.arrive(bytes);
        // The socket's handler, as the running instance has it.
        switch (reader.read(peer)) {
        case ForwardedLinkReader::Step::refused:
            ++refusals;
            break;
        case ForwardedLinkReader::Step::answered:
            ++answers;
            break;
        case ForwardedLinkReader::Step::taken:
            ++takes;
            break;
        case ForwardedLinkReader::Step::waiting:
        case ForwardedLinkReader::Step::done:
            break;
        }
    }

    FUZZ_CHECK(answers <= 1 && takes + refusals <= 1, "one connection was answered or ended twice");
    FUZZ_CHECK(!reader.link() || takes == 1, "a link was handed over without its confirmation");
    const qsizetype end = arrived.indexOf('\n');
    if (end >= 0 && end <= maxLinkBytes) {
        FUZZ_CHECK(peer.written() == QByteArray("ok\n"), "a whole line within the limit was not answered");
        // After the line, only "take" and its line break hand the link over; anything else ends the
        // connection, and a part of it still waits.
        const QByteArray rest = arrived.mid(end + 1);
        const QByteArray take("take\n");
        if (rest.startsWith(take)) {
            FUZZ_CHECK(takes == 1, "a confirmed line was not taken");
            FUZZ_CHECK(reader.link() == acceptableLink(QString::fromUtf8(arrived.left(end))),
                       "the link is not the first line");
            if (reader.link())
                FUZZ_CHECK(QString::fromUtf8(arrived.left(end)).trimmed().toUtf8().size() <= maxLinkBytes,
                           "a link over the limit was taken");
        } else if (take.startsWith(rest)) {
            FUZZ_CHECK(takes == 0 && refusals == 0 && !reader.link(), "an unconfirmed line was taken");
        } else {
            FUZZ_CHECK(refusals == 1 && takes == 0 && !reader.link(),
                       "a line followed by no confirmation was taken");
        }
    } else {
        FUZZ_CHECK(peer.written().isEmpty(), "the peer got an answer to no line");
        FUZZ_CHECK(takes == 0 && !reader.link(), "a line over the limit or unfinished was taken");
        FUZZ_CHECK(refusals == (arrived.size() > maxLinkBytes ? 1 : 0),
                   "a line over the limit was not refused");
    }
    return 0;
}
