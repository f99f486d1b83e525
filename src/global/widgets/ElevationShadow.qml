pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl

// The Material elevation shadow, drawn straight beneath the surface it fills. Unlike
// layer.effect: ElevationEffect it renders no offscreen copy of the surface, so a list of
// cards costs no texture per card.
Item {
    id: shadow
    property int elevation: 0
    // The corner radius of the surface, which the shadow follows.
    property real radius: (parent as Rectangle)?.radius ?? 0

    // Umbra, penumbra and ambient shadow per elevation: [y offset, blur, spread].
    readonly property var levels: [
        [[0, 0, 0], [0, 0, 0], [0, 0, 0]],
        [[1, 3, 0], [1, 1, 0], [2, 1, -1]],
        [[1, 5, 0], [2, 2, 0], [3, 1, -2]],
        [[1, 8, 0], [3, 4, 0], [3, 3, -2]],
        [[2, 4, -1], [4, 5, 0], [1, 10, 0]],
        [[3, 5, -1], [5, 8, 0], [1, 14, 0]],
        [[3, 5, -1], [6, 10, 0], [1, 18, 0]],
        [[4, 5, -2], [7, 10, 1], [2, 16, 1]],
        [[5, 5, -3], [8, 10, 1], [3, 14, 2]]
    ]
    readonly property var level: levels[Math.max(0, Math.min(elevation, levels.length - 1))]
    readonly property var opacities: [0.2, 0.14, 0.12]

    anchors.fill: parent
    z: -1
    visible: elevation > 0

    Repeater {
        model: 3
        BoxShadow {
            required property int index
            source: shadow
            offsetY: shadow.level[index][0]
            blurRadius: shadow.level[index][1]
            spreadRadius: shadow.level[index][2]
            color: Qt.rgba(0, 0, 0, shadow.opacities[index])
        }
    }
}
