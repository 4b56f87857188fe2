import QtQuick
import QtQuick.Controls.Basic as B
import Quorvanel

// A modal sheet rising from the bottom of the window, as tall as its content and at most the
// window's height below the title bar; the content scrolls beyond that. Escape or a press outside
// closes it.
ModalPopup {
    id: sheet
    required property PlanningScreens planning
    required property int token
    required property string kind
    required property var args

    // The window below its title bar.
    readonly property real room: (parent ? parent.height : 800) - topMargin
    width: Math.min(parent ? parent.width : 640, 640)
    height: Math.min(room, flick.contentHeight)
    x: ((parent ? parent.width : width) - width) / 2
    y: (parent ? parent.height : 800) - height

    contentItem: Flickable {
        id: flick
        objectName: "sheetScroll"
        clip: true
        contentWidth: width
        contentHeight: body.height + 40
        boundsBehavior: Flickable.StopAtBounds
        B.ScrollBar.vertical: B.ScrollBar {}
        Accessible.role: Accessible.Dialog
        Accessible.name: body.item ? body.item.sheetTitle : ""

        Loader {
            id: body
            objectName: "sheetBody"
            x: 20
            y: 20
            width: flick.width - 40
            sourceComponent: sheet.kind === "detail" ? detail : sheet.kind === "day" ? day : add
        }
    }

    Component {
        id: detail
        DetailSheet {
            planning: sheet.planning
            itemId: sheet.args.itemId
            onCloseRequested: sheet.close()
        }
    }
    Component {
        id: day
        DayCard {
            planning: sheet.planning
            day: sheet.args.day
            onCloseRequested: sheet.close()
        }
    }
    Component {
        id: add
        AddSheet {
            planning: sheet.planning
            date: sheet.args.date
            story: sheet.args.story
            onCloseRequested: sheet.close()
        }
    }
}
