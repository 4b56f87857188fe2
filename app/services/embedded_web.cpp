#include "embedded_web.h"

#include "contract/json.h"
#include "services/safe_address.h"

#include <QJsonDocument>
#include <stdexcept>

namespace {

QString jsonText(const OrderedJson& value) {
    return QString::fromStdString(value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
}

QString quoted(QStringView identifier) {
    return u'"' + identifier.toString() + u'"';
}

// Messages are turned into text when posted, so a later change to a posted object does not reach
// the host. A failing host call loses only its own message, never the ones behind it, and is not
// thrown into the page's code.
constexpr auto shimTemplate = R"JS((function () {
  "use strict";
  var name = @CHANNEL@;
  var root = globalThis;
  if (Object.prototype.hasOwnProperty.call(root, name)) return;
  var pending = [];
  function send(text) {
    var bridge = root[@BRIDGE@];
    if (!bridge || typeof bridge.call !== "function") return false;
    try { bridge.call(name, text); } catch (error) {}
    return true;
  }
  function flush() {
    while (pending.length > 0) {
      var text = pending.shift();
      if (!send(text)) { pending.unshift(text); return; }
    }
  }
  function asText(message) {
    var text = typeof message === "string" ? message : JSON.stringify(message);
    return typeof text === "string" ? text : String(message);
  }
  root.addEventListener(@READY@, flush);
  Object.defineProperty(root, name, {
    value: Object.freeze({ postMessage: function (message) { pending.push(asText(message)); flush(); } })
  });
})();
)JS";

} // namespace

QString channelShim(QStringView channelName) {
    if (channelName.isEmpty() || !isAsciiWord(channelName, u"_"))
        throw std::invalid_argument("a channel name is letters, digits and _ only");
    return QString::fromUtf8(shimTemplate)
        .replace(QStringLiteral("@CHANNEL@"), quoted(channelName))
        .replace(QStringLiteral("@BRIDGE@"), quoted(bridgeObject))
        .replace(QStringLiteral("@READY@"), quoted(bridgeReadyEvent));
}

std::optional<QString> channelMessageText(const QJsonArray& arguments) {
    if (arguments.isEmpty())
        return std::nullopt;
    const QJsonValue first = arguments.first();
    if (first.isString())
        return first.toString();
    // The document writer takes only arrays and objects: write the value inside an array, then
    // take the brackets off.
    const QByteArray wrapped = QJsonDocument(QJsonArray{first}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

std::optional<QString> renderAnswerFromTitle(const QString& title) {
    static const QString ok = QStringLiteral("render:ok");
    static const QString error = QStringLiteral("render:error:");
    if (title == ok)
        return jsonText(OrderedJson{{"type", "quorvanel:render"}, {"ok", true}});
    if (title.startsWith(error) && title.size() > error.size())
        return jsonText(OrderedJson{
            {"type", "quorvanel:render"}, {"ok", false}, {"code", title.mid(error.size()).toStdString()}});
    return std::nullopt;
}
