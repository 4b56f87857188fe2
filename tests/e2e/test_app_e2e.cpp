// The whole application under a display with a window manager, against the demo service: sign-in
// through the (replaced) system browser, the consent notice, the shell. Screenshots of each step
// go to the folder named by QUORVANEL_SCREENSHOTS.

#include "../demo/demo_service_process.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

const QString windowTitle = QStringLiteral("Quorvanel Radari Devid");

QString runnerPath() {
    return QStringLiteral(QUORVANEL_RUNNER);
}

// The running application, its diagnostics read as they come.
class RunningApp {
public:
    RunningApp(const QString& origin, const QStringList& extraEnvironment) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVANEL_SERVICE_ORIGIN"), origin);
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvanel.app.info=true"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        for (const QString& entry : extraEnvironment)
            environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        _process.setProcessEnvironment(environment);
        _process.setProcessChannelMode(QProcess::MergedChannels);
        _process.start(runnerPath(), {});
    }

    ~RunningApp() {
        if (_process.state() != QProcess::NotRunning) {
            _process.terminate();
            if (!_process.waitForFinished(5000))
                _process.kill();
        }
    }

    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;

    // Waits for a line of its output, after the first `from` characters of it; everything read so
    // far stays in `output`.
    bool waitForLine(const QString& line, int timeoutMs = 20000, qsizetype from = 0) {
        QElapsedTimer clock;
        clock.start();
        while (!QStringView(_output).mid(std::max<qsizetype>(from - 1, 0)).contains(u'\n' + line + u'\n')) {
            if (clock.elapsed() > timeoutMs || _process.state() == QProcess::NotRunning)
                return false;
            _process.waitForReadyRead(100);
            _output += QString::fromUtf8(_process.readAll());
        }
        return true;
    }

    // Waits for the next line, after the last one this returned, that starts with `prefix`; gives
    // the rest of that line, or a null text when none came in time.
    QString nextLine(const QString& prefix, int timeoutMs = 20000) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const qsizetype at = _output.indexOf(u'\n' + prefix, _cursor);
            const qsizetype end = at < 0 ? -1 : _output.indexOf(u'\n', at + 1);
            if (end >= 0) {
                _cursor = end;
                return _output.mid(at + 1 + prefix.size(), end - at - 1 - prefix.size());
            }
            if (clock.elapsed() > timeoutMs || _process.state() == QProcess::NotRunning)
                return {};
            _process.waitForReadyRead(100);
            _output += QString::fromUtf8(_process.readAll());
        }
    }

    // Lets what is on its way arrive, then passes over everything printed so far.
    void skipPending() {
        _process.waitForReadyRead(300);
        _output += QString::fromUtf8(_process.readAll());
        _cursor = _output.size() - 1;
    }

    QProcess& process() { return _process; }
    // Everything it has printed so far.
    const QString& output() {
        _output += QString::fromUtf8(_process.readAll());
        return _output;
    }

private:
    QProcess _process;
    QString _output = QStringLiteral("\n");
    qsizetype _cursor = 0;
};

int run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(15000))
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return process.exitCode();
}

QString windowId() {
    QString id;
    run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--name"), windowTitle},
        &id);
    return id.section(u'\n', 0, 0);
}

// Lets the page settle (fades, spinners), then saves the window as it is on screen.
void screenshot(const QString& folder, const QString& name) {
    QTest::qWait(900);
    QDir().mkpath(folder);
    run(QStringLiteral("import"),
        {QStringLiteral("-window"), windowId(), QDir(folder).filePath(name + ".png")});
}

// Presses a key in the application window, as the user at the keyboard would.
void press(const QString& key) {
    const QString id = windowId();
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"), id, key});
}

// The window's size and position as the window manager has them ("WIDTH=…", "X=…").
QMap<QString, int> geometry(const QString& id) {
    QString shell;
    run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id},
        &shell);
    QMap<QString, int> values;
    for (const QString& line : shell.split(u'\n'))
        values.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
    return values;
}

// Clicks (or double-clicks) at a point of the window.
void clickAt(const QString& id, int x, int y, int clicks = 1) {
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(x), QString::number(y),
         QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks), QStringLiteral("1")});
}

// Signs in through the replaced browser and accepts the consent notice: the shell is shown.
bool signInAndConsent(RunningApp& app) {
    if (!app.waitForLine(QStringLiteral("quorvanel.app: page /giris")))
        return false;
    press(QStringLiteral("Return"));
    if (!app.waitForLine(QStringLiteral("quorvanel.app: shell consent")))
        return false;
    press(QStringLiteral("space"));
    return app.waitForLine(QStringLiteral("quorvanel.app: shell branch"));
}

