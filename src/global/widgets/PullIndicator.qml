import QtQuick
import QtQuick.Controls

// Pull-to-refresh for a list view: shows while the view is pulled past its top, and asks for a
// refresh when it is let go 64 past it (a mouse drag pulls too).
BusyIndicator {
    id: indicator
    required property Flickable view
    property bool pullEnabled: true

    signal refreshRequested()

    readonly property real pulledBy: view.originY - view.contentY - view.topMargin

    objectName: "pullIndicator"
    parent: view
    anchors.horizontalCenter: parent.horizontalCenter
    y: indicator.pulledBy - height
    visible: indicator.pullEnabled && indicator.pulledBy > 8
    running: visible
    width: 32
    height: 32

    Connections {
        target: indicator.view
        function onDragEnded() {
            if (indicator.pullEnabled && indicator.pulledBy > 64)
                indicator.refreshRequested()
        }
    }
}
