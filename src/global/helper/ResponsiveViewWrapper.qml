import QtQuick
import Solvanta

// Lays the content out at the active breakpoint's width and scales it to the real width, at most 3840 wide.
Item {
    id: wrapper
    default property alias content: scaled.data
    readonly property real boxWidth: Math.min(width, Responsive.maxWidth())
    readonly property real layoutWidth: Responsive.layoutWidth(boxWidth)
    readonly property real scaleFactor: Responsive.scale(width)

    Item {
        id: box
        objectName: "responsiveBox"
        width: wrapper.boxWidth
        height: wrapper.height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        clip: true

        Item {
            id: scaled
            objectName: "responsiveContent"
            width: wrapper.layoutWidth > 0 ? wrapper.layoutWidth : box.width
            height: box.height / wrapper.scaleFactor
            scale: wrapper.scaleFactor
            transformOrigin: Item.TopLeft
        }
    }
}
