#pragma once

#include "services/embedded_navigation.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

// The handle a page gives its owner once its view exists.
class EmbeddedWebControls : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Steps back in the page's own history; false when it has nowhere to go.
    virtual QCoro::Task<bool> goBack() = 0;
    // Ends the page's web session through the page itself. Never fails; the answer is not looked at.
    virtual QCoro::Task<> signOut() = 0;
};

// What a page is made of: where it starts, the rule for where it may go, and what its owner hears.
struct WebPageHooks {
    QUrl start;
    // Asked before every main-frame navigation and every new-window request; only `allow` lets the
    // page go on, whatever else the rule does.
    std::function<WebNavigation(const QUrl&)> navigate;
    // Told once, when the view exists.
    std::function<void(EmbeddedWebControls&)> created;
    // Told of every committed history change.
    std::function<void(const QUrl&)> urlChanged;
    // The message channel into the page, for the render page only.
    std::optional<QString> channelName;
    // Channel messages and title answers, as text.
    std::function<void(const QString&)> onChannelMessage;
    // A main-frame load failed.
    std::function<void()> onLoadFailed;
};

// Builds pages in one web session and ends that session. The visible pages share one engine; the
// hidden render page has an engine of its own, so ending a render job never signs a visible page out.
class EmbeddedWebEngine {
public:
    virtual ~EmbeddedWebEngine() = default;

    // The element that shows the page: a `WebView2Page`, or a `WebView2MissingModel` when there is
    // no web runtime on this computer.
    virtual std::unique_ptr<QObject> buildView(WebPageHooks hooks) = 0;
    // Deletes every cookie of this engine's session, and of no other. Never fails.
    virtual QCoro::Task<> clearSession() = 0;
};
