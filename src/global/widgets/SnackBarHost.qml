import QtQuick
import Solvanta

// Shows the snack bars of AppSnackBar one at a time, floating above the bottom edge.
// A snack bar can be swiped away to either side; its badge clears them all.
Item {
    id: host

    // False while a first message is making the host, so that message enters like the rest.
    property bool settled: true
    readonly property var queue: AppSnackBar.queue
    readonly property bool showing: settled && queue.showing

    z: 1000

    SnackContentWidget {
        id: snack
        objectName: "snackBar"
        readonly property real restX: 15
        width: host.width - 30
        x: restX
        y: host.height - height - 10
        visible: host.showing
        opacity: visible ? 1 : 0
        message: host.queue.current
        onBadgeTapped: AppSnackBar.clearSnackBar()

        Behavior on opacity { NumberAnimation { duration: 150 } }
        Behavior on x {
            enabled: !swipe.active
            NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
        }

        DragHandler {
            id: swipe
            objectName: "snackSwipe"
            yAxis.enabled: false
            onActiveChanged: {
                if (active)
                    return
                const moved = snack.x - snack.restX
                if (Math.abs(moved) > snack.width / 4) {
                    host.queue.dismiss()
                }
                snack.x = snack.restX
            }
        }
    }

    // A new snack bar starts at its place, whatever the one before did.
    Connections {
        target: host.queue
        function onSerialChanged() { snack.x = snack.restX }
    }
}
