#pragma once

#include "state/plan_store.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <set>

// The one way the screens open the item detail, the day card and the add sheet, and the service's
// studio for an item. A sheet is asked for with `sheetRequested`; the sheet host draws it and
// reports back with `sheetClosed`, which ends the awaiting task.
class DetailActions final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The detail actions belong to the running application.")
public:
    // Opens a service page inside the application; completes when it is closed.
    using OpenWeb = std::function<QCoro::Task<>(QString path)>;
    // Goes to a location of the application ("/vitrin?tarih=…").
    using Go = std::function<void(QString location)>;

    DetailActions(PlanStore& plan, OpenWeb openWeb, Go go = {});

    PlanStore& plan() const { return _plan; }

    // Each completes when its sheet closes.
    QCoro::Task<> openDetail(QString itemId);
    QCoro::Task<> openAdd(std::optional<QString> date = std::nullopt, bool story = false);
    QCoro::Task<> openDay(QString day);
    // Moves the item to the library, then, while `context` is still there, shows its studio page
    // and reloads the plan once that page is closed.
    QCoro::Task<> openStudio(QPointer<QObject> context, Item item);

    // The same, started from QML and not awaited. An empty `date` opens the add sheet without a day.
    Q_INVOKABLE void showDetail(const QString& itemId);
    Q_INVOKABLE void showAdd(const QString& date, bool story);
    Q_INVOKABLE void showDay(const QString& day);
    Q_INVOKABLE void showStudio(QObject* context, const QString& itemId);
    Q_INVOKABLE void go(const QString& location) const;

    // The sheet host reports a sheet gone.
    Q_INVOKABLE void sheetClosed(int token);
    // Sheets asked for and not yet closed.
    int openSheets() const { return static_cast<int>(_open.size()); }

Q_SIGNALS:
    // kind: "detail" (args: itemId), "day" (day), "add" (date, story).
    void sheetRequested(int token, const QString& kind, const QVariantMap& args);
    void closed(int token);

private:
    QCoro::Task<> _show(QString kind, QVariantMap args);

    PlanStore& _plan;
    OpenWeb _openWeb;
    Go _go;
    int _nextToken = 1;
    std::set<int> _open;
};