// Asks the demo service's test controls; the answer's body.
QString demoControl(const DemoServiceProcess& service, const QString& action,
                    const QString& body = QStringLiteral("{}")) {
    QString answer;
    run(QStringLiteral("curl"),
        {QStringLiteral("-s"), QStringLiteral("-X"), QStringLiteral("POST"), QStringLiteral("-H"),
         QStringLiteral("X-Demo-Token: ") + QString::fromLatin1(service.controlToken()), QStringLiteral("-d"),
         body, service.origin() + QStringLiteral("/_demo/") + action},
        &answer);
    return answer;
}

// What the app is started with to sign in through the replaced system browser.
QStringList signInEnvironment(const QString& theme, const QString& browserLog) {
    return {QStringLiteral("QUORVANEL_DARK=") + (theme == u"dark" ? "1" : "0"),
            QStringLiteral("BROWSER=") + QStringLiteral(QUORVANEL_E2E_BROWSER),
            QStringLiteral("E2E_RUNNER=") + runnerPath(), QStringLiteral("E2E_BROWSER_LOG=") + browserLog};
}

// Presses Tab until a control whose name starts with `name` has the focus; gives its whole name, or
// a null text when `presses` were not enough.
QString tabTo(RunningApp& app, const QString& name, int presses = 24) {
    app.skipPending();
    for (int i = 0; i < presses; ++i) {
        press(QStringLiteral("Tab"));
        const QString focused = app.nextLine(QStringLiteral("quorvanel.app: focus "), 1500);
        if (focused.startsWith(name))
            return focused;
    }
    return {};
}

// Waits for the share queue to hold (or no longer hold) an item.
bool queueHolds(RunningApp& app, const QString& itemId, bool holds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        const QString queue = app.nextLine(QStringLiteral("quorvanel.app: queue "), 20000 - clock.elapsed());
        if (queue.isNull())
            return false;
        if (queue.split(u' ').contains(itemId) == holds)
            return true;
    }
    return false;
}

// Whether the demo service holds a connection of the provider, asked until it matches `connected`.
bool demoConnection(const DemoServiceProcess& service, const QString& provider, bool connected) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        const QJsonArray cards =
            QJsonDocument::fromJson(demoControl(service, QStringLiteral("connections")).toUtf8())
                .object()
                .value(QStringLiteral("data"))
                .toArray();
        for (const QJsonValue& card : cards) {
            if (card[QStringLiteral("provider")].toString() == provider &&
                card[QStringLiteral("connectionId")].isString() == connected)
                return true;
        }
        QTest::qWait(200);
    }
    return false;
}

} // namespace

