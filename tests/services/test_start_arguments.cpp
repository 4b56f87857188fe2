// What a start reads from its command line: its options, or only the link it carries.
#include "settings.h"
#include "start_arguments.h"

#include <QTest>

class TestStartArguments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        qputenv("QUORVANEL_SERVICE_ORIGIN", "https://ortam.example");
        qputenv("QUORVANEL_REQUEST_TIMEOUT_MS", "20000");
    }
    void cleanupTestCase() {
        qunsetenv("QUORVANEL_SERVICE_ORIGIN");
        qunsetenv("QUORVANEL_REQUEST_TIMEOUT_MS");
    }

    // A link comes from a browser or the desktop: with one on the command line, nothing else there is
    // read, so a link that smuggles an option in (or sits beside one) cannot point the app elsewhere.
    void commandLines_data() {
        QTest::addColumn<QStringList>("arguments"); // after the program's name
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("serviceOrigin");
        QTest::addColumn<int>("requestTimeoutMs");
        const QString link = QStringLiteral("com.quorvanel.social://login-callback?code=abc");
        const QString option = QStringLiteral("--service-origin=https://komut.example");
        const QString timeout = QStringLiteral("--request-timeout-ms=50");
        QTest::newRow("nothing") << QStringList{} << ""
                                 << "https://ortam.example" << 20000;
        QTest::newRow("options only") << QStringList{option, timeout} << ""
                                      << "https://komut.example" << 50;
        QTest::newRow("options and an empty link part") << QStringList{option, QStringLiteral("--")} << ""
                                                        << "https://komut.example" << 20000;
        QTest::newRow("link as the desktop passes it")
            << QStringList{QStringLiteral("--"), link} << link << "https://ortam.example" << 20000;
        QTest::newRow("option before the desktop's link")
            << QStringList{option, timeout, QStringLiteral("--"), link} << link << "https://ortam.example"
            << 20000;
        QTest::newRow("option after the link")
            << QStringList{link, option} << link << "https://ortam.example" << 20000;
        QTest::newRow("option before a bare link")
            << QStringList{option, link} << link << "https://ortam.example" << 20000;
        // After "--" nothing is an option, even what reads as one.
        QTest::newRow("option-looking text after --") << QStringList{QStringLiteral("--"), option} << ""
                                                      << "https://ortam.example" << 20000;
        QTest::newRow("not a link after --")
            << QStringList{option, QStringLiteral("--"), QStringLiteral("login callback")} << ""
            << "https://ortam.example" << 20000;
        QTest::newRow("the first link after --")
            << QStringList{QStringLiteral("--"), QStringLiteral("x y"), link, QStringLiteral("other://b")}
            << link << "https://ortam.example" << 20000;
    }
    void commandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, link);
        QFETCH(QString, serviceOrigin);
        QFETCH(int, requestTimeoutMs);
        const QStringList commandLine =
            QStringList{QStringLiteral("/opt/quorvanel/quorvanel_social")} + arguments;
        QCOMPARE(StartArguments::of(commandLine).link.value_or(QUrl()).toString(), link);
        const Settings settings = Settings::fromEnvironment(commandLine);
        QCOMPARE(settings.serviceOrigin, serviceOrigin);
        QCOMPARE(static_cast<int>(settings.requestTimeout.count()), requestTimeoutMs);
    }
};

QTEST_GUILESS_MAIN(TestStartArguments)
#include "test_start_arguments.moc"
