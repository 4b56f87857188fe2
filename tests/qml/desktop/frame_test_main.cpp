// Runs the Quick tests of the window frame and the navigation shell.

#include "frame_fixture.h"
#include "ui/core/theme/app_fonts.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

// Gives the Quick Test runner a setup object that loads the fonts first, then builds the fixture
// and registers it as a QML singleton once the engine exists, before test files that import it are
// loaded.
Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable() { loadAppFonts(); }
    void qmlEngineAvailable(QQmlEngine* engine) {
        _fixture = std::make_unique<FrameFixture>();
        qmlRegisterSingletonInstance("QuorvanelTest", 1, 0, "Fixture", _fixture.get());
        engine->addImportPath(QStringLiteral("qrc:/"));
    }
    void cleanupTestCase() { _fixture.reset(); }

private:
    std::unique_ptr<FrameFixture> _fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(frame, Setup)

#include "frame_test_main.moc"
