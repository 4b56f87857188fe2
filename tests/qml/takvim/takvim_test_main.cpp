// Runs the Quick tests of the calendar and the sheets.

#include "quick_test_setup.h"
#include "takvim_fixture.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

class Setup : public QuickTestSetup {
public:
    Setup()
        : QuickTestSetup(makeFixture<TakvimFixture>) {}
};

QUICK_TEST_MAIN_WITH_SETUP(takvim, Setup)
