#pragma once

#include "app_log.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// One message for the toast host, with an optional action ("Geri al").
struct Toast {
    QString message;
    std::optional<QString> actionLabel;
    std::function<void()> action;
    // The action takes back the latest approval (what Ctrl+Z does while the toast is on).
    bool takesBack = false;
};

// The toast shown now. Each new toast replaces the one before; there is no queue.
class ToastValue final : public QObject {
    Q_OBJECT
public:
    const std::optional<Toast>& value() const { return _value; }
    void set(std::optional<Toast> toast) {
        if (toast)
            qCInfo(appLog, "toast %s", qUtf8Printable(toast->message));
        _value = std::move(toast);
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    std::optional<Toast> _value;
};
