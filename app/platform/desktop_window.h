#pragma once

#include "platform/window_control.h"

#include <QCoroTask>
#include <QObject>
#include <memory>

// Window control as the frame sees it: whether the window is maximised, and the caption operations
// of a window whose title bar the application draws itself.
class DesktopWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool maximized READ maximized NOTIFY maximizedChanged)
public:
    virtual bool maximized() const = 0;

    Q_INVOKABLE virtual void startDragging() = 0;
    Q_INVOKABLE virtual void startResizingTop() = 0;
    // The side and bottom edges and the corners, which a window without system decoration lacks.
    Q_INVOKABLE virtual void startResizing(Qt::Edges edges) = 0;
    Q_INVOKABLE virtual void toggleMaximize() = 0;
    Q_INVOKABLE virtual void minimize() = 0;
    Q_INVOKABLE virtual void close() = 0;

Q_SIGNALS:
    void maximizedChanged();
};

// The application's one handle on its top-level window. `maximized` follows the window's own
// events only, so the title bar shows the state the window actually reached.
class WindowManagerDesktopWindow final : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr QSize size{1280, 800};
    static constexpr QSize minimumSize{960, 640};
    static QString title() { return QStringLiteral("Quorvanel Radari Devid"); }

    explicit WindowManagerDesktopWindow(WindowControl& control);

    // Prepares the window (options above, title bar hidden), shows and focuses it.
    static QCoro::Task<std::unique_ptr<WindowManagerDesktopWindow>> start(WindowControl& control);
    QCoro::Task<> show();

    bool maximized() const override { return _maximized; }

    void startDragging() override { _control.startMoving(); }
    void startResizingTop() override { _control.startResizing(Qt::TopEdge); }
    void startResizing(Qt::Edges edges) override { _control.startResizing(edges); }
    void toggleMaximize() override;
    void minimize() override { _control.minimize(); }
    void close() override { _control.close(); }

private:
    void _setMaximized(bool value);

    WindowControl& _control;
    bool _maximized = false;
};
