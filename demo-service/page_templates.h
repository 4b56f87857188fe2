#pragma once

// The Turkish pages in the resources, filled in: "{{name}}" takes an HTML-escaped text and
// "/*DATA*/null" the page's data as JSON that is safe inside a script element.

#include "contract/json.h"

#include <QByteArray>
#include <QString>
#include <map>

QByteArray renderPage(const QString& name, const std::map<QString, QString>& texts,
                      const OrderedJson& data = nullptr);

// A short page that says what went wrong, for browsers.
QByteArray messagePage(const QString& title, const QString& text);

inline const QByteArray webSessionCookie = "quorvanel_web";
