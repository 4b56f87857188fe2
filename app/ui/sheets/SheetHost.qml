import QtQuick
import Quorvanel

// Draws the sheets the detail actions ask for, one over the other, and reports each one closed.
Item {
    id: host
    required property PlanningScreens planning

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
            sheet.closed.connect(() => {
                host.planning.details.sheetClosed(sheet.token)
                sheet.destroy()
            })
            sheet.open()
        }
    }

    // Another user or another workspace: no sheet (nor any other popup) of the one before stays open.
    Connections {
        target: host.planning ? host.planning.plan : null
        function onWorkspaceReset() { WindowPopups.closeAll(host) }
    }
}
