// Where an embedded service page may go: for any page it was opened on and any target, the page is
// never let go to a host other than the service's, and the answer does not change when the target is
// written out and read again, as the engine hands it on.

#include "services/embedded_navigation.h"
#include "fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    static const QUrl origins[] = {QUrl(QStringLiteral("https://svc.example")),
                                   QUrl(QStringLiteral("http://127.0.0.1:8787")),
                                   QUrl(QStringLiteral("https://svc.example:8443"))};
    const QUrl origin = input.PickValueInArray(origins);
    const QString next = QString::fromStdString(input.ConsumeRandomLengthString(128));
    const QUrl target(QString::fromStdString(input.ConsumeRemainingBytesAsString()));

    const EmbeddedNavigationPolicy policy(origin, next);
    const WebNavigation answer = policy.decide(target);
    if (answer == WebNavigation::allow) {
        const QString scheme = target.scheme().toLower();
        const bool local = scheme == u"about" || scheme == u"data" || scheme == u"blob";
        if (local) {
            FUZZ_CHECK(target.host().isEmpty(), "a page may go to a host through a local address");
            // A blob's address carries the origin that made it.
            const QString maker = scheme == u"blob" ? QUrl(target.path()).host() : QString();
            FUZZ_CHECK(maker.isEmpty() || maker.compare(origin.host(), Qt::CaseInsensitive) == 0,
                       "a page may go to another host's blob");
        } else {
            FUZZ_CHECK(target.host().compare(origin.host(), Qt::CaseInsensitive) == 0,
                       "a page may go to another host");
            FUZZ_CHECK(scheme == origin.scheme() && target.port(scheme == u"https" ? 443 : 80) ==
                                                        origin.port(origin.scheme() == u"https" ? 443 : 80),
                       "a page may go to another origin");
        }
    }
    const QUrl reread = QUrl::fromEncoded(target.toEncoded());
    FUZZ_CHECK(policy.decide(reread) == answer, "the answer changed when the target was read again");
    return 0;
}
