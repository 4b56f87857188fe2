import QtQuick
import Quorvanel

// A square thumbnail of an item: a compact preview.
PostPreview {
    property real size: 64
    compact: true
    width: size
    height: size
}
