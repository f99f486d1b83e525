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
    // A surface as tall or as wide as the window (a drawer, a bar) casts its shadow past both ends.
    property bool fullHeight: false
    property bool fullWidth: false

    // Umbra (0.2 black), penumbra (0.14) and ambient shadow (0.12) per elevation: [y offset,
    // blur, spread]. Surfaces use 0 to 8; a drawer lies at 16 and a dialog at 24.
    readonly property var levels: ({
        0: [[0, 0, 0], [0, 0, 0], [0, 0, 0]],
        1: [[1, 3, 0], [1, 1, 0], [2, 1, -1]],
        2: [[1, 5, 0], [2, 2, 0], [3, 1, -2]],
        3: [[1, 8, 0], [3, 4, 0], [3, 3, -2]],
        4: [[2, 4, -1], [4, 5, 0], [1, 10, 0]],
        5: [[3, 5, -1], [5, 8, 0], [1, 14, 0]],
        6: [[3, 5, -1], [6, 10, 0], [1, 18, 0]],
        7: [[4, 5, -2], [7, 10, 1], [2, 16, 1]],
        8: [[5, 5, -3], [8, 10, 1], [3, 14, 2]],
        16: [[8, 10, -5], [16, 24, 2], [6, 30, 5]],
        24: [[11, 15, -7], [24, 38, 3], [9, 46, 8]]
    })
    // The highest level at or below the elevation.
    readonly property var level: {
        let best = 0
        for (const key of Object.keys(shadow.levels)) {
            if (Number(key) <= shadow.elevation && Number(key) > best)
                best = Number(key)
        }
        return shadow.levels[best]
    }

    anchors.fill: parent
    z: -1
    visible: elevation > 0

    BoxShadow {
        source: shadow
        offsetY: shadow.level[0][0]
        blurRadius: shadow.level[0][1]
        spreadRadius: shadow.level[0][2]
        color: Qt.rgba(0, 0, 0, 0.2)
        fullHeight: shadow.fullHeight
        fullWidth: shadow.fullWidth
    }
    BoxShadow {
        source: shadow
        offsetY: shadow.level[1][0]
        blurRadius: shadow.level[1][1]
        spreadRadius: shadow.level[1][2]
        color: Qt.rgba(0, 0, 0, 0.14)
        fullHeight: shadow.fullHeight
        fullWidth: shadow.fullWidth
    }
    BoxShadow {
        source: shadow
        offsetY: shadow.level[2][0]
        blurRadius: shadow.level[2][1]
        spreadRadius: shadow.level[2][2]
        color: Qt.rgba(0, 0, 0, 0.12)
        fullHeight: shadow.fullHeight
        fullWidth: shadow.fullWidth
    }
}
