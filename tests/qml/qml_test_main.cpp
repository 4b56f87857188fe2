// Runs the Quick tests of the shared elements.

#include "qml_fixture.h"
#include "quick_test_setup.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

class Setup : public QuickTestSetup {
public:
    Setup()
        : QuickTestSetup(makeFixture<QmlFixture>) {}
};

QUICK_TEST_MAIN_WITH_SETUP(widgets, Setup)
