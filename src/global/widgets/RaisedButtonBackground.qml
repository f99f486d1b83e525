import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import QtQuick.Controls.Material.impl
import Solvanta

// A raised button's surface: its colour, the Material ripple, an elevation shadow drawn without
// an offscreen layer (see ElevationShadow) and the ring of keyboard focus.
Rectangle {
    id: surface
    required property T.AbstractButton button
    property int elevation: 2
    property color rippleColor: button.Material.rippleColor

    implicitWidth: 64
    implicitHeight: button.Material.buttonHeight
    radius: 2

    ElevationShadow { elevation: surface.elevation }

    Ripple {
        clipRadius: surface.radius
        width: parent.width
        height: parent.height
        pressed: surface.button.pressed
        anchor: surface.button
        active: surface.button.enabled && (surface.button.down || surface.button.visualFocus || surface.button.hovered)
        color: surface.rippleColor
    }

    FocusRing {
        objectName: "focusRing"
        control: surface.button
        radius: Math.max(0, surface.radius - 2)
    }
}
