/*
 * Defines the logging category, which by default lets through warnings and worse.
 */
#include "app_log.h"

Q_LOGGING_CATEGORY(appLog, "quorvanel.app", QtWarningMsg)
