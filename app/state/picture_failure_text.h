#pragma once

#include <QString>

// What the user is told of an approved post whose picture could not be prepared, around the
// failure's own text: the detail sheet shows it, and a desktop notice tells it.
inline QString pictureFailureText(const QString& failure) {
    return QStringLiteral("Görsel hazırlanamadı. ") + failure + QStringLiteral(" Onayınız duruyor.");
}
