// Renders the calendar on the fixture's fixed day, and over it the day card and the item detail
// sheets, in light and dark, and saves PNGs to look at. Usage: takvim_sheet <output folder>

#include "sheet_shot.h"
#include "takvim_fixture.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

// Renders the calendar alone and with a sheet open over it, for each listed shot in light and
// dark. Each shot restarts the fixture, so an open sheet or a failed picture does not carry over
// to the next. Picture failures are set up before the page is built, while sheets are opened once
// the window is on screen.
Q_IMPORT_QML_PLUGIN(QuorvanelPlugin)

namespace {

// SheetHost comes second, so it is painted over the calendar.
const char* const page = R"(
import QtQuick
import Quorvanel
import QuorvanelTest
Item {
    TakvimScreen { anchors.fill: parent; planning: Fixture.planning }
    SheetHost { anchors.fill: parent; planning: Fixture.planning }
}
)";

struct Shot {
    const char* name;
    const char* sheet; // "", "day" or "detail"
    // A date for "day", an item id for "detail", empty when no sheet is opened.
    const char* subject;
    bool pictureFailed;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TakvimFixture fixture;
    SheetShots sheets("takvim_sheet", argc, argv, fixture);
    if (!sheets.ready())
        return sheets.exitCode();
    const Shot shots[] = {{"calendar", "", "", false},
                          {"day-card", "day", "2026-03-03", false},
                          {"day-card-locked", "day", "2026-03-06", false},
                          {"detail-waiting", "detail", "waiting", false},
                          {"detail-approved", "detail", "approved", true}};
    for (const bool dark : {false, true}) {
        for (const Shot& shot : shots) {
            // Must come before failPictures(), because a restart clears the failure text.
            fixture.restart();
            fixture.setDark(dark);
            const QString subject = QString::fromLatin1(shot.subject);
            if (shot.pictureFailed) {
                // The text is set before the picture is asked for, as the answer is made up when
                // the job comes up.
                fixture.failPictures(QStringLiteral("Depolama alanı dolu."));
                fixture.drawPicture(subject);
            }
            const QString name = QStringLiteral("takvim-%1-%2")
                                     .arg(QString::fromLatin1(shot.name), SheetShots::themeName(dark));
            // Passed as `arrange`; it fetches the screens through the fixture and needs nothing
            // from the root.
            const auto open = [&fixture, &shot, &subject](QQuickItem&) {
                const QString sheet = QString::fromLatin1(shot.sheet);
                if (sheet == u"day")
                    fixture.planning()->details()->showDay(subject);
                else if (sheet == u"detail")
                    fixture.planning()->details()->showDetail(subject);
            };
            sheets.save(page, QSize(816, 1000), name, {}, open);
        }
    }
    return sheets.exitCode();
}
