#include "quick_test_setup.h"

#include "ui/core/theme/app_fonts.h"

void QuickTestSetup::applicationAvailable() {
    loadAppFonts();
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine* engine) {
    // The test singleton may live in one engine only; Qt Quick Test makes one per run.
    _fixture = _makeFixture();
    qmlRegisterSingletonInstance("QuorvanelTest", 1, 0, "Fixture", _fixture.get());
    engine->addImportPath(QStringLiteral("qrc:/"));
}
