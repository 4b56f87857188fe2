#pragma once

#include <QDir>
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

// What every screenshot program starts with: the app's fonts, its fixture as the QML singleton
// "Fixture", the output folder named on the command line, and one engine for every view (the test
// singleton may live in one engine only). Create it after the application object.
class SheetShots {
public:
    SheetShots(const char* program, int argc, char** argv, QObject& fixture);

    // False when the output folder was not given (the usage has been printed).
    bool ready() const { return _ready; }
    // Saves `page` as "<name>.png" in the output folder; a failure is counted.
    void save(const char* page, QSize size, const QString& name,
              const std::function<void(QQuickItem&)>& prepare = {},
              const std::function<void(QQuickItem&)>& arrange = {});
    // 2 for a wrong command line, 1 when a shot failed, else 0.
    int exitCode() const { return !_ready ? 2 : _failures == 0 ? 0 : 1; }

    static QString themeName(bool dark) { return dark ? QStringLiteral("dark") : QStringLiteral("light"); }

private:
    QQmlEngine _engine;
    QDir _out;
    bool _ready = false;
    int _failures = 0;
};
