import QtQuick
import QtQuick.Controls

// A list that asks for a refresh when pulled past its top (a mouse drag pulls too), even when
// it is empty.
ListView {
    id: list

    signal pulledToRefresh()

    clip: true
    boundsBehavior: Flickable.DragOverBounds
    readonly property bool pulled: contentY < originY - topMargin - 64
    onDragEnded: if (list.pulled) list.pulledToRefresh()

    BusyIndicator {
        objectName: "pullIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: list.originY - list.contentY - list.topMargin - height
        visible: list.contentY < list.originY - list.topMargin - 8
        running: visible
        width: 32
        height: 32
    }
}
