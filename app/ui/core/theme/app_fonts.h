#pragma once

#include <QStringList>

// Registers the application's own font files (Poppins, built into the program as resources under
// :/fonts/poppins) with the font database and answers the families that became available. Inter
// and Material Icons come from the system's fonts; when a family is missing, Qt falls back along the
// theme's family lists.
QStringList loadAppFonts();
