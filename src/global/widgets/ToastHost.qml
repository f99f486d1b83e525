import QtQuick
import QtQuick.Controls
import Solvanta

// Shows the toasts of AppToast one after another, briefly, near the bottom of the screen.
Item {
    id: host

    // False while a first message is making the host, so that message enters like the rest.
    property bool settled: true
    readonly property var queue: AppToast.queue
    readonly property bool showing: settled && queue.showing

    // The last toast's text stays while it fades out.
    property string shownText: queue.showing ? queue.current : shownText

    z: 1100

    Rectangle {
        id: toast
        objectName: "toast"
        anchors.horizontalCenter: parent.horizontalCenter
        y: host.height - height - 64
        width: Math.min(label.implicitWidth + 32, host.width - 48)
        height: label.implicitHeight + 20
        radius: height / 2
        color: "#E6323232"
        visible: opacity > 0
        opacity: host.showing ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        Label {
            id: label
            objectName: "toastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, host.width - 80)
            text: host.shownText
            color: "white"
            font.pixelSize: 14
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
