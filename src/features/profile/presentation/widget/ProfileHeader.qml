import QtQuick
import QtQuick.Shapes
import Solvanta

// The raised card in the primary colour at the top of the profile, a third of the screen tall,
// square at the top and rounded at the bottom (elliptical corners, 50 by 20), the user's data on it.
Item {
    id: header
    property real screenWidth: width
    property real screenHeight: 600

    readonly property real cornerX: 50
    readonly property real cornerY: 20

    implicitHeight: header.screenHeight / 3

    ElevationShadow {
        elevation: 2
        radius: header.cornerY
    }
    Shape {
        objectName: "profileHeaderCard"
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            fillColor: AppColors.primary
            strokeWidth: -1
            startX: 0
            startY: 0
            PathLine { x: header.width; y: 0 }
            PathLine { x: header.width; y: header.height - header.cornerY }
            PathArc { x: header.width - header.cornerX; y: header.height; radiusX: header.cornerX; radiusY: header.cornerY }
            PathLine { x: header.cornerX; y: header.height }
            PathArc { x: 0; y: header.height - header.cornerY; radiusX: header.cornerX; radiusY: header.cornerY }
            PathLine { x: 0; y: 0 }
        }
    }
    UserData {
        anchors.fill: parent
        pictureWidth: header.screenWidth / 3
        pictureHeight: header.screenHeight / 3
    }
}
