/*
 * Checks where an address goes when a web page embedded in the app asks for it: it loads in place
 * (allow), goes outside (external), or the page closes in favour of a native screen
 * (closeToNative). EmbeddedNavigationPolicy is built from the service's origin and the path the
 * page was opened for, and decide() then judges one target. The rows show the order of the
 * questions: first whether the target belongs to the service, then whether its path is the opened
 * one, and last whether it is one of a few exact paths that have a native screen.
 */
#include "services/embedded_navigation.h"

#include <QTest>

// Needed for the expected column, which holds the enum itself and not a number or a name.
Q_DECLARE_METATYPE(WebNavigation)

namespace {
// The origin for most rows. Inside decide() the fetched column of the same name hides it, so that
// a row can bring its own origin.
const QString origin = QStringLiteral("https://svc.example");
}

class TestEmbeddedNavigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // In the first group the address has no host of its own, or seems to have none. A scheme name
    // alone is not enough to be allowed: about and data addresses that carry a host are external.
    void decide_data() {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("target");
        QTest::addColumn<WebNavigation>("expected");
        const auto allow = WebNavigation::allow;
        const auto external = WebNavigation::external;
        const auto close = WebNavigation::closeToNative;

        QTest::newRow("blank page") << origin << "/rehber"
                                    << "about:blank" << allow;
        QTest::newRow("data") << origin << "/rehber"
                              << "data:text/html,<p>x</p>" << allow;
        // A blob address has its creator's origin inside it, after the scheme. That inner origin
        // is compared, so the same scheme gives allow here and external in the next row.
        QTest::newRow("blob") << origin << "/rehber"
                              << "blob:https://svc.example/3f2a-11" << allow;
        QTest::newRow("blob of another site") << origin << "/rehber"
                                              << "blob:https://other.example/1" << external;
        QTest::newRow("about with a host") << origin << "/rehber"
                                           << "about://other.example/" << external;
        QTest::newRow("data with a host") << origin << "/rehber"
                                          << "data://other.example/x" << external;
        // The space makes the host invalid. An address that cannot be parsed must not be taken for
        // the blank page just because it starts with about.
        QTest::newRow("an address that does not parse") << origin << "/rehber"
                                                        << "about://other example/" << external;

        // From here on the origin is compared as a whole: scheme, host and port. The same host
        // over another scheme is already a different origin.
        QTest::newRow("http on the service host") << origin << "/rehber"
                                                  << "http://svc.example/rehber" << external;
        // 443 is the default port of https, so writing it out changes nothing, and the calendar
        // path then closes the page. Port 8443 in the next row makes another origin.
        QTest::newRow("explicit 443") << origin << "/rehber"
                                      << "https://svc.example:443/takvim" << close;
        QTest::newRow("another port") << origin << "/rehber"
                                      << "https://svc.example:8443/rehber" << external;
        QTest::newRow("another host") << origin << "/rehber"
                                      << "https://other.example/rehber" << external;
        // The host must be equal. A subdomain does not count as the service.
        QTest::newRow("subdomain") << origin << "/rehber"
                                   << "https://www.svc.example/rehber" << external;
        QTest::newRow("mail link") << origin << "/rehber"
                                   << "mailto:bilgi@svc.example" << external;
        // Scheme and host are compared without regard to case, on the target's side here and on
        // the origin's side in the next row. Paths keep their case, as a later row shows.
        QTest::newRow("upper-case scheme and host") << origin << "/rehber"
                                                    << "HTTPS://SVC.Example/takvim" << close;
        QTest::newRow("upper-case origin") << "HTTPS://SVC.EXAMPLE"
                                           << "/rehber"
                                           << "https://svc.example/" << close;
        // Without a port the target means 80, the default of http, which is not 8787. An absent
        // port is not a wildcard.
        QTest::newRow("origin with a port, none given") << "http://127.0.0.1:8787"
                                                        << "/rehber"
                                                        << "http://127.0.0.1/rehber" << external;
        QTest::newRow("origin with a port, same port") << "http://127.0.0.1:8787"
                                                       << "/rehber"
                                                       << "http://127.0.0.1:8787/takvim" << close;
        // The reverse case: the origin names no port and the target writes 80, so both mean the
        // same one.
        QTest::newRow("explicit 80 on an http origin") << "http://127.0.0.1"
                                                       << "/rehber"
                                                       << "http://127.0.0.1:80/takvim" << close;

        // On the service's own origin the path decides. It has to match exactly, so /takvim closes
        // the page, while /takvim/ and /Takvim are ordinary pages and load in place.
        QTest::newRow("calendar") << origin << "/rehber"
                                  << "https://svc.example/takvim" << close;
        QTest::newRow("calendar, trailing slash") << origin << "/rehber"
                                                  << "https://svc.example/takvim/" << allow;
        QTest::newRow("calendar, other case") << origin << "/rehber"
                                              << "https://svc.example/Takvim" << allow;
        QTest::newRow("showcase") << origin << "/rehber"
                                  << "https://svc.example/vitrin" << close;
        QTest::newRow("accounts") << origin << "/rehber"
                                  << "https://svc.example/hesaplar" << close;
        QTest::newRow("login") << origin << "/rehber"
                               << "https://svc.example/login" << close;
        // An empty path counts as the root, and the root is one of the paths that close the page.
        QTest::newRow("root, no path") << origin << "/rehber"
                                       << "https://svc.example" << close;
        // %74 is the escaped letter t, so the path is /takvim once decoded. Comparing the raw text
        // would miss it.
        QTest::newRow("escaped letter is the letter") << origin << "/rehber"
                                                      << "https://svc.example/%74akvim" << close;

        // Paths of the service without a native screen stay in the page, whether or not they lie
        // below the opened one.
        QTest::newRow("guide itself") << origin << "/rehber"
                                      << "https://svc.example/rehber" << allow;
        QTest::newRow("deeper in the guide") << origin << "/rehber"
                                             << "https://svc.example/rehber/bolum-2" << allow;
        QTest::newRow("elsewhere on the service") << origin << "/rehber"
                                                  << "https://svc.example/studyo/i1" << allow;
        // Just the path is compared: with ?x=1 and #alt set aside, /takvim remains and closes the
        // page.
        QTest::newRow("query and fragment do not matter") << origin << "/rehber"
                                                          << "https://svc.example/takvim?x=1#alt" << close;

        // The path the page was opened for stays inside. The query is cut from the opened path as
        // well, so /sosyal?film=1 covers /sosyal and also the same path with film=2.
        QTest::newRow("opened for social, stays") << origin << "/sosyal?film=1"
                                                  << "https://svc.example/sosyal" << allow;
        QTest::newRow("opened for social, other query") << origin << "/sosyal?film=1"
                                                        << "https://svc.example/sosyal?film=2#oynat" << allow;
        QTest::newRow("opened for social, root closes") << origin << "/sosyal?film=1"
                                                        << "https://svc.example/" << close;
        QTest::newRow("opened for social, calendar closes") << origin << "/sosyal?film=1"
                                                            << "https://svc.example/takvim" << close;
        // /vitrin closes the page in an earlier row. Here the page was opened for it, and that
        // exception comes first; otherwise the page would close as soon as it loaded.
        QTest::newRow("opened with a fragment") << origin << "/vitrin#ust"
                                                << "https://svc.example/vitrin" << allow;
        // The opened root / and a target without any path are the same place, so the empty path
        // has to be evened out before this comparison too.
        QTest::newRow("opened for the root") << origin << "/"
                                             << "https://svc.example" << allow;
        // Read as a relative address, the leading // would make other.example the host and leave
        // /takvim as the opened path, and the answer would be allow. Kept whole as a path it
        // differs from /takvim, so the page closes.
        QTest::newRow("a next that looks like a host stays a path") << origin << "//other.example/takvim"
                                                                    << "https://svc.example/takvim" << close;
    }
    void decide() {
        QFETCH(QString, origin);
        QFETCH(QString, next);
        QFETCH(QString, target);
        QFETCH(WebNavigation, expected);
        const EmbeddedNavigationPolicy policy(origin, next);
        QCOMPARE(policy.decide(QUrl(target)), expected);
    }
};

QTEST_GUILESS_MAIN(TestEmbeddedNavigation)
#include "test_embedded_navigation.moc"
