// Runs the Quick tests of the sign-in page and the consent notice.

#include "quick_test_setup.h"
#include "sign_in_fixture.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

class Setup : public QuickTestSetup {
public:
    Setup()
        : QuickTestSetup(makeFixture<SignInFixture>) {}
};

QUICK_TEST_MAIN_WITH_SETUP(sign_in, Setup)
