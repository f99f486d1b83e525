import QtQuick
import Solvanta

// Shows the warning bar of AppWarningBar at the bottom edge until the user dismisses it:
// with "OK", or by swiping it away in any direction.
Item {
    id: host

    // False while a first message is making the host, so that message enters like the rest.
    property bool settled: true
    readonly property var queue: AppWarningBar.queue
    readonly property bool showing: settled && queue.showing

    // The message stays while the bar slides away.
    property string shownMessage: queue.showing ? queue.current : shownMessage

    z: 1050

    WarningBarWidget {
        id: warning
        objectName: "warningBar"
        readonly property real restY: host.height - height
        width: host.width
        x: 0
        y: host.showing ? restY : host.height
        visible: host.showing || slideIn.running
        message: host.shownMessage
        onDismissed: AppWarningBar.dismiss()

        Behavior on y {
            enabled: !swipe.active
            NumberAnimation { id: slideIn; duration: 300; easing.type: Easing.OutCubic }
        }

        DragHandler {
            id: swipe
            objectName: "warningSwipe"
            onActiveChanged: {
                if (active)
                    return
                const movedX = Math.abs(warning.x)
                const movedY = Math.abs(warning.y - warning.restY)
                if (movedX > warning.width / 4 || movedY > warning.height / 2)
                    AppWarningBar.dismiss()
                warning.x = 0
                warning.y = Qt.binding(() => host.showing ? warning.restY : host.height)
            }
        }
    }
}
