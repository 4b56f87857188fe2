import QtQuick
import Quorvanel

// Draws the sheets the detail actions ask for, one over the other, and reports each one closed.
Item {
    id: host
    required property PlanningScreens planning
    // The sheets now open, oldest first.
    property var sheets: []

    Component {
        id: sheetComponent
        BottomSheet {}
    }

    Connections {
        target: host.planning ? host.planning.details : null
        function onSheetRequested(token, kind, args) {
            const sheet = sheetComponent.createObject(host, {
                planning: host.planning, token: token, kind: kind, args: args
            })
            host.sheets = host.sheets.concat([sheet])
            sheet.closed.connect(() => {
                host.sheets = host.sheets.filter(open => open !== sheet)
                host.planning.details.sheetClosed(sheet.token)
                sheet.destroy()
            })
            sheet.open()
        }
    }

    // Another user or another workspace: no sheet of the one before stays open.
    Connections {
        target: host.planning ? host.planning.plan : null
        function onWorkspaceReset() {
            for (const sheet of host.sheets.slice().reverse())
                sheet.close()
        }
    }
}
