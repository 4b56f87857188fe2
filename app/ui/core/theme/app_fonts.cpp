#include "ui/core/theme/app_fonts.h"

#include <QDir>
#include <QFontDatabase>

QStringList loadAppFonts() {
    QStringList families;
    const QDir folder(QStringLiteral(":/fonts/poppins"));
    for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families.append(family);
    }
    return families;
}
