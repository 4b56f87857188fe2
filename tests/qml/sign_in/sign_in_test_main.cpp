// Runs the Quick tests of the sign-in page and the consent notice.

#include "sign_in_fixture.h"
#include "ui/core/theme/app_fonts.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable() { loadAppFonts(); }
    void qmlEngineAvailable(QQmlEngine* engine) {
        _fixture = std::make_unique<SignInFixture>();
        qmlRegisterSingletonInstance("QuorvanelTest", 1, 0, "Fixture", _fixture.get());
        engine->addImportPath(QStringLiteral("qrc:/"));
    }
    void cleanupTestCase() { _fixture.reset(); }

private:
    std::unique_ptr<SignInFixture> _fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(sign_in, Setup)

#include "sign_in_test_main.moc"
