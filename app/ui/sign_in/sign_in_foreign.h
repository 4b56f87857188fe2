#pragma once

// The sign-in page's view models as QML sees them: handed in, never created.

#include "ui/sign_in/sign_in_view_model.h"

#include <QtQml/qqml.h>

struct SignInViewModelForeign {
    Q_GADGET
    QML_FOREIGN(SignInViewModel)
    QML_NAMED_ELEMENT(SignInViewModel)
    QML_UNCREATABLE("The sign-in view model belongs to the application's dependencies.")
};

struct ConsentViewModelForeign {
    Q_GADGET
    QML_FOREIGN(ConsentViewModel)
    QML_NAMED_ELEMENT(ConsentViewModel)
    QML_UNCREATABLE("The consent view model belongs to the application's dependencies.")
};
