/*
 * Checks how a link from outside reaches the running app: the instance name derived from the
 * program's path, the test a link must pass, the line protocol on the local socket, and the whole
 * trip from a second process. ForwardedLinkReader is fed one arrival at a time through a PeerEnd,
 * while the AppLinksDeepLinks tests use real sockets and the link_forwarder helper, whose exit
 * code tells whether the link was acknowledged. Socket names come from uniqueName(), often with a
 * suffix, and the sender and the listener in a test must build the same one.
 */
#include "data/services/system_links.h"
#include "peer_end.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

QString forwarderPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/link_forwarder");
}

int forwardFromAnotherProcess(const QString& name, const QString& link) {
    QProcess process;
    process.start(forwarderPath(), {name, link});
    // The other process blocks on its socket while this one's event loop answers it.
    while (!process.waitForFinished(10))
        QCoreApplication::processEvents();
    // -1 keeps a crash apart from the helper's own codes, 0 for acknowledged and 1 for not
    // delivered.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString uniqueName() {
    // The process id keeps test runs side by side from meeting on one socket. It stays the same
    // within a run, so tests that must not share a listener add a suffix.
    return QStringLiteral("com.quorvanel.test.%1").arg(QCoreApplication::applicationPid());
}

} // namespace

class TestSystemLinks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void instanceNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("windows path") << R"(C:\Program Files\Quorvanel\quorvanel_social.exe)"
                                      << "app.id.15542589006092210875";
        QTest::newRow("case does not matter") << R"(C:\PROGRAM FILES\QUORVANEL\QUORVANEL_SOCIAL.EXE)"
                                              << "app.id.15542589006092210875";
        // With no bytes to hash, the 64-bit FNV start value comes out unchanged.
        QTest::newRow("empty path is the offset basis") << ""
                                                        << "app.id.14695981039346656037";
#ifdef Q_OS_WIN
        // The program's path as the toolkit gives it, with forward slashes, hashes as the system spells it.
        QTest::newRow("toolkit spelling") << "C:/Program Files/Quorvanel/quorvanel_social.exe"
                                          << "app.id.15542589006092210875";
