import QtQuick
import Solvanta

// Declares the width breakpoints around the routed content and lays it out through ResponsiveViewWrapper.
Item {
    id: wrapper
    default property alias content: view.content
    readonly property string breakpoint: Responsive.breakpoint(width)

    ResponsiveViewWrapper {
        id: view
        anchors.fill: parent
    }
}
