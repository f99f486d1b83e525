import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// One "I am" choice: a raised full-width button with a white bold label.
Button {
    id: card
    Layout.fillWidth: true
    Layout.preferredHeight: 55
    topInset: 0
    bottomInset: 0
    font.pixelSize: 16
    font.bold: true
    font.capitalization: Font.MixedCase
    focusPolicy: Qt.StrongFocus
    Accessible.name: card.text
    contentItem: Label {
        text: card.text
        font: card.font
        color: AppColors.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: RaisedButtonBackground {
        button: card
        color: AppColors.primary
        rippleColor: card.Material.highlightedRippleColor
    }
    Keys.onReturnPressed: card.clicked()
    Keys.onEnterPressed: card.clicked()
}
