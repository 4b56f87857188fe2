#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringView>
#include <optional>

// What our pages and the application say to each other, independent of the web engine.

// The one message channel the application opens into a page: the render page answers on it.
inline const QString renderChannel = QStringLiteral("QuorvanelRender");

// The page's side of the script bridge, set up by the engine's bootstrap script: a global object
// with `call(handlerName, ...arguments)`, and an event on the window once that object is usable.
// Before the event the object, or its call function, may be absent.
inline const QString bridgeObject = QStringLiteral("quorvanelHost");
inline const QString bridgeReadyEvent = QStringLiteral("quorvanelhostready");

// The script injected at document start into pages with a channel: a global object named after the
// channel whose `postMessage` hands messages as text to the host handler of the same name, keeping
// them in order until the bridge is ready. Running it twice in a document changes nothing.
// The name must be letters, digits and "_"; anything else is refused with std::invalid_argument.
QString channelShim(QStringView channelName = renderChannel);

// The text a channel call hands on: its first argument, a text as it is and any other value as
// JSON. Nothing for a call without arguments.
std::optional<QString> channelMessageText(const QJsonArray& arguments);

// The render page also answers through its document title: "render:ok" or "render:error:<code>".
// The render answer's JSON text for such a title, or nothing (a null title is no title).
std::optional<QString> renderAnswerFromTitle(const QString& title);
