#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWindow>

// The window-control service: what the application may do to its own top-level window, and the
// maximise, unmaximise and restore events of that window.
class WindowControl : public QObject {
    Q_OBJECT
public:
    struct Options {
        QSize size;
        QSize minimumSize;
        QString title;
    };

    // Waits until the window is ready, then hides the system title bar (the frame's resize
    // behaviour stays), leaves full screen, restores a maximised or minimised window, applies the
    // size, centres it on its screen and sets the minimum size and the title.
    virtual QCoro::Task<> prepare(Options options) = 0;
    // Shows the window (restoring it when minimised) and gives it the focus.
    virtual void showAndFocus() = 0;
    virtual bool isMaximized() const = 0;
    virtual void maximize() = 0;
    virtual void unmaximize() = 0;
    virtual void minimize() = 0;
    virtual void close() = 0;
    // Moving and resizing follow the pointer; both are ignored while full screen.
    virtual void startMoving() = 0;
    virtual void startResizing(Qt::Edges edges) = 0;

Q_SIGNALS:
    void maximized();
    void unmaximized();
    void restored();
};

// The service over a `QWindow`. A window drawn without the system's decoration would lose its
// resize borders; the application's frame supplies its own resize areas (see `startResizing`).
class QWindowControl final : public WindowControl {
    Q_OBJECT
public:
    explicit QWindowControl(QWindow& window);
    // A service for a window still to be made: it does nothing until `attach` gives it the window.
    QWindowControl() = default;
    void attach(QWindow& window);

    QCoro::Task<> prepare(Options options) override;
    void showAndFocus() override;
    bool isMaximized() const override;
    void maximize() override;
    void unmaximize() override;
    void minimize() override;
    void close() override;
    void startMoving() override;
    void startResizing(Qt::Edges edges) override;

private:
    void _stateChanged(Qt::WindowState state);

    QPointer<QWindow> _window;
    Qt::WindowState _state = Qt::WindowNoState;
};
