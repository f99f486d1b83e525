import QtQuick
import Solvanta

// A surface holding the wrapped view, with the connectivity banner pinned to its bottom edge.
// The surface never takes input itself; only the banner's button does.
Rectangle {
    id: view
    objectName: "monitorConnectionView"
    default property alias content: holder.data

    color: "transparent"
    Behavior on color { ColorAnimation { duration: banner.model.surfaceAnimationMs } }
    Behavior on radius { NumberAnimation { duration: banner.model.surfaceAnimationMs } }

    Item {
        id: holder
        anchors.fill: parent
    }

    Item {
        id: bannerSlot
        objectName: "connectivityBannerSlot"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: banner.implicitHeight
        clip: true
        Behavior on height {
            NumberAnimation { duration: banner.model.sizeAnimationMs; easing.type: Easing.InOutCubic }
        }

        DefaultNoInternetWidget {
            id: banner
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: implicitHeight
        }
    }
}
