#pragma once

#include "services/external_browser.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// Shown instead of a page when the web view runtime is not installed: what it says, the way to the
// runtime's download page, and the failure answer a render page would otherwise never give.
class WebView2MissingModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the web engine in place of a page.")
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)
    Q_PROPERTY(QString downloadLabel READ downloadLabel CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString downloadIcon READ downloadIcon CONSTANT)
public:
    static inline const QString headingText = QStringLiteral("Bu bölüm için Microsoft Edge WebView2 gerekli");
    static inline const QString bodyText = QStringLiteral(
        "Marka kiti, içerik stüdyosu, rehber ve filmler Windows’ta WebView2 ile açılır. Bu bilgisayarda "
        "bulunamadı. Microsoft’un sayfasından ücretsiz indirip kurduktan sonra uygulamayı yeniden başlatın.");
    static inline const QString downloadLabelText = QStringLiteral("WebView2’yi indir");
    static inline const QString renderMessage =
        QStringLiteral("Görseli hazırlamak için bu bilgisayarda Microsoft Edge WebView2 gerekli.");

    // The render answer that fails a job at once: code "webview_missing" with `renderMessage`.
    static QString missingAnswer();

    WebView2MissingModel(ExternalBrowser& browser, QUrl runtimeDownload,
                         std::optional<QString> channelName = std::nullopt,
                         std::function<void(const QString&)> onChannelMessage = {},
                         QObject* parent = nullptr);

    QString heading() const { return headingText; }
    QString body() const { return bodyText; }
    QString downloadLabel() const { return downloadLabelText; }
    QString icon() const;
    QString downloadIcon() const;

    // Opens the download page in the system browser.
    Q_INVOKABLE void download() const;
    // Called by the panel right after its first frame: a panel standing in for a page with a
    // channel answers once that the page cannot be drawn. Later calls do nothing.
    Q_INVOKABLE void firstFrameShown();

private:
    ExternalBrowser& _browser;
    QUrl _runtimeDownload;
    std::optional<QString> _channelName;
    std::function<void(const QString&)> _onChannelMessage;
    bool _answered = false;
};
