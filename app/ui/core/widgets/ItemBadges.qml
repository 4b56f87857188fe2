import QtQuick
import Quorvanel

// The item's type, then "Onaylandı" for an approved item or its status word otherwise.
Flow {
    id: root
    property var item
    property PlanStore plan: null
    spacing: 8

    Text {
        textFormat: Text.PlainText
        objectName: "type"
        text: Elements.typeWord(root.item)
        color: Theme.at.inkSoft
        font: Theme.bodyFont(12, Font.DemiBold)
    }
    StateTagSmall {
        objectName: "approved"
        visible: root.item.done
    }
    Text {
        textFormat: Text.PlainText
        objectName: "status"
        visible: !root.item.done
        text: Elements.statusWord(root.item)
        color: Theme.at.inkSoft
        font: Theme.bodyFont(12, Font.DemiBold)
    }
}
