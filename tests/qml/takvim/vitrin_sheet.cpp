// Renders the showcase on the calendar's fixed day, in light and dark, and saves PNGs to look at:
// both shelves, the showcase opened for a day, a narrow window, and the filter sheet.
// Usage: vitrin_sheet <output folder>

#include "sheet_shot.h"
#include "takvim_fixture.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

namespace {

const char* const page = R"(
import QtQuick
import Quorvanel
import QuorvanelTest
Rectangle {
    color: Theme.at.background
    VitrinScreen { anchors.fill: parent; planning: Fixture.planning }
}
)";

struct Shot {
    const char* name;
    int width;
    bool library;
    const char* day; // "" for none
    bool filters;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TakvimFixture fixture;
    SheetShots sheets("vitrin_sheet", argc, argv, fixture);
    if (!sheets.ready())
        return sheets.exitCode();
    const Shot shots[] = {{"showcase", 900, false, "", false},
                          {"showcase-for-a-day", 900, false, "2026-03-04", false},
                          {"showcase-narrow", 600, false, "2026-03-04", false},
                          {"library", 900, true, "", false},
                          {"filters", 900, true, "", true}};
    for (const bool dark : {false, true}) {
        for (const Shot& shot : shots) {
            fixture.restart();
            fixture.setDark(dark);
            fixture.fillShowcase();
            if (*shot.day)
                fixture.openShowcaseFor(QString::fromLatin1(shot.day));
            if (shot.library)
                fixture.planning()->vitrin()->switchShelf();
            const QString name = QStringLiteral("vitrin-%1-%2")
                                     .arg(QString::fromLatin1(shot.name), SheetShots::themeName(dark));
            const auto arrange = [&shot](QQuickItem& root) {
                if (!shot.filters)
                    return;
                if (QObject* sheet = root.findChild<QObject*>(QStringLiteral("filterSheet")))
                    QMetaObject::invokeMethod(sheet, "open");
            };
            sheets.save(page, QSize(shot.width, 1000), name, {}, arrange);
        }
    }
    return sheets.exitCode();
}
