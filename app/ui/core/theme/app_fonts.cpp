#include "ui/core/theme/app_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QStandardPaths>

QString poppinsFolder() {
    if (qEnvironmentVariableIsSet("QUORVANEL_FONT_DIR"))
        return qEnvironmentVariable("QUORVANEL_FONT_DIR");
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/quorvanel/fonts/poppins");
}

QStringList loadAppFonts() {
    QStringList families;
    const QDir folder(poppinsFolder());
    // Upright faces only: no text of ours is set in italics.
    for (const QString& file : folder.entryList({QStringLiteral("Poppins_*.ttf")}, QDir::Files)) {
        if (file.contains(QLatin1String("Italic")))
            continue;
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families.append(family);
    }
    return families;
}
