#pragma once

#include <QLoggingCategory>

// Where the user is, how far the account has come and which links arrive, for diagnostics and the
// whole-app tests. Off unless asked for (QT_LOGGING_RULES="quorvanel.app.info=true"). It never
// carries a query, a token or a name.
Q_DECLARE_LOGGING_CATEGORY(appLog)
