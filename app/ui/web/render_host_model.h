#pragma once

#include "repositories/render_queue.h"
#include "embedded_web_engine.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

class SigningOutPages;

// Keeps the hidden render page of the queue's current job: a fresh page for every job, none while
// the queue is idle. After every job the page's web session is ended while it is still mounted.
class RenderHostModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The render host belongs to the running application.")
    Q_PROPERTY(QObject* page READ page NOTIFY pageChanged)
public:
    // With `signingOut`, a page still drawing when the application quits ends its web session there.
    RenderHostModel(RenderQueue& queue, EmbeddedWebEngine& engine, SigningOutPages* signingOut = nullptr,
                    QObject* parent = nullptr);
    ~RenderHostModel() override;

    QObject* page() const { return _page.get(); }

Q_SIGNALS:
    void pageChanged();

private:
    void _follow();
    void _endAtQuit();

    RenderQueue& _queue;
    EmbeddedWebEngine& _engine;
    SigningOutPages* _signingOut;
    // Quitting: no page is made any more.
    bool _quitting = false;
    std::unique_ptr<QObject> _page;
    QUrl _pageUrl;
    QPointer<EmbeddedWebControls> _controls;
};

// Holds the hidden render page: screen readers find this item as one invisible leaf and nothing
// under it, so neither the web view nor its document (nor the missing-runtime panel) is reachable.
// It must itself be in the accessibility tree (`Accessible.role: Accessible.NoRole` does that),
// because the tree looks through items that are not.
class AccessibilityCut : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AccessibilityCut(QQuickItem* parent = nullptr);
};
