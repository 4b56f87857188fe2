#pragma once

#include "repositories/auth_repository.h"
#include "services/api_failure.h"
#include "services/external_browser.h"
#include "embedded_web_engine.h"
#include "embedded_web_session.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

// A page of the service shown as a screen of the application ("/web?next=…"): signed in through a
// one-time hand-off, kept on the service and away from the places the application shows itself.
// Ends the page's web session once, when the screen goes: the page is handed to the pages signing
// out, which keep it unseen until its sign-out has ended.
class EmbeddedWebScreenModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application for each embedded page.")
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString failureCode READ failureCode NOTIFY changed)
    Q_PROPERTY(QObject* page READ page NOTIFY changed)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    Q_PROPERTY(QString closeIcon READ closeIcon CONSTANT)
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT)
public:
    struct Services {
        AuthRepository& auth;
        EmbeddedWebEngine& engine;
        // Where the page goes when the screen goes, until its web session has ended.
        SigningOutPages& signingOut;
        ExternalBrowser& browser;
        QString serviceOrigin;
        // Takes the screen off the navigator.
        std::function<void()> pop;
        // Shows a place of the application ("/takvim"); none to only close.
        std::function<void(const QString&)> show = {};
    };

    EmbeddedWebScreenModel(QString next, Services services, QObject* parent = nullptr);
    ~EmbeddedWebScreenModel() override;

    // "loading", "page" or "failed".
    QString state() const;
    QString failureCode() const { return _failure ? _failure->code() : QString(); }
    QObject* page() const { return _page.get(); }
    QString closeLabel() const { return QStringLiteral("Kapat"); }
    QString closeIcon() const;
    QString loadingText() const { return QStringLiteral("Yükleniyor"); }

    // Asks for a hand-off and shows the page; again after a failure.
    Q_INVOKABLE void open();
    // The close button: the screen goes at once, whatever the page's history; the page signs itself
    // out after it, unseen.
    Q_INVOKABLE void close();
    // A back request: the page steps back in its own history if it can; otherwise the screen goes.
    Q_INVOKABLE void back();

    // The navigation rule and the address-change callback of the page.
    WebNavigation decide(const QUrl& target);
    void urlChanged(const QUrl& address);

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<> _open(QPointer<EmbeddedWebScreenModel> self);
    static QCoro::Task<> _back(QPointer<EmbeddedWebScreenModel> self);
    bool _isHandoff(const QUrl& target) const;
    void _closeToNative(const QString& path);
    void _pop();
    void _endSession();

    QString _next;
    Services _services;
    EmbeddedNavigationPolicy _policy;
    std::optional<ApiFailure> _failure;
    std::unique_ptr<QObject> _page;
    QPointer<EmbeddedWebControls> _controls;
    bool _shown = true;
    bool _closing = false;
    bool _sessionEnded = false;
    // Where the page wanted to go when it asked to leave for the application.
    std::optional<QString> _nativePath;
};
