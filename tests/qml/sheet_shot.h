#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QSize>
#include <QString>
#include <functional>

// Shows the QML text `page` at `size` in a window of its own, lets fonts, layout and animations
// settle, and saves the window to `path`. `prepare` may adjust the root before it is shown and
// `arrange` once it is on screen. False when the page or the file fails.
bool saveSheetShot(QQmlEngine& engine, const char* page, QSize size, const QString& path,
                   const std::function<void(QQuickItem&)>& prepare = {},
                   const std::function<void(QQuickItem&)>& arrange = {});
