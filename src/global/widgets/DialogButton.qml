import QtQuick
import QtQuick.Controls
import Solvanta

// A dialog's text action: reachable by Tab, pressed by Enter or Space, ringed under keyboard focus.
Button {
    id: button
    flat: true
    focusPolicy: Qt.StrongFocus
    font.capitalization: Font.MixedCase
    Accessible.name: button.text
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing { objectName: "focusRing" }
}
