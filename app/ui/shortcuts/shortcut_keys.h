#pragma once

#include "ui/core/planning_screens.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The application's own keys in the shell: the tabs (Ctrl+1 … Ctrl+4), taking back the latest
// approval (Ctrl+Z) and the list of shortcuts (F1). While a text field or a web page has the
// keyboard the keys are theirs: no shortcut of the window fires, Escape aside (it still closes a
// dialog).
class ShortcutKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlanningScreens* planning READ planning WRITE setPlanning NOTIFY planningChanged)
    // The window's active focus item (`Window.activeFocusItem`).
    Q_PROPERTY(QQuickItem* focusItem READ focusItem WRITE setFocusItem NOTIFY focusItemChanged)
    Q_PROPERTY(bool typing READ typing NOTIFY focusItemChanged)
    Q_PROPERTY(QStringList tabSequences READ tabSequences CONSTANT)
    Q_PROPERTY(QStringList tabTips READ tabTips CONSTANT)
    Q_PROPERTY(QString takeBackSequence READ takeBackSequence CONSTANT)
    Q_PROPERTY(QString helpSequence READ helpSequence CONSTANT)
public:
    explicit ShortcutKeys(QObject* parent = nullptr);
    ~ShortcutKeys() override;

    PlanningScreens* planning() const { return _planning; }
    void setPlanning(PlanningScreens* planning);
    QQuickItem* focusItem() const { return _focusItem; }
    void setFocusItem(QQuickItem* item);
    bool typing() const { return takesKeys(_focusItem); }

    static QString tabSequence(int index) { return QStringLiteral("Ctrl+%1").arg(index + 1); }
    static QStringList tabSequences();
    // "Ana sayfa (Ctrl+1)": the tab's tooltip.
    static QStringList tabTips();
    static QString takeBackSequence() { return QStringLiteral("Ctrl+Z"); }
    static QString helpSequence() { return QStringLiteral("F1"); }

    // Whether `item` with the keyboard keeps the keys to itself: a text field or a web page.
    static bool takesKeys(const QQuickItem* item);

    // Takes back the latest approval while its toast is on ("Geri al") or the home card counts down
    // for it: the request the toast's action sends. False when there is none to take back.
    Q_INVOKABLE bool takeBack();

Q_SIGNALS:
    void planningChanged();
    void focusItemChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<PlanningScreens> _planning;
    QPointer<QQuickItem> _focusItem;
};
