import QtQuick
import QtQuick.Templates as T
import Solvanta

// Marks the control that holds the keyboard focus (Tab, not a pointer press): Material only
// tints it, which is hard to see on the coloured cards, bars and buttons. Two rings, a dark one
// outside a white one, so that one of them stands out on any surface.
Rectangle {
    id: ring
    property T.Control control: ring.parent as T.Control
    property color innerColor: AppColors.white
    readonly property bool shown: ring.control !== null && ring.control.visualFocus

    anchors.fill: parent
    anchors.margins: 2
    radius: 4
    color: "transparent"
    border.width: 2
    border.color: AppColors.black
    visible: ring.shown

    Rectangle {
        anchors.fill: parent
        anchors.margins: ring.border.width
        radius: Math.max(0, ring.radius - ring.border.width)
        color: "transparent"
        border.width: 2
        border.color: ring.innerColor
    }
}
