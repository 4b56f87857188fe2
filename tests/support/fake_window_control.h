#pragma once

#include "platform/window_control.h"

#include <QStringList>

// A window-control service that records what it is asked and reports the events a test raises.
class FakeWindowControl final : public WindowControl {
    Q_OBJECT
public:
    QCoro::Task<> prepare(Options options) override {
        prepared = options;
        calls << QStringLiteral("prepare");
        co_return;
    }
    void showAndFocus() override { calls << QStringLiteral("show"); }
    bool isMaximized() const override { return windowMaximized; }
    void maximize() override { calls << QStringLiteral("maximize"); }
    void unmaximize() override { calls << QStringLiteral("unmaximize"); }
    void minimize() override { calls << QStringLiteral("minimize"); }
    void close() override { calls << QStringLiteral("close"); }
    void startMoving() override { calls << QStringLiteral("move"); }
    void startResizing(Qt::Edges edges) override { calls << QStringLiteral("resize %1").arg(edges.toInt()); }

    // The window reached a state and the service says so.
    void raiseMaximized() {
        windowMaximized = true;
        Q_EMIT maximized();
    }
    void raiseUnmaximized() {
        windowMaximized = false;
        Q_EMIT unmaximized();
    }
    void raiseRestored(bool nowMaximized) {
        windowMaximized = nowMaximized;
        Q_EMIT restored();
    }

    Options prepared;
    QStringList calls;
    bool windowMaximized = false;
};
