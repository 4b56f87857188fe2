#include "ui/core/theme/app_fonts.h"

#include "ui/core/theme/woff_font.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

namespace {

// A WOFF is registered as the plain font it packs, inflated once here.
int addFont(const QString& path) {
    if (path.endsWith(QStringLiteral(".woff"))) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            if (const std::optional<QByteArray> plain = sfntFromWoff(file.readAll()))
                return QFontDatabase::addApplicationFontFromData(*plain);
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

QStringList loadAppFonts() {
    QStringList families;
    for (const QString& path : {QStringLiteral(":/fonts/poppins"), QStringLiteral(":/fonts/icons")}) {
        const QDir folder(path);
        for (const QString& file :
             folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.woff")}, QDir::Files)) {
            const int id = addFont(folder.filePath(file));
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                if (!families.contains(family))
                    families.append(family);
        }
    }
    return families;
}
