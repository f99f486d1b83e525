import QtQuick
import Solvanta

// Lays the connectivity banner over the wrapped view, pinned to the bottom edge.
Item {
    id: view
    default property alias content: holder.data

    Item {
        id: holder
        anchors.fill: parent
    }
}
