/*
 * Checks the panel that takes a web page's place when WebView2 is missing: its texts, its download
 * action and the failure it reports for a render job. The model is built directly over a fake
 * browser, with no engine or service.
 */
#include "fake_browser.h"
#include "ui/web/web_view2_missing_model.h"

#include <QTest>

class TestWebView2MissingModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What QML reads, word for word.
    void texts() {
        // Reading by property name goes through the meta-object as QML does, so a renamed property
        // yields an empty string and fails here.
        FakeBrowser browser;
        const WebView2MissingModel model(browser, QUrl());
        QCOMPARE(model.property("heading").toString(),
                 QStringLiteral("Bu bölüm için Microsoft Edge WebView2 gerekli"));
        QCOMPARE(model.property("body").toString(),
                 QStringLiteral(
                     "Marka kiti, içerik stüdyosu, rehber ve filmler Windows’ta WebView2 ile açılır. Bu "
                     "bilgisayarda bulunamadı. Microsoft’un sayfasından ücretsiz indirip kurduktan sonra "
                     "uygulamayı yeniden başlatın."));
        QCOMPARE(model.property("downloadLabel").toString(), QStringLiteral("WebView2’yi indir"));
    }

    void downloadOpensTheConfiguredPage() {
        FakeBrowser browser;
        const QUrl page(QStringLiteral("https://indir.example/runtime"));
        const WebView2MissingModel model(browser, page);
        model.download();
        QTRY_COMPARE(browser.opened.size(), size_t(1));
        QCOMPARE(browser.opened.front(), page);
    }

    // An answer needs both a channel name and a handler; with either one missing the count stays
    // 0.
    void renderAnswer_data() {
        QTest::addColumn<bool>("channel");
        QTest::addColumn<bool>("handler");
        QTest::addColumn<int>("answers");
        QTest::newRow("channel and handler") << true << true << 1;
        QTest::newRow("channel without handler") << true << false << 0;
        QTest::newRow("handler without channel") << false << true << 0;
    }
    // A render page that cannot exist fails its job once, after the first frame.
    void renderAnswer() {
        QFETCH(bool, channel);
        QFETCH(bool, handler);
        QFETCH(int, answers);
        FakeBrowser browser;
        QStringList received;
        WebView2MissingModel model(
            browser, QUrl(), channel ? std::optional(QStringLiteral("QuorvanelRender")) : std::nullopt,
            handler ? std::function([&](const QString& text) { received << text; }) : nullptr);
        // Building the model must send nothing; the answer waits for the first frame.
        QVERIFY(received.isEmpty());
        model.firstFrameShown();
        // A second frame must not answer again, so the count stays at 1.
        model.firstFrameShown();
        QCOMPARE(received.size(), answers);
        // Compared as text, so key order and spacing count too; the two raw literals join into one
        // JSON object.
        if (answers)
            QCOMPARE(
                received.front(),
                QStringLiteral(
                    R"({"type":"quorvanel:render","ok":false,"code":"webview_missing",)"
                    R"("message":"Görseli hazırlamak için bu bilgisayarda Microsoft Edge WebView2 gerekli."})"));
    }
};

QTEST_GUILESS_MAIN(TestWebView2MissingModel)
#include "test_web_view2_missing_model.moc"
