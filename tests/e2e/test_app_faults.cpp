// The whole application against the demo service when things go wrong: a read that never answers,
// failures during a background reload, a service that turns invite-only, expired access with many
// requests waiting, the picture quota, and a service that goes away and comes back. Screenshots of
// each go to the folder named by QUORVANEL_SCREENSHOTS.

#include "app_driver.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace e2e;

namespace {

// How often the demo service was asked for a route so far.
int callsOf(const DemoServiceProcess& service, const QString& route) {
    return QJsonDocument::fromJson(demoControl(service, QStringLiteral("calls")).toUtf8())
        .object()
        .value(route)
        .toInt();
}

QString failRule(const QString& route, const QString& code) {
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("route"), route}, {QStringLiteral("code"), code}})
            .toJson());
}

} // namespace

class TestAppFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(_windowManager.started(), "runs under a display (xvfb-run)"); }

    // The account read after sign-in never gets its headers, on every attempt: the shell shows the
    // error state, and "Yeniden dene" reads again and goes on.
    void aStalledStartUpReadOffersRetry() {
        DemoServiceProcess service({QStringLiteral("--stall"), QStringLiteral("me.get:3")});
        QTemporaryDir scratch;
        RunningApp app(
            service.origin(),
            signInEnvironment(QStringLiteral("light"), scratch.filePath(QStringLiteral("browser.log"))) +
                QStringList{QStringLiteral("QUORVANEL_REQUEST_TIMEOUT_MS=2500")});
        QVERIFY2(waitForSignInPage(app), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: shell bootFailed"), 40000),
                 qPrintable(app.output()));
        QCOMPARE(callsOf(service, QStringLiteral("me.get")), 3);
        screenshot(_screenshots, QStringLiteral("fault-1-stalled-read"));

        QVERIFY2(!tabTo(app, QStringLiteral("retry")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: shell consent")), qPrintable(app.output()));
        press(QStringLiteral("space"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: shell branch")), qPrintable(app.output()));
    }

    // A server error while the plan is shown: a toast with its text, and the screen keeps its lists.
    void aServerErrorDuringAReloadKeepsThePlan() {
        DemoServiceProcess service;
        QTemporaryDir scratch;
        RunningApp app(service.origin(), signInEnvironment(QStringLiteral("light"),
                                                           scratch.filePath(QStringLiteral("browser.log"))));
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /")), qPrintable(app.output()));
        demoControl(service, QStringLiteral("fail"),
                    failRule(QStringLiteral("items.list"), QStringLiteral("internal")));
        const qsizetype mark = app.output().size();
        press(QStringLiteral("F5"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: toast Bir sorun oluştu. Yeniden deneyin."),
                                 20000, mark),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("fault-2-reload-failed"));
        QVERIFY2(!app.output().mid(mark).contains(QStringLiteral("quorvanel.app: shell")),
                 qPrintable(app.output()));
    }

    // The service admits invited users only from now on: the next request ends on the sign-in page
    // with the reason.
    void inviteOnlyInTheMiddleOfASession() {
        DemoServiceProcess service;
        QTemporaryDir scratch;
        RunningApp app(service.origin(), signInEnvironment(QStringLiteral("light"),
                                                           scratch.filePath(QStringLiteral("browser.log"))));
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));
        demoControl(service, QStringLiteral("invite-only"),
                    QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("on"), true}}).toJson()));
        const qsizetype mark = app.output().size();
        press(QStringLiteral("F5"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: page /giris"), 20000, mark),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("fault-3-invite-only"));
    }

    // Every access token expires while the plan's ten reads go out at once: one refresh serves them
    // all, and the plan stays.
    void expiredAccessRefreshesOnceForManyRequests() {
        DemoServiceProcess service;
        QTemporaryDir scratch;
        RunningApp app(service.origin(), signInEnvironment(QStringLiteral("light"),
                                                           scratch.filePath(QStringLiteral("browser.log"))));
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));
        QTest::qWait(1000); // the first load is done
        const int refreshes = callsOf(service, QStringLiteral("auth.refresh"));
        const int lists = callsOf(service, QStringLiteral("items.list"));
        demoControl(service, QStringLiteral("expire-access"));
        const qsizetype mark = app.output().size();
        press(QStringLiteral("F5"));
        // Four lists refused, then the same four again with the new token.
        QTRY_VERIFY_WITH_TIMEOUT(callsOf(service, QStringLiteral("items.list")) >= lists + 8, 20000);
        QTest::qWait(1000);
        QCOMPARE(callsOf(service, QStringLiteral("auth.refresh")), refreshes + 1);
        QVERIFY2(!app.output().mid(mark).contains(QStringLiteral("quorvanel.app: page")),
                 qPrintable(app.output()));
        QVERIFY2(!app.output().mid(mark).contains(QStringLiteral("quorvanel.app: toast")),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("fault-4-after-refresh"));
    }

    // The picture service is out of quota: the approved item's detail says why and offers "Yeniden
    // dene", which draws it once the quota is back.
    void theRenderQuotaReached() {
        DemoServiceProcess service;
        QTemporaryDir scratch;
        RunningApp app(service.origin(), signInEnvironment(QStringLiteral("light"),
                                                           scratch.filePath(QStringLiteral("browser.log"))));
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));
        demoControl(service, QStringLiteral("fail"),
                    failRule(QStringLiteral("web.media"), QStringLiteral("quota_reached")));

        // The day after tomorrow in the calendar, by keyboard, to a waiting item's detail.
        const QString itemId = openDetailTheDayAfterTomorrow(app);
        QVERIFY2(!itemId.isNull(), qPrintable(app.output()));
        QVERIFY2(!tabTo(app, QStringLiteral("approve")).isNull(), qPrintable(app.output()));
        press(QStringLiteral("Return"));

        QVERIFY2(app.waitForLine(
                     QStringLiteral("quorvanel.app: render ") + itemId + QStringLiteral(" failed"), 60000),
                 qPrintable(app.output().right(900)));
        screenshot(_screenshots, QStringLiteral("fault-5-render-quota"));
        QVERIFY2(!tabTo(app, QStringLiteral("retryPicture")).isNull(), qPrintable(app.output().right(900)));
        QTest::qWait(900);
        press(QStringLiteral("Return"));
        QVERIFY2(app.waitForLine(QStringLiteral("quorvanel.app: render ") + itemId + QStringLiteral(" done"),
                                 60000),
                 qPrintable(app.output().right(900)));
    }

    // The service goes away while the shell is shown and comes back on the same address: reloads
    // meanwhile end in a toast with the lists kept, and the next one after its return succeeds in
    // the same session.
    void theServiceStopsAndComesBack() {
        QTemporaryDir scratch;
        const QString sessions = scratch.filePath(QStringLiteral("sessions.json"));
        auto service =
            std::make_unique<DemoServiceProcess>(QStringList{QStringLiteral("--sessions"), sessions});
        const QString origin = service->origin();
        RunningApp app(origin, signInEnvironment(QStringLiteral("dark"),
                                                 scratch.filePath(QStringLiteral("browser.log"))) +
                                   QStringList{QStringLiteral("QUORVANEL_REQUEST_TIMEOUT_MS=2500")});
        QVERIFY2(signInAndConsent(app), qPrintable(app.output()));
        QTest::qWait(1000);

        service.reset();
        qsizetype mark = app.output().size();
        press(QStringLiteral("F5"));
        QVERIFY2(app.nextLine(QStringLiteral("quorvanel.app: toast "), 30000).isNull() == false,
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("fault-6-service-away-dark"));
        QVERIFY2(!app.output().mid(mark).contains(QStringLiteral("quorvanel.app: shell")),
                 qPrintable(app.output()));

        service = std::make_unique<DemoServiceProcess>(QStringList{QStringLiteral("--port"),
                                                                   QString::number(QUrl(origin).port()),
                                                                   QStringLiteral("--sessions"), sessions});
        QCOMPARE(service->origin(), origin);
        mark = app.output().size();
        press(QStringLiteral("F5"));
        QTRY_VERIFY_WITH_TIMEOUT(callsOf(*service, QStringLiteral("brand.get")) == 1, 20000);
        QTest::qWait(1000);
        QVERIFY2(!app.output().mid(mark).contains(QStringLiteral("quorvanel.app: page")),
                 qPrintable(app.output()));
        QVERIFY2(!app.output().mid(mark).contains(QStringLiteral("quorvanel.app: toast")),
                 qPrintable(app.output()));
        screenshot(_screenshots, QStringLiteral("fault-7-service-back-dark"));
    }

private:
    WindowManager _windowManager;
    const QString _screenshots = screenshotFolder();
};

QTEST_GUILESS_MAIN(TestAppFaults)

#include "test_app_faults.moc"
