/*
 * Registers every .ttf and .woff file in two resource folders and returns the resulting family
 * names without repeats.
 */
#include "ui/core/theme/app_fonts.h"

#include <QDir>
#include <QFontDatabase>

QStringList loadAppFonts() {
    QStringList families;
    for (const QString& path : {QStringLiteral(":/fonts/poppins"), QStringLiteral(":/fonts/icons")}) {
        const QDir folder(path);
        for (const QString& file :
             folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.woff")}, QDir::Files)) {
            // A file that fails to load gives id -1, whose family list is empty, so it is skipped
            // silently.
            const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                if (!families.contains(family))
                    families.append(family);
        }
    }
    return families;
}
