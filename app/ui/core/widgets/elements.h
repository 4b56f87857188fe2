#pragma once

// The QML singleton `Elements`: the logic and composed texts of the shared screen elements, so that
// the QML files only draw and bind. `create()` hands out the instance installed by the composition
// root (it knows the service origin); tests install their own.

#include "state/plan_store.h"
#include "ui/core/plan_item.h"

#include <QColor>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqml.h>
class QQmlEngine;
class QJSEngine;

class Elements final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString serviceOrigin READ serviceOrigin CONSTANT)
    Q_PROPERTY(QString loadingLabel READ loadingLabel CONSTANT)
    Q_PROPERTY(QString checkIcon READ checkIcon CONSTANT)
    Q_PROPERTY(QString checkCircleIcon READ checkCircleIcon CONSTANT)
    Q_PROPERTY(QString clockIcon READ clockIcon CONSTANT)
    Q_PROPERTY(QString warningIcon READ warningIcon CONSTANT)
    Q_PROPERTY(QString playIcon READ playIcon CONSTANT)
    Q_PROPERTY(double titleBarHeight READ titleBarHeight CONSTANT)

public:
    explicit Elements(QString serviceOrigin, QObject* parent = nullptr);

    static void install(Elements* instance);
    static Elements* create(QQmlEngine*, QJSEngine*);

    QString serviceOrigin() const { return _serviceOrigin; }
    // What assistive technology hears for every loading state, whatever it shows.
    static QString loadingLabel() { return QStringLiteral("Yükleniyor"); }
    static QString checkIcon();
    static QString checkCircleIcon();
    static QString clockIcon();
    static QString warningIcon();
    static QString playIcon();
    // The window's own title bar, drawn over the popups: dialogs and sheets keep below it.
    static double titleBarHeight() { return 44; }

    // The colour of a "#rrggbb" text, or undefined.
    Q_INVOKABLE QVariant hexColor(const QString& text) const;
    // Readable ink on a colour.
    Q_INVOKABLE QColor inkOn(const QColor& background) const;
    // The Material Icons glyph of a platform or provider id.
    Q_INVOKABLE QString platformIcon(const QString& id) const;

    // The loading text shown instead of a spinner when motion is reduced.
    Q_INVOKABLE QString loadingText(const QString& text) const;
    // The Turkish message of a failure code.
    Q_INVOKABLE QString errorText(const QString& failureCode) const;

    // Format badge: whether the item's format is known, its platform, and "Instagram · Kare gönderi".
    Q_INVOKABLE bool hasFormat(PlanStore* plan, const PlanItem& item) const;
    Q_INVOKABLE QString formatPlatformId(PlanStore* plan, const PlanItem& item) const;
    Q_INVOKABLE QString formatBadgeText(PlanStore* plan, const PlanItem& item) const;
    // Item badges: the type word and, for an item not yet approved, its status word.
    Q_INVOKABLE QString typeWord(const PlanItem& item) const;
    Q_INVOKABLE QString statusWord(const PlanItem& item) const;
    Q_INVOKABLE QString approvedWord() const { return QStringLiteral("Onaylandı"); }

    // Moves the keyboard focus to `item` right after the window shows its next frame.
    Q_INVOKABLE void focusAfterNextFrame(QQuickItem* item) const;
    // After the next frame, when the keyboard focus is on no control (the one it was on went with the
    // screen before), gives it to `screen`: to the control the screen chose, else its first control.
    Q_INVOKABLE void landFocusAfterNextFrame(QQuickItem* screen) const;

private:
    QString _serviceOrigin;
};
