/*
 * Pins which addresses may be opened, which settings let the program start, and which strings
 * count as plain tokens. Each table function feeds rows to the test of the same name, which passes
 * them to the browser, to Settings or to the token check. Settings are either built field by field
 * and judged by problem(), or read through fromEnvironment(). The latter tests change process-wide
 * environment variables, so they unset them before going on.
 */
#include "services/safe_address.h"
#include "fake_browser.h"
#include "settings.h"
#include "wait.h"

#include <QTest>

class TestSafeAddress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://svc.example/api" << true;
        QTest::newRow("http on loopback") << "http://127.0.0.1:8787/kosullar" << true;
        QTest::newRow("http on loopback v6") << "http://[::1]:8787/" << true;
        QTest::newRow("http localhost") << "http://localhost:8787/" << true;
        QTest::newRow("http elsewhere") << "http://svc.example/" << false;
        // The host here is a name that merely begins with the loopback digits, so comparing
        // prefixes would wrongly let it through.
        QTest::newRow("http on a look-alike") << "http://127.0.0.1.example/" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        // The program's own callback scheme is refused as well: it is a link to receive, not one
        // to open.
        QTest::newRow("own scheme") << "com.quorvanel.social://login-callback?code=c" << false;
        QTest::newRow("relative") << "/kosullar" << false;
    }
    // The browser hands on only what may be opened; a start refuses an origin that may not be used.
    void addresses() {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        FakeBrowser browser;
        QCOMPARE(wait(browser.open(QUrl(address))), allowed);
        // The return value alone would not show that a refused address stayed unopened, so the
        // recorded list must be empty too.
        QCOMPARE(browser.opened.size(), size_t(allowed ? 1 : 0));
    }

    void origins_data() {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://svc.example" << true;
        // Loopback is the exception to the https rule for origins, port included, just as it is
        // for opened addresses.
        QTest::newRow("demo service") << "http://127.0.0.1:8787" << true;
        QTest::newRow("plain http") << "http://svc.example" << false;
        // An origin is scheme, host and optional port; a path or credentials make it unusable even
        // over https.
        QTest::newRow("with a path") << "https://svc.example/x" << false;
        QTest::newRow("with credentials") << "https://user:pw@svc.example" << false;
        QTest::newRow("empty") << "" << false;
    }
    void origins() {
        QFETCH(QString, origin);
        QFETCH(bool, accepted);
        // The other fields stay the same in each row, and the accepted rows show they raise no
        // problem themselves, so the verdict depends on the origin alone.
        const Settings settings{.serviceOrigin = origin,
                                .applicationId = "a",
                                .clientKind = "k",
                                .windowClass = {},
                                .webRuntimeDownload = {},
                                .countdownTickMs = 1000,
                                .clockStart = std::nullopt};
        QCOMPARE(!settings.problem().has_value(), accepted);
    }

    void downloadPages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://indir.example/webview2/" << true;
        // Unlike the origin, the page is optional: an empty string means none is offered and the
        // start goes ahead.
        QTest::newRow("none offered") << "" << true;
        QTest::newRow("plain http") << "http://indir.example/" << false;
        QTest::newRow("relative") << "/indir" << false;
    }
    // A download page the browser would refuse stops the start instead of a silent button.
    void downloadPages() {
        QFETCH(QString, page);
        QFETCH(bool, accepted);
        const Settings settings{.serviceOrigin = QStringLiteral("https://svc.example"),
                                .applicationId = "a",
                                .clientKind = "k",
                                .windowClass = {},
                                .webRuntimeDownload = page,
                                .countdownTickMs = 1000,
                                .clockStart = std::nullopt};
        QCOMPARE(!settings.problem().has_value(), accepted);
    }

    // The command line wins over the environment, which wins over the build's default.
    void downloadPageOverrides() {
        const QByteArray variable("QUORVANEL_WEB_RUNTIME_DOWNLOAD");
        // Read before the variable is set, so this is the build's default, provided the test was
        // started without that variable.
        const QString builtIn = Settings::fromEnvironment().webRuntimeDownload;
        QVERIFY(builtIn.startsWith(QStringLiteral("https://")));

        qputenv(variable, "https://ortam.example/");
        QCOMPARE(Settings::fromEnvironment().webRuntimeDownload, QStringLiteral("https://ortam.example/"));
        // The variable is still set here, so getting the option's address proves precedence and
        // not just that the option is read.
        QCOMPARE(Settings::fromEnvironment({QStringLiteral("--web-runtime-download=https://komut.example/")})
                     .webRuntimeDownload,
                 QStringLiteral("https://komut.example/"));
        // With the variable gone the default must return, which shows that each call reads the
        // environment afresh.
        qunsetenv(variable);
        QCOMPARE(Settings::fromEnvironment().webRuntimeDownload, builtIn);
    }

    void countdownTicks_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("ms");
        QTest::newRow("unset") << "" << 1000;
        QTest::newRow("shortened for a test") << "250" << 250;
        QTest::newRow("zero") << "0" << 1000;
        // A whole number above the limit falls back to 1000, as do zero and text; none of them is
        // reported as an error here.
        QTest::newRow("longer than a second") << "5000" << 1000;
        QTest::newRow("not a number") << "fast" << 1000;
    }
    // Only a tick of at most a second is taken; anything else counts real seconds.
    void countdownTicks() {
        QFETCH(QString, value);
        QFETCH(int, ms);
        qputenv("QUORVANEL_COUNTDOWN_TICK_MS", value.toUtf8());
        QCOMPARE(Settings::fromEnvironment().countdownTickMs, ms);
        // Unset before the second reading, so the command line is the only source left and must
        // give the same result by itself.
        qunsetenv("QUORVANEL_COUNTDOWN_TICK_MS");
        QCOMPARE(Settings::fromEnvironment({QStringLiteral("--countdown-tick-ms=") + value}).countdownTickMs,
                 ms);
    }

    void clockStarts_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("utc"); // empty: the system clock; "invalid": refused at start
        QTest::newRow("unset") << ""
                               << "";
        // The value carries no offset and is taken as Turkish time, three hours ahead of UTC:
        // 08:35 becomes 05:35.
        QTest::newRow("Turkey morning") << "2026-12-17T08:35"
                                        << "2026-12-17T05:35:00Z";
        // Taking off three hours from 01:00 on 1 January crosses midnight, so day, month and year
        // all change.
        QTest::newRow("past midnight in Turkey") << "2027-01-01T01:00"
                                                 << "2026-12-31T22:00:00Z";
        QTest::newRow("a day only") << "2026-12-17"
                                    << "invalid";
        QTest::newRow("not a time") << "yarın"
                                    << "invalid";
    }
    // A test-only start of the clock; a wrong one stops the start instead of running on today.
    void clockStarts() {
        QFETCH(QString, value);
        QFETCH(QString, utc);
        // Each value goes through the variable and then through the option, so both routes must
        // parse alike.
        for (const bool fromOption : {false, true}) {
            if (!fromOption)
                qputenv("QUORVANEL_NOW", value.toUtf8());
            const Settings settings = fromOption
                                          ? Settings::fromEnvironment({QStringLiteral("--now=") + value})
                                          : Settings::fromEnvironment();
            // Cleared before the comparisons, because a failing one returns at once and would
            // leave the value for later rows. On the option pass there is nothing to clear.
            qunsetenv("QUORVANEL_NOW");
            // Three states are told apart: no value means the system clock, a valid time is used,
            // and an unreadable one is kept as an invalid time. For "yarın" clockStart therefore
            // holds a value, and problem() reports it.
            QCOMPARE(settings.clockStart.has_value(), !utc.isEmpty());
            QCOMPARE(settings.problem().has_value(), utc == u"invalid");
            // Only a valid time has text to compare; the "invalid" rows were settled by the line
            // above.
            if (settings.clockStart && settings.clockStart->isValid())
                QCOMPARE(settings.clockStart->toString(Qt::ISODate), utc);
        }
    }

    void tokens_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("plain");
        // One sample covers both letter cases, digits and the punctuation that is allowed.
        QTest::newRow("token") << "pend-1.AZaz09_~+/=" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("line break") << "p\r\nX-Injected: 1" << false;
        QTest::newRow("space") << "p 1" << false;
        QTest::newRow("non-ASCII") << "şifre" << false;
        // The letter "a" is allowed by the first row, so only the length of 513 can cause this
        // refusal.
        QTest::newRow("too long") << QString(513, u'a') << false;
    }
    void tokens() {
        QFETCH(QString, value);
        QFETCH(bool, plain);
        QCOMPARE(isPlainToken(value), plain);
    }
};

QTEST_GUILESS_MAIN(TestSafeAddress)
#include "test_safe_address.moc"
