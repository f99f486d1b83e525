pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Solvanta

// The full-width action button of the forms: pill-shaped, raised, a bold white label.
// Without a press action it is shown disabled and ignores clicks.
Button {
    id: button

    // The press action; null leaves the button disabled.
    property var pressAction: null
    // Shown instead of the label when given (a progress indicator while the action runs).
    property Component child: null
    // Shorthand for the usual child: a small progress indicator in the card colour.
    property bool busy: false

    enabled: button.pressAction !== null && button.pressAction !== undefined
    implicitHeight: 48
    implicitWidth: parent ? parent.width : 280
    topInset: 0
    bottomInset: 0
    padding: 12
    focusPolicy: Qt.StrongFocus
    Accessible.name: button.text
    font.pixelSize: 16
    font.bold: true
    font.letterSpacing: 1.5
    font.capitalization: Font.MixedCase

    onClicked: {
        const action = button.pressAction
        if (action)
            action()
    }
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: ElevatedButtonContent {
        text: button.text
        font: button.font
        child: button.child
        busy: button.busy
    }

    background: RaisedButtonBackground {
        button: button
        implicitHeight: 48
        radius: height / 2
        // Opaque when disabled too: a see-through fill would show its own shadow through it.
        color: button.enabled ? AppColors.primary
                              : Qt.tint(AppColors.cardColor, Qt.rgba(AppColors.primary.r, AppColors.primary.g, AppColors.primary.b, 0.45))
        elevation: button.enabled && button.down ? 8 : 4
        rippleColor: Qt.rgba(1, 1, 1, 0.2)
    }
}
