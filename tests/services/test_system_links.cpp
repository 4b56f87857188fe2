#include "peer_end.h"
#include "services/system_links.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

namespace {

QString forwarderPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/link_forwarder");
}

// The other process blocks on its socket while this one's event loop answers it. Its end may be
// seen by that event loop as well as by the wait, which then has nothing left to wait for.
void waitWhileAnswering(QProcess& process) {
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(10);
        QCoreApplication::processEvents();
    }
}

// One try, or a second start's whole hand-over ("patiently"); the exit code, -1 for a crash.
int forwardFromAnotherProcess(const QString& name, const QString& link, const QString& mode = {}) {
    QProcess process;
    process.start(forwarderPath(),
                  QStringList{name, link} + (mode.isEmpty() ? QStringList() : QStringList{mode}));
    waitWhileAnswering(process);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString uniqueName() {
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
        QTest::newRow("option") << "--service-origin=x" << false;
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

    // One line per connection, answered once, taken only once the peer confirms, and the limit holds
    // however the bytes arrive.
    void forwardedLines_data() {
        using Step = ForwardedLinkReader::Step;
        QTest::addColumn<QList<QByteArray>>("arrivals");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QByteArray>("answer");
        const QByteArray head = "x://h/";
        const QByteArray longest = head + QByteArray(8192 - head.size(), 'a');
        QTest::newRow("split line") << QList<QByteArray>{"x://h/", "a\n", "take\n"}
                                    << QList{Step::waiting, Step::answered, Step::taken} << "x://h/a"
                                    << QByteArray("ok\n");
        QTest::newRow("confirmation in pieces")
            << QList<QByteArray>{"x://h/a\nta", "ke", "\n"}
            << QList{Step::answered, Step::waiting, Step::taken} << "x://h/a" << QByteArray("ok\n");
        // A second start that gave up closes without confirming: read late, its line gives nothing.
        QTest::newRow("never confirmed")
            << QList<QByteArray>{"x://h/a\n"} << QList{Step::answered} << QString() << QByteArray("ok\n");
        QTest::newRow("something else than the confirmation")
            << QList<QByteArray>{"x://h/a\n", "tale\n", "take\n"}
            << QList{Step::answered, Step::refused, Step::done} << QString() << QByteArray("ok\n");
        QTest::newRow("a further line is never read")
            << QList<QByteArray>{"x://h/a\ntake\ny://h/b\n", "z://h/c\n"} << QList{Step::taken, Step::done}
            << "x://h/a" << QByteArray("ok\n");
        QTest::newRow("longest line")
            << QList<QByteArray>{longest, "\ntake\n"} << QList{Step::waiting, Step::taken}
            << QString::fromLatin1(longest) << QByteArray("ok\n");
        QTest::newRow("one byte over, whole")
            << QList<QByteArray>{longest + "a\n"} << QList{Step::refused} << QString() << QByteArray();
        QTest::newRow("one byte over, in pieces")
            << QList<QByteArray>{longest + "a", "\n"} << QList{Step::refused, Step::done} << QString()
            << QByteArray();
    }
    void forwardedLines() {
        QFETCH(QList<QByteArray>, arrivals);
        QFETCH(QList<ForwardedLinkReader::Step>, steps);
        QFETCH(QString, link);
        QFETCH(QByteArray, answer);
        PeerEnd peer;
        ForwardedLinkReader reader;
        QList<ForwardedLinkReader::Step> taken;
        for (const QByteArray& bytes : arrivals) {
            peer.arrive(bytes);
            taken << reader.read(peer);
        }
        QCOMPARE(taken, steps);
        QCOMPARE(reader.link().value_or(QUrl()).toString(), link);
        QCOMPARE(peer.written(), answer);
    }

    void startLinkIsDeliveredAfterConstruction() {
        AppLinksDeepLinks links(uniqueName() + QStringLiteral(".start"),
                                {QStringLiteral("quorvanel_social"), QStringLiteral("--flag"),
                                 QStringLiteral("com.quorvanel.social://login-callback?code=s1")});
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
        QCOMPARE(forwardFromAnotherProcess(uniqueName(), link, QStringLiteral("patiently")), 0);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toUrl(), QUrl(link));

        // Acknowledged but dropped: garbage never reaches the listeners.
        QCOMPARE(forwardFromAnotherProcess(uniqueName(), QStringLiteral("not a link"),
                                           QStringLiteral("patiently")),
                 0);
        QTest::qWait(50);
        QCOMPARE(received.size(), 1);
    }

    // A link over the limit is refused whole rather than cut, and a peer that says nothing is dropped.
    void overLongLinksAndSilentPeers() {
        AppLinksDeepLinks links(uniqueName() + QStringLiteral(".limits"),
                                {QStringLiteral("quorvanel_social")});
        QSignalSpy received(&links, &DeepLinks::received);
        const QString longLink = "com.quorvanel.social://login-callback?code=" + QString(8200, u'a');
        QCOMPARE(forwardFromAnotherProcess(uniqueName() + QStringLiteral(".limits"), longLink), 1);
        QTest::qWait(50);
        QCOMPARE(received.size(), 0);

        QLocalSocket silent;
        silent.connectToServer(QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                                   .filePath(uniqueName() + QStringLiteral(".limits")));
        QVERIFY(silent.waitForConnected(1000));
        QSignalSpy dropped(&silent, &QLocalSocket::disconnected);
        QVERIFY(dropped.wait(5000));
    }

    // A running instance that accepts and never answers: the second start gives up after its tries,
    // not after 50 long waits, and each try was a connection of its own.
    void secondStartGivesUpOnASilentInstance() {
        const QString name = uniqueName() + QStringLiteral(".silent");
        const QString address =
            QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(name);
        QLocalServer::removeServer(address);
        QLocalServer silent;
        QVERIFY(silent.listen(address));
        QList<QLocalSocket*> held; // kept open, never answered
        connect(&silent, &QLocalServer::newConnection, this, [&] {
            while (QLocalSocket* socket = silent.nextPendingConnection())
                held << socket;
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(forwardFromAnotherProcess(name,
                                           QStringLiteral("com.quorvanel.social://login-callback?code=q"),
                                           QStringLiteral("patiently")),
                 1);
        QVERIFY2(clock.elapsed() < 9000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(held.size() >= 10 && held.size() <= 50, qPrintable(QString::number(held.size())));
        qDeleteAll(held);
    }

    // An instance too busy to answer the first tries in time: those tries are abandoned, and when
    // the instance reads them late it takes none of them; the link arrives once, from the try that
    // was answered in time.
    void aBusyInstanceTakesTheLinkOnce() {
        const QString name = uniqueName() + QStringLiteral(".busy");
        AppLinksDeepLinks links(name, {QStringLiteral("quorvanel_social")});
        QVERIFY(links.isListening());
        QSignalSpy received(&links, &DeepLinks::received);
        const QString link = QStringLiteral("com.quorvanel.social://login-callback?code=once");

        QProcess second;
        second.start(forwarderPath(), {name, link, QStringLiteral("patiently")});
        QVERIFY(second.waitForStarted(5000));
        QThread::msleep(2500); // busy: nothing is accepted or answered meanwhile
        waitWhileAnswering(second);
        QCOMPARE(second.exitCode(), 0);
        QTest::qWait(100);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toUrl(), QUrl(link));
    }

    void nobodyListening() {
        QCOMPARE(forwardFromAnotherProcess(uniqueName() + QStringLiteral(".absent"),
                                           QStringLiteral("com.quorvanel.social://login-callback?code=x")),
                 1);
    }
};

QTEST_GUILESS_MAIN(TestSystemLinks)
#include "test_system_links.moc"
