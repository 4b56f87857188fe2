// The floor startup_bench holds the app against: a window of thirty buttons and nothing else. Says
// "first frame drawn" on the quorvanel.startup category once its first frame is swapped.

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

Q_LOGGING_CATEGORY(startupLog, "quorvanel.startup", QtWarningMsg)

constexpr char windowQml[] = R"(
import QtQuick
import QtQuick.Controls

Window {
    width: 1280
    height: 800
    visible: true
    title: "minimal_window"

    Flow {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Repeater {
            model: 30
            Button { text: "Button " + (index + 1) }
        }
    }
}
)";

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArray(windowQml));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { qCInfo(startupLog, "first frame drawn"); },
        Qt::SingleShotConnection);
    return application.exec();
}
