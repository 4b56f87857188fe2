#pragma once

#include <QString>
#include <QStringList>

// The folder the set-up script fetches Poppins into: $QUORVANEL_FONT_DIR, else
// <user cache>/quorvanel/fonts/poppins.
QString poppinsFolder();

// Registers the application's own font files (Poppins) with the font database and answers the
// families that became available. Inter and Material Icons come from the system's fonts; when a
// family is missing, Qt falls back along the theme's family lists.
QStringList loadAppFonts();
