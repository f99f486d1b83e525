import QtQuick
import QtQuick.Controls
import Solvanta

// A button that shows only an icon. Its label is what a screen reader says and the tooltip that
// appears on hover or keyboard focus.
ToolButton {
    id: button
    property string iconName
    property string label
    property color iconColor: AppColors.black
    property color ringColor: AppColors.primary

    // Once pressed, the tip stays away until the pointer leaves or Tab comes back: it would stand
    // over the menu or dialog the button opened.
    property bool tipDismissed: false
    onClicked: button.tipDismissed = true
    onHoveredChanged: if (!button.hovered) button.tipDismissed = false
    onVisualFocusChanged: if (button.visualFocus) button.tipDismissed = false

    focusPolicy: Qt.StrongFocus
    Accessible.name: button.label
    ToolTip.text: button.label
    ToolTip.visible: button.label !== "" && (button.hovered || button.visualFocus) && !button.tipDismissed
    ToolTip.delay: button.visualFocus ? 0 : 600
    contentItem: AppIcon {
        name: button.iconName
        color: button.iconColor
        opacity: button.enabled ? 1 : 0.3
    }
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing { border.color: button.ringColor }
}