#endif
    }
    void instanceNames() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(singleInstanceName(QStringLiteral("app.id"), path), name);
    }

    // Two copies in two folders run side by side; one copy reached through another spelling does not.
    void twoFoldersAreTwoInstallations() {
        const auto name = [](const char* path) {
            return singleInstanceName("app.id", QString::fromLatin1(path));
        };
        QVERIFY(name(R"(C:\Apps\X.exe)") != name(R"(C:\Apps2\X.exe)"));
        QCOMPARE(name(R"(C:\Apps\X.exe)"), name(R"(c:\apps\x.exe)"));
    }

    void untrustedLinks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("sign-in return") << "com.quorvanel.social://login-callback?code=abc" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("relative") << "/login-callback?code=abc" << false;
        QTest::newRow("not a url") << "com.quorvanel.social://login callback" << false;
        // Options share the command line with links, so text shaped like one must not pass as a
        // link.
        QTest::newRow("option") << "--service-origin=x" << false;
        // 43 characters of prefix and 9,000 of code make 9,043 bytes, over the 8,192 that
        // forwardedLines() shows as the longest line.
        QTest::newRow("too long") << "com.quorvanel.social://login-callback?code=" + QString(9000, u'a')
                                  << false;
        // The limit counts UTF-8 bytes, as the socket carries them: 4,100 "ş" are 8,200 bytes.
        QTest::newRow("too long in bytes")
            << "com.quorvanel.social://login-callback?code=" + QString(4100, u'ş') << false;
    }
    void untrustedLinks() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(acceptableLink(text).has_value(), accepted);
    }

    // One line per connection, answered once, and the limit holds however the bytes arrive.
    void forwardedLines_data() {
        using Step = ForwardedLinkReader::Step;
        // arrivals and steps run in parallel: steps[i] is what read() must return after
        // arrivals[i] has come in.
        QTest::addColumn<QList<QByteArray>>("arrivals");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("link");
        const QByteArray head = "x://h/";
        // head is 6 bytes, so 8,186 letters fill the line to exactly 8,192. The newline is not
        // counted, which the "longest line" row proves.
        const QByteArray longest = head + QByteArray(8192 - head.size(), 'a');
        QTest::newRow("split line") << QList<QByteArray>{"x://h/", "a\n"}
                                    << QList{Step::waiting, Step::answered} << "x://h/a";
        QTest::newRow("second line is never read") << QList<QByteArray>{"x://h/a\ny://h/b\n", "z://h/c\n"}
                                                   << QList{Step::answered, Step::done} << "x://h/a";
        QTest::newRow("longest line") << QList<QByteArray>{longest, "\n"}
                                      << QList{Step::waiting, Step::answered} << QString::fromLatin1(longest);
        // 8,193 bytes are refused even with the newline already there, and the next row refuses
        // them before it arrives, so an endless line cannot keep the reader waiting.
        QTest::newRow("one byte over, whole")
            << QList<QByteArray>{longest + "a\n"} << QList{Step::refused} << QString();
        QTest::newRow("one byte over, in pieces")
            << QList<QByteArray>{longest + "a", "\n"} << QList{Step::refused, Step::done} << QString();
    }
    void forwardedLines() {
        QFETCH(QList<QByteArray>, arrivals);
        QFETCH(QList<ForwardedLinkReader::Step>, steps);
        QFETCH(QString, link);
        PeerEnd peer;
        ForwardedLinkReader reader;
        QList<ForwardedLinkReader::Step> taken;
        for (const QByteArray& bytes : arrivals) {
            peer.arrive(bytes);
            taken << reader.read(peer);
        }
        QCOMPARE(taken, steps);
        QCOMPARE(reader.link().value_or(QUrl()).toString(), link);
        // Exactly one acknowledgement, however many reads follow, and nothing at all for a
        // refusal.
        QCOMPARE(peer.written(),
                 QByteArray(steps.contains(ForwardedLinkReader::Step::answered) ? "ok\n" : ""));
    }

    void startLinkIsDeliveredAfterConstruction() {
        AppLinksDeepLinks links(uniqueName() + QStringLiteral(".start"),
                                {QStringLiteral("quorvanel_social"), QStringLiteral("--flag"),
                                 QStringLiteral("com.quorvanel.social://login-callback?code=s1")});
        // The spy is attached after the constructor has returned, so the start link has to be sent
        // later from the event loop; sent at once, it would be lost. The program name and --flag
        // must not come through as links.
        QSignalSpy received(&links, &DeepLinks::received);
        QVERIFY(received.wait(1000));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toUrl(), QUrl("com.quorvanel.social://login-callback?code=s1"));
    }

    void secondStartForwardsItsLink() {
        AppLinksDeepLinks links(uniqueName(), {QStringLiteral("quorvanel_social")});
        QVERIFY(links.isListening());
        QSignalSpy received(&links, &DeepLinks::received);

        const QString link =
            QStringLiteral("com.quorvanel.social://connection-callback?baglanti=canva&durum=ok");
        QCOMPARE(forwardFromAnotherProcess(uniqueName(), link), 0);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toUrl(), QUrl(link));

        // Acknowledged but dropped: garbage never reaches the listeners.
        QCOMPARE(forwardFromAnotherProcess(uniqueName(), QStringLiteral("not a link")), 0);
        QTest::qWait(50);
        QCOMPARE(received.size(), 1);
    }

    // A link over the limit is refused whole rather than cut, and a peer that says nothing is dropped.
    void overLongLinksAndSilentPeers() {
        AppLinksDeepLinks links(uniqueName() + QStringLiteral(".limits"),
                                {QStringLiteral("quorvanel_social")});
        QSignalSpy received(&links, &DeepLinks::received);
        // 43 + 8,200 = 8,243 bytes, past the limit; the helper's exit code 1 tells the sender it
        // was not taken.
        const QString longLink = "com.quorvanel.social://login-callback?code=" + QString(8200, u'a');
        QCOMPARE(forwardFromAnotherProcess(uniqueName() + QStringLiteral(".limits"), longLink), 1);
        QTest::qWait(50);
        QCOMPARE(received.size(), 0);

        QLocalSocket silent;
        // Connects by full path under the runtime directory, where the listener's socket is
        // expected, and then sends nothing.
        silent.connectToServer(QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                                   .filePath(uniqueName() + QStringLiteral(".limits")));
        QVERIFY(silent.waitForConnected(1000));
        QSignalSpy dropped(&silent, &QLocalSocket::disconnected);
        // The listener's own patience must end within these five seconds.
        QVERIFY(dropped.wait(5000));
    }

    // No listener has this name, so the helper must report 1 and not claim a delivery.
    void nobodyListening() {
        QCOMPARE(forwardFromAnotherProcess(uniqueName() + QStringLiteral(".absent"),
                                           QStringLiteral("com.quorvanel.social://login-callback?code=x")),
                 1);
    }
};

QTEST_GUILESS_MAIN(TestSystemLinks)
#include "test_system_links.moc"
