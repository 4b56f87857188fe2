/*
 * Loads an HTML template from the Qt resources and fills it by plain text replacement, first the
 * escaped texts, then the JSON data. messagePage takes the same path without data.
 */
#include "page_templates.h"

#include <QFile>
#include <stdexcept>

QByteArray renderPage(const QString& name, const std::map<QString, QString>& texts, const OrderedJson& data) {
    QFile file(QStringLiteral(":/demo/pages/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("page missing from the resources: " + name.toStdString());
    QString page = QString::fromUtf8(file.readAll());
    // A marker with no entry in `texts` stays in the page as written, and an entry without a
    // marker changes nothing.
    for (const auto& [key, value] : texts)
        page.replace(QStringLiteral("{{") + key + QStringLiteral("}}"), value.toHtmlEscaped());
    // "<" as an escape keeps "</script>" in a value from ending the script element.
    QString json = QString::fromStdString(data.dump());
    json.replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
    page.replace(QStringLiteral("/*DATA*/null"), json);
    return page.toUtf8();
}

QByteArray messagePage(const QString& title, const QString& text) {
    return renderPage(QStringLiteral("message.html"),
                      {{QStringLiteral("title"), title}, {QStringLiteral("text"), text}});
}
