// Signs in, opens a service page inside the app and closes it, with every diagnostic of the app
// switched on, while the command lines of all processes are watched. Afterwards no secret the demo
// service handed out or was sent (codes, the verifier, tokens, hand-off codes, web session ids) may
// appear in the app's output, the replaced browser's log, any command line but the one that hands
// the sign-in return link to the app, or any file written during the run outside the keyring.

#include "app_driver.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

using namespace e2e;

namespace {

// Every command line seen while it runs, read from /proc every few milliseconds.
class CommandLineWatch {
public:
    CommandLineWatch()
        : _thread([this] {
            while (!_stop) {
                QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
                while (processes.hasNext()) {
                    QFile file(processes.next() + QStringLiteral("/cmdline"));
                    if (!file.open(QIODevice::ReadOnly))
                        continue;
                    QByteArray line = file.readAll();
                    line.replace('\0', ' ');
                    if (line.isEmpty())
                        continue;
                    const std::lock_guard lock(_mutex);
                    _seen.insert(line);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }) {}

    ~CommandLineWatch() { stop(); }
    CommandLineWatch(const CommandLineWatch&) = delete;
    CommandLineWatch& operator=(const CommandLineWatch&) = delete;

    std::set<QByteArray> stop() {
        _stop = true;
        if (_thread.joinable())
            _thread.join();
        return _seen;
    }

private:
    std::atomic<bool> _stop = false;
    std::mutex _mutex;
    std::set<QByteArray> _seen;
    std::thread _thread;
};

// Files under `folder` changed since `since`, skipping `except` and what is not a regular file.
QStringList filesWrittenSince(const QString& folder, const QDateTime& since, const QString& except) {
    QStringList files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (!except.isEmpty() && path.startsWith(except))
            continue;
        if (found.fileInfo().lastModified() >= since && found.fileInfo().size() < 64 * 1024 * 1024)
            files << path;
    }
    return files;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAppSecrets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(_windowManager.started(), "runs under a display (xvfb-run)"); }

    void noSecretLeavesTheApp() {
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        DemoServiceProcess service;
        QTemporaryDir scratch;
        const QString browserLog = scratch.filePath(QStringLiteral("browser.log"));
        CommandLineWatch commandLines;
        RunningApp app(service.origin(),
                       signInEnvironment(QStringLiteral("light"), browserLog) +
                           QStringList{QStringLiteral("QT_LOGGING_RULES=quorvanel.*=true")});
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));

        // The guide: a hand-off code, a web session, and the page's sign-out when it closes.
        const QString id = windowId();
        clickAt(id, 100, 760);
        QTest::qWait(700);
        clickAt(id, 600, 354);
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: web /rehber allowed")),
                 qPrintable(app.output()));
        QTRY_COMPARE_WITH_TIMEOUT(demoControl(service, QStringLiteral("web-sessions")),
                                  QStringLiteral("{\"open\":1}"), 10000);
        clickAt(id, 1238, 74); // "Kapat"
        QTRY_COMPARE_WITH_TIMEOUT(demoControl(service, QStringLiteral("web-sessions")),
                                  QStringLiteral("{\"open\":0}"), 10000);
        app.process().terminate();
        QVERIFY(app.process().waitForFinished(5000));
        const std::set<QByteArray> seenCommandLines = commandLines.stop();

        QStringList secrets;
        for (const QJsonValue& value :
             QJsonDocument::fromJson(demoControl(service, QStringLiteral("secrets")).toUtf8())
                 .object()
                 .value(QStringLiteral("values"))
                 .toArray())
            secrets << value.toString();
        // The code and verifier of the sign-in, the first tokens, a hand-off code and its web session.
        QVERIFY2(secrets.size() >= 6, qPrintable(secrets.join(u' ')));

        const QByteArray output = app.output().toUtf8();
        const QByteArray browser = contentOf(browserLog);
        const QString home = QDir::homePath();
        QStringList written =
            filesWrittenSince(home, started, home + QStringLiteral("/.local/share/keyrings"));
        written += filesWrittenSince(QDir::tempPath(), started, scratch.path());
        const QByteArray returnLink = "com.quorvanel.social://login-callback";
        for (const QString& secret : std::as_const(secrets)) {
            const QByteArray value = secret.toUtf8();
            QVERIFY2(value.size() >= 16, "a secret too short to search for");
            QVERIFY2(!output.contains(value), "the app's output");
            QVERIFY2(!browser.contains(value), "the browser's log");
            for (const QByteArray& line : seenCommandLines) {
                const bool handsOverTheReturnLink =
                    line.startsWith(QByteArray(QUORVANEL_RUNNER) + ' ' + returnLink);
                QVERIFY2(handsOverTheReturnLink || !line.contains(value), line.constData());
            }
            for (const QString& path : std::as_const(written))
                QVERIFY2(!contentOf(path).contains(value), qPrintable(path));
        }
    }

private:
    WindowManager _windowManager;
};

QTEST_GUILESS_MAIN(TestAppSecrets)

#include "test_app_secrets.moc"