class TestAppE2e : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "runs under a display (xvfb-run)");
        _windowManager.start(QStringLiteral("openbox"), {});
        QVERIFY(_windowManager.waitForStarted());
        QTest::qWait(500);
        _screenshots = qEnvironmentVariable("QUORVANEL_SCREENSHOTS", QDir::tempPath());
    }

    void cleanupTestCase() {
        _windowManager.terminate();
        _windowManager.waitForFinished(3000);
    }

    void signInThroughTheBrowser_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    // Each run has a service of its own, so a session kept from an earlier run is refused and the
    // app starts signed out.
    void signInThroughTheBrowser() {
        QFETCH(QString, theme);
        DemoServiceProcess service;
        QVERIFY(!service.origin().isEmpty());
        QTemporaryDir scratch;
        const QString browserLog = scratch.filePath(QStringLiteral("browser.log"));

        RunningApp app(service.origin(), signInEnvironment(theme, browserLog));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /giris")), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("app-1-sign-in-") + theme);

        press(QStringLiteral("Return")); // "Google ile devam et" has the focus
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: link com.quorvanel.social://login-callback")),
                 qPrintable(app.output()));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: shell consent")), qPrintable(app.output()));
        // The link came through a second start of the program, which handed it over and ended.
        QFile log(browserLog);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(log.readAll()).trimmed(),
                 QStringLiteral("opened com.quorvanel.social://login-callback with the app: exit 0"));
        screenshot(_screenshots, QStringLiteral("app-2-consent-") + theme);

        press(QStringLiteral("space")); // "Okudum, kabul ediyorum" has the focus
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: shell branch")), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("app-3-shell-") + theme);

        app.process().terminate();
        QVERIFY(app.process().waitForFinished(5000));
    }

    void approveAndTakeBackInTheCalendar_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    // On the demo plan the day after tomorrow holds proposals waiting for approval. From the
    // calendar, by keyboard: that day's card, an item's detail, "Onayla" puts it in the share queue,
    // "Geri al" takes it out again and "Onayla" is back.
    void approveAndTakeBackInTheCalendar() {
        QFETCH(QString, theme);
        DemoServiceProcess service;
        QVERIFY(!service.origin().isEmpty());
        QTemporaryDir scratch;
        RunningApp app(service.origin(),
                       signInEnvironment(theme, scratch.filePath(QStringLiteral("browser.log"))));
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));

        // "Takvim", the second tab of the rail; the calendar gives today's cell the focus.
        QTest::qWait(300);
        clickAt(windowId(), 140, 128);
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /takvim")), qPrintable(app.output()));
        const QString today = app.nextLine(QStringLiteral("quorvanel.app: focus cell_"));
        QVERIFY2(!today.isNull(), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("app-4-calendar-") + theme);

        const QString day = QDate::fromString(today, Qt::ISODate).addDays(2).toString(Qt::ISODate);
        press(QStringLiteral("Right"));
        press(QStringLiteral("Right"));
        QString focused;
        while (focused != day &&
               !(focused = app.nextLine(QStringLiteral("quorvanel.app: focus cell_"))).isNull()) {
        }
        QVERIFY2(focused == day, qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(app.nextLine(QStringLiteral("quorvanel.app: sheet day ")) == day, qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("app-5-day-card-") + theme);

        const QString details = tabTo(app, QStringLiteral("details_"));
        QVERIFY2(!details.isNull(), qPrintable(app.output()));
        const QString itemId = details.mid(8);
        press(QStringLiteral("Return"));
        QVERIFY2(app.nextLine(QStringLiteral("quorvanel.app: sheet detail ")) == itemId,
                 qPrintable(app.output()));
        QVERIFY2(!tabTo(app, QStringLiteral("approve")).isNull(), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("app-6-detail-waiting-") + theme);

        press(QStringLiteral("Return"));
        QVERIFY2(queueHolds(app, itemId, true), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("app-7-detail-approved-") + theme);

        QVERIFY2(!tabTo(app, QStringLiteral("takeBack")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(app.nextLine(QStringLiteral("quorvanel.app: focus ")) == u"confirm",
                 qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(queueHolds(app, itemId, false), qPrintable(app.output()));
        // Waiting again: the same sheet offers "Onayla" once more.
        QVERIFY2(!tabTo(app, QStringLiteral("approve")).isNull(), qPrintable(app.output()));

        app.process().terminate();
        QVERIFY(app.process().waitForFinished(5000));
    }

    void connectAccountsThroughTheConsentPage_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    // The social tab, then "Bağlı hesaplar" from the account menu, by keyboard: Instagram through
    // the consent page and the choice of account (the pending token goes with both requests, or the
    // service refuses them), removing it again, a refused consent, and Canva, connected at once.
    void connectAccountsThroughTheConsentPage() {
        QFETCH(QString, theme);
        DemoServiceProcess service;
        QVERIFY(!service.origin().isEmpty());
        QTemporaryDir scratch;
        const QString consentFile = scratch.filePath(QStringLiteral("consent"));
        QStringList environment = signInEnvironment(theme, scratch.filePath(QStringLiteral("browser.log")));
        environment << QStringLiteral("E2E_CONSENT_FILE=") + consentFile;
        RunningApp app(service.origin(), environment);
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));

        // "Sosyal", the third tab of the rail.
        QTest::qWait(300);
        clickAt(windowId(), 140, 180);
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /sosyal")), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("social-1-tab-") + theme);
        QVERIFY2(!tabTo(app, QStringLiteral("type_reel")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        screenshot(_screenshots, QStringLiteral("social-2-reels-") + theme);

        QVERIFY2(!tabTo(app, QStringLiteral("accountButton")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(!tabTo(app, QStringLiteral("menuEntry0")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /hesaplar")), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("accounts-1-not-connected-") + theme);

        // Instagram: the card's panel, the consent, back with a choice.
        QVERIFY2(!tabTo(app, QStringLiteral("connect_instagram")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(!tabTo(app, QStringLiteral("continue_instagram")).isNull(), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("accounts-2-prepare-") + theme);
        press(QStringLiteral("Return"));
        QVERIFY2(
            app.waitForLine(QStringLiteral("quorvanel.app: link com.quorvanel.social://connection-callback")),
            qPrintable(app.output()));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: connect instagram pick")),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("accounts-3-pick-") + theme);

        // The first account is chosen already.
        QVERIFY2(!tabTo(app, QStringLiteral("pickConnect")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: connect instagram idle"), 20000,
                                 app.output().lastIndexOf(QStringLiteral("connect instagram connecting"))),
                 qPrintable(app.output()));
        QVERIFY(demoConnection(service, QStringLiteral("instagram"), true));
        screenshot(_screenshots, QStringLiteral("accounts-4-connected-") + theme);

        // Removing it asks once more.
        QVERIFY2(!tabTo(app, QStringLiteral("askRemove_instagram")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(app.nextLine(QStringLiteral("quorvanel.app: focus ")) == u"confirmRemove_instagram",
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("accounts-5-remove-question-") + theme);
        press(QStringLiteral("Return"));
        QVERIFY(demoConnection(service, QStringLiteral("instagram"), false));

        // A refused consent ends the attempt with one message; nothing is opened again.
        QFile deny(consentFile);
        QVERIFY(deny.open(QIODevice::WriteOnly));
        deny.write("deny");
        deny.close();
        QVERIFY2(!tabTo(app, QStringLiteral("continue_instagram")).isNull(), qPrintable(app.output()));
        app.skipPending();
        const qsizetype refusedFrom = app.output().size();
        press(QStringLiteral("Return"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: connect instagram waitingForBrowser"), 20000,
                                 refusedFrom),
                 qPrintable(app.output()));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: connect instagram idle"), 20000, refusedFrom),
                 qPrintable(app.output()));
        QTest::qWait(1000);
        QCOMPARE(app.output().mid(refusedFrom).count(QStringLiteral("connection-callback")), 1);
        QCOMPARE(app.output().mid(refusedFrom).count(QStringLiteral("connect instagram opening")), 1);
        QVERIFY(demoConnection(service, QStringLiteral("instagram"), false));
        screenshot(_screenshots, QStringLiteral("accounts-6-refused-") + theme);

        // Canva connects on the consent page itself.
        QVERIFY(QFile::remove(consentFile));
        QVERIFY2(!tabTo(app, QStringLiteral("connect_canva")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(!tabTo(app, QStringLiteral("continue_canva")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY(demoConnection(service, QStringLiteral("canva"), true));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: connect canva idle")),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("accounts-7-canva-") + theme);

        app.process().terminate();
        QVERIFY(app.process().waitForFinished(5000));
    }

    void secondStartHandsOverItsLinkAndEnds() {
        DemoServiceProcess service;
        RunningApp first(service.origin(), {});
        QVERIFY2(first.waitForLine(QStringLiteral("quorvanel.app: page /giris")), qPrintable(first.output()));

        QProcess second;
        QElapsedTimer clock;
        clock.start();
        second.start(runnerPath(), {QStringLiteral("com.quorvanel.social://connection-callback?status=ok")});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY2(first.waitForLine(
                     QStringLiteral("quorvanel.app: link com.quorvanel.social://connection-callback")),
                 qPrintable(first.output()));
        QCOMPARE(first.process().state(), QProcess::Running);
    }

    // The title bar drawn by the app drives the real window: maximise, double-click back, drag.
    void titleBarControlsTheWindow() {
        DemoServiceProcess service;
        RunningApp app(service.origin(), {});
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /giris")), qPrintable(app.output()));
        QTest::qWait(500);
        const QString id = windowId();
        QCOMPARE(geometry(id).value("WIDTH"), 1280);
        QCOMPARE(geometry(id).value("HEIGHT"), 800);

        clickAt(id, 1280 - 66, 22); // "Ekranı kapla"
        QTRY_COMPARE(geometry(id).value("WIDTH"), 1400);
        clickAt(id, 300, 22, 2);
        QTRY_COMPARE(geometry(id).value("WIDTH"), 1280);

        const int left = geometry(id).value("X");
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), id, "300",
                                        "22", QStringLiteral("mousedown"), QStringLiteral("1")});
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove_relative"), "--", "20", "0"});
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove_relative"), "--", "40", "0"});
        run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
        QTRY_VERIFY(geometry(id).value("X") > left + 30);
    }

    void closingTheWindowEndsWithZero() {
        DemoServiceProcess service;
        RunningApp app(service.origin(), {});
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /giris")), qPrintable(app.output()));
        QTest::qWait(500);
        const QString id = windowId();
        QVERIFY(!id.isEmpty());
        // The close caption button, at the right end of the title bar.
        run(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("1258"),
             QStringLiteral("22"), QStringLiteral("click"), QStringLiteral("1")});
        QVERIFY(app.process().waitForFinished(10000));
        QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.process().exitCode(), 0);
        // A clean exit: nothing but the diagnostics asked for (no binding reads a model that is gone).
        const QStringList lines = app.output().split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("quorvanel.")), qPrintable(line));
    }

    // The guide opens inside the app after a refused hand-off and a retry; a link to another site goes
    // to the system browser and the page stays; the calendar link leaves the page for the app; the
    // page's web session ends with it.
    void embeddedPagesStayOnTheService() {
        DemoServiceProcess service(
            {QStringLiteral("--fail"), QStringLiteral("auth.handoffCreate:rate_limited:1")});
        QTemporaryDir scratch;
        const QString browserLog = scratch.filePath(QStringLiteral("browser.log"));
        RunningApp app(service.origin(), {QStringLiteral("BROWSER=") + QStringLiteral(QUORVANEL_E2E_BROWSER),
                                          QStringLiteral("E2E_RUNNER=") + runnerPath(),
                                          QStringLiteral("E2E_BROWSER_LOG=") + browserLog});
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));
        const QString id = windowId();

        const auto openGuide = [&] {
            clickAt(id, 100, 760); // the account button
            QTest::qWait(700);
            clickAt(id, 600, 378); // "Paylaşım rehberi (e-kitap)"
        };
        openGuide();
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: web failed rate_limited")),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("web-1-refused"));
        clickAt(id, 640, 506); // "Yeniden dene"
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: web /rehber allowed")),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("web-2-guide"));

        qsizetype mark = app.output().size();
        clickAt(id, 595, 636); // "Yardım merkezi", on another host
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: web /yardim to the browser")),
                 qPrintable(app.output()));
        const auto browserLines = [&] {
            QFile log(browserLog);
            return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).trimmed().split(u'\n')
                                                 : QStringList();
        };
        QTRY_COMPARE_WITH_TIMEOUT(browserLines().value(1), QStringLiteral("no sign-in page at /yardim"),
                                  10000);
        QTest::qWait(300);
        QVERIFY2(!app.output().mid(mark).contains(QStringLiteral("quorvanel.app: page")), "the page stayed");

        mark = app.output().size();
        clickAt(id, 475, 636); // "Takvime dön"
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: web /takvim back to the app"), 20000, mark),
                 qPrintable(app.output()));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /takvim"), 20000, mark),
                 qPrintable(app.output()));
        QTRY_COMPARE_WITH_TIMEOUT(demoControl(service, QStringLiteral("web-sessions")),
                                  QStringLiteral("{\"open\":0}"), 10000);
        screenshot(_screenshots, QStringLiteral("web-3-back-to-the-calendar"));

        // Once more, closed with its button.
        mark = app.output().size();
        openGuide();
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: web /rehber allowed"), 20000, mark),
                 qPrintable(app.output()));
        QTRY_COMPARE_WITH_TIMEOUT(demoControl(service, QStringLiteral("web-sessions")),
                                  QStringLiteral("{\"open\":1}"), 10000);
        mark = app.output().size();
        clickAt(id, 1238, 74); // "Kapat"
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /takvim"), 20000, mark),
                 qPrintable(app.output()));
        QTRY_COMPARE_WITH_TIMEOUT(demoControl(service, QStringLiteral("web-sessions")),
                                  QStringLiteral("{\"open\":0}"), 10000);
    }

    // Without the web runtime the guide is the panel that says so, and the engine never starts.
    void withoutTheWebRuntimeThePanelStandsIn() {
        DemoServiceProcess service;
        RunningApp app(service.origin(),
                       {QStringLiteral("QTWEBENGINEPROCESS_PATH=/nonexistent/QtWebEngineProcess"),
                        QStringLiteral("QUORVANEL_DARK=1"),
                        QStringLiteral("BROWSER=") + QStringLiteral(QUORVANEL_E2E_BROWSER),
                        QStringLiteral("E2E_RUNNER=") + runnerPath(),
                        QStringLiteral("E2E_BROWSER_LOG=/dev/null")});
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));
        const QString id = windowId();
        clickAt(id, 100, 760);
        QTest::qWait(700);
        clickAt(id, 600, 378);
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /web")), qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("web-4-missing-runtime-dark"));
        QVERIFY2(!app.output().contains(QStringLiteral("webenginecontext")), qPrintable(app.output()));
    }

private:
    QProcess _windowManager;
    QString _screenshots;
};

QTEST_GUILESS_MAIN(TestAppE2e)

#include "test_app_e2e.moc"
